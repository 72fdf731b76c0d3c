/*
 * Supplies the texts, thumbnail figures, view angles and expected answer kinds of the eighteen
 * space-geometry situations, looked up by situation number. The data sits in constant tables at
 * the top, and the functions at the bottom are the way out of them. Tables with one entry per
 * situation are read by position, after DansSituations has accepted the number and Indice has
 * turned it into an index. Rules, help and after-success lines carry their situation number and
 * are picked out by shared search helpers instead. A number outside 1..18 is not an error: the
 * functions that index a table answer it with an empty or zero value. Nothing here changes at run
 * time, so the functions can be called in any order.
 */
#include "modules/construction_situations.h"

#include <span>

#include "platform/cp1252.h"

namespace velmaris::autres_constructions {
namespace {

using platform::Ansi;

// One item of a thumbnail text: a line, or a free point of space with its coordinates.
struct TElementVignette {
  // Point names such as "A" or "O127" are written as plain literals because they hold only ASCII
  // characters, while lines with accents go through Ansi. For a free point this name is written
  // twice in the final text, once to create the point and once to place it.
  std::string_view texte;          // the line, or the point's name
  // Whether this is empty decides how TexteVignette treats the item, so the default matters: an
  // entry written with one string is a plain line. A free point must have coordinates here,
  // otherwise its bare name would be written as a line of its own. The text is copied as it
  // stands, spaces included, and is not parsed.
  std::string_view parametres{};  // the coordinates of a free point; empty for a line
};

// The statements and the names that the answer checks quote: line, planes, spheres, point.
constexpr std::array<TEnonce, kNombreSituations> kEnonces = {{
    // 1
    {{Ansi<" On donne deux plans (ABC) et (IJK) chacun défini par trois points,">(),
      Ansi<"et un point M.">(),
      Ansi<" Créer une droite passant par M, parallèle à (ABC) et à (IJK) .">()},
     {}, Ansi<"(ABC)">(), Ansi<"(IJK)">(), {}, {}, Ansi<"M">()},
    // 2
    {{Ansi<" On donne un plan (ABC) défini par trois points et un point M.">(),
      {},
      Ansi<" Créer une droite perpendiculaire à (ABC) passant par M.">()},
     {}, Ansi<"(ABC)">(), {}, {}, {}, Ansi<"M">()},
    // 3
    {{Ansi<" On donne un plan défini par trois points (ABC) et une droite définie">(),
      Ansi<"par deux points (MN).">(),
      Ansi<" Construire le point d'intersection de la droite (MN) et du plan (ABC).">()},
     Ansi<"(MN)">(), Ansi<"(ABC)">(), {}, {}, {}, {}},
    // 4
    {{Ansi<" On donne deux plans (ABC) et (MNP) chacun défini par trois points.">(),
      {},
      Ansi<" Construire la droite d'intersection de ces deux plans.">()},
     {}, Ansi<"(ABC)">(), Ansi<"(MNP)">(), {}, {}, {}},
    // 5
    {{Ansi<" On donne un plan (ABC) défini par trois points et un point M.">(),
      {},
      Ansi<" Créer un plan parallèle à (ABC) passant par M.">()},
     {}, Ansi<"(ABC)">(), {}, {}, {}, {}},
    // 6
    {{Ansi<" On donne une droite (AB) et un point C.">(),
      Ansi<" c est le cercle d'axe (AB) passant par C.">(),
      Ansi<" Créer le centre de c.">()},
     Ansi<"(AB)">(), Ansi<"du cercle c">(), {}, {}, {}, {}},
    // 7
    {{Ansi<" On donne: un point O, une sphère S de centre O et de rayon 3,">(),
      Ansi<"et trois points A, B et C.">(),
      Ansi<" Construire la section de la sphère S par le plan (ABC).">()},
     {}, Ansi<"(ABC)">(), {}, Ansi<"S">(), {}, {}},
    // 8
    {{Ansi<" On donne une droite (AB) et un point M.">(),
      {},
      Ansi<" Créer un plan perpendiculaire à (AB) passant par M.">()},
     Ansi<"(AB)">(), {}, {}, {}, {}, {}},
    // 9
    {{Ansi<" On donne un point B et une sphère S de centre A et de rayon 2.">(),
      {},
      Ansi<" Créer le cône de sommet B circonscrit à S.">()},
     {}, {}, {}, {}, {}, {}},
    // 10
    {{Ansi<" On donne deux points A et B, un plan P perpendiculaire en B à (AB),">(),
      Ansi<"un cercle c de centre B et de rayon 3 situé dans P, et un cône C">(),
      Ansi<"de sommet A et de base c. Créer la sphère inscrite dans ce cône.">()},
     {}, {}, {}, {}, {}, {}},
    // 11
    {{Ansi<" On donne une sphère S de rayon 3.">(),
      {},
      Ansi<" Créer son centre.">()},
     {}, {}, {}, {}, {}, {}},
    // 12
    {{Ansi<" On donne deux sphères S1 de centre A et de rayon 3, S2 de centre">(),
      Ansi<"B et de rayon 2.">(),
      Ansi<" Créer leur intersection.">()},
     {}, {}, {}, Ansi<"S1">(), Ansi<"S2">(), {}},
    // 13
    {{Ansi<" On donne deux cercles c1 et c2 de centres I et J, sécants en A et B.">(),
      {},
      Ansi<" Créer la sphère qui les contient.">()},
     {}, {}, {}, {}, {}, {}},
    // 14
    {{Ansi<" On donne quatre points fixes A, B, C, D.">(),
      {},
      Ansi<" Créer la sphère circonscrite au tétraèdre ABCD.">()},
     {}, {}, {}, {}, {}, {}},
    // 15
    {{Ansi<" On donne cinq points A, B, C, D (fixes) et M.">(),
      {},
      Ansi<" Créer une droite passant par M et sécante avec (AB) et (CD).">()},
     {}, {}, {}, {}, {}, Ansi<"M">()},
    // 16
    {{Ansi<" On donne trois points A, B, C.">(),
      {},
      Ansi<" Créer un point X tel que le tétraèdre XABC soit trirectangle en X.">()},
     {}, {}, {}, {}, {}, {}},
    // 17
    {{Ansi<" On donne un cercle c (de centre o et de rayon 2) et un point M.">(),
      {},
      Ansi<" Créer la sphère contenant c et M.">()},
     {}, {}, {}, {}, {}, {}},
    // 18
    {{Ansi<" On donne une sphère S de centre o et de rayon 2.">(),
      {},
      Ansi<" Créer sur S un cercle de rayon 1.">()},
     {}, {}, {}, Ansi<"S">(), {}, {}},
}};

// Expected kind of answer: 1 point, 2 line, 3 plane, 4 circle, 5 cone, 6 sphere.
constexpr std::array<std::uint8_t, kNombreSituations> kGenres = {
    2, 2, 1, 2, 3, 1, 4, 3, 5, 6, 1, 4, 6, 6, 2, 1, 6, 4};

// The lines run after an exact answer.
struct TLignesApresSucces {
  // A group can serve up to three situations that share the same lines, as 9, 10 and 12 do. Places
  // left out of the braces are 0, which is not a situation number; {15, 17} is stored as 15, 17,
  // 0.
  std::array<std::uint8_t, 3> situations;
  // Unused places are empty views. Situation 1 fills all ten places, so a full group has no empty
  // view to mark its end, and an eleventh line would not compile until the size is raised.
  std::array<std::string_view, 10> lignes;
};
// The order inside a group matters: points are unblocked and old commands deleted before or among
// the new key commands, and a command number has to be free before it is given again. Situation 1,
// for instance, deletes Cm0 and Cm1 and numbers its seven key commands from Cm2 to Cm8. Groups 15
// and 17 have M as the one point to move, so they make it the active keyboard object directly
// instead of giving it a key. Situations 14 and 18, whose rules say that everything is fixed,
// belong to no group.
constexpr TLignesApresSucces kApresSucces[] = {
    {{1},
     {Ansi<"Débloquer I,J,K,A,B,C,M">(),
      Ansi<"Supprimer Cm0">(),
      Ansi<"Supprimer Cm1">(),
      Ansi<"Cm2 (touche A) sélection de A pour pilotage au clavier">(),
      Ansi<"Cm3 (touche B) sélection de B pour pilotage au clavier">(),
      Ansi<"Cm4 (touche C) sélection de C pour pilotage au clavier">(),
      Ansi<"Cm5 (touche I) sélection de I pour pilotage au clavier">(),
      Ansi<"Cm6 (touche J) sélection de J pour pilotage au clavier">(),
      Ansi<"Cm7 (touche K) sélection de K pour pilotage au clavier">(),
      Ansi<"Cm8 (touche M) sélection de M pour pilotage au clavier">()}},
    {{2},
     {Ansi<"Débloquer A,B,C,M">(),
      Ansi<"Supprimer Cm0">(),
      Ansi<"Cm1 (touche A) sélection de A pour pilotage au clavier">(),
      Ansi<"Cm2 (touche B) sélection de B pour pilotage au clavier">(),
      Ansi<"Cm3 (touche C) sélection de C pour pilotage au clavier">(),
      Ansi<"Cm4 (touche M) sélection de M pour pilotage au clavier">()}},
    {{3},
     {Ansi<"Débloquer A,B,C,M,N">(),
      Ansi<"Supprimer Cm0">(),
      Ansi<"Cm1 (touche A) sélection de A pour pilotage au clavier">(),
      Ansi<"Cm2 (touche B) sélection de B pour pilotage au clavier">(),
      Ansi<"Cm3 (touche C) sélection de C pour pilotage au clavier">(),
      Ansi<"Cm4 (touche M) sélection de M pour pilotage au clavier">(),
      Ansi<"Cm5 (touche N) sélection de N pour pilotage au clavier">()}},
    {{4},
     {Ansi<"Débloquer A,B,C,M,N,P">(),
      Ansi<"Supprimer Cm0">(),
      Ansi<"Supprimer Cm1">(),
      Ansi<"Cm1 (touche A) sélection de A pour pilotage au clavier">(),
      Ansi<"Cm2 (touche B) sélection de B pour pilotage au clavier">(),
      Ansi<"Cm3 (touche C) sélection de C pour pilotage au clavier">(),
      Ansi<"Cm4 (touche M) sélection de M pour pilotage au clavier">(),
      Ansi<"Cm5 (touche N) sélection de N pour pilotage au clavier">(),
      Ansi<"Cm6 (touche P) sélection de P pour pilotage au clavier">()}},
    {{6},
     {Ansi<"Supprimer Cm0">(),
      Ansi<"Débloquer A,B,C">(),
      Ansi<"Cm1 (touche A) sélection de A pour pilotage au clavier">(),
      Ansi<"Cm2 (touche B) sélection de B pour pilotage au clavier">(),
      Ansi<"Cm3 (touche C) sélection de C pour pilotage au clavier">()}},
    {{7},
     {Ansi<"Débloquer A, B, C, O">(),
      Ansi<"Supprimer Cm0">(),
      Ansi<"Cm1 (touche A) sélection de A pour pilotage au clavier">(),
      Ansi<"Cm2 (touche B) sélection de B pour pilotage au clavier">(),
      Ansi<"Cm3 (touche C) sélection de C pour pilotage au clavier">(),
      Ansi<"Cm4 (touche O) sélection de O pour pilotage au clavier">()}},
    {{9, 10, 12},
     {Ansi<"Débloquer A,B">(),
      Ansi<"Cm1 (touche A) sélection de A pour pilotage au clavier">(),
      Ansi<"Cm2 (touche B) sélection de B pour pilotage au clavier">()}},
    {{13},
     {Ansi<"Débloquer A,B,I,J">(),
      Ansi<"Cm2 (touche A) sélection de A pour pilotage au clavier">(),
      Ansi<"Cm3 (touche B) sélection de B pour pilotage au clavier">(),
      Ansi<"Cm5 (touche I) sélection de I pour pilotage au clavier">(),
      Ansi<"Cm6 (touche J) sélection de J pour pilotage au clavier">()}},
    {{15, 17},
     {Ansi<"Débloquer M">(),
      Ansi<"Objet libre actif au clavier: M">()}},
    {{16},
     {Ansi<"Débloquer A,B,C">(),
      Ansi<"Cm1 (touche A) sélection de A pour pilotage au clavier">(),
      Ansi<"Cm2 (touche B) sélection de B pour pilotage au clavier">(),
      Ansi<"Cm3 (touche C) sélection de C pour pilotage au clavier">()}},
};

// The two lines of the report entry under its picture; the second may be empty.
constexpr std::array<std::array<std::string_view, 2>, kNombreSituations> kLignesCompteRendu = {{
    {Ansi<"Pour créer la droite passant par M">(), Ansi<"et parallèle à (ABC) et (IJK),">()},  // 1
    {Ansi<"Pour créer la droite passant par M">(), Ansi<"et perpendiculaire à (ABC),">()},  // 2
    {Ansi<"Pour créer l'intersection">(), Ansi<"de la droite (MN) et du plan (ABC),">()},  // 3
    {Ansi<"Pour créer l'intersection">(), Ansi<"des plans (ABC) et (MNP),">()},  // 4
    {Ansi<"Pour créer le plan passant par M">(), Ansi<"et parallèle à (ABC),">()},  // 5
    {Ansi<"Pour créer le centre du cercle">(), Ansi<"d'axe (AB) passant par C,">()},  // 6
    {Ansi<"Pour créer la section de la">(), Ansi<"sphère S par le plan (ABC),">()},  // 7
    {Ansi<"Pour créer le plan passant par M">(), Ansi<"et perpendiculaire à (AB),">()},  // 8
    {Ansi<"Pour créer le cône circonscrit">(), Ansi<"à la sphère S,">()},  // 9
    {Ansi<"Pour créer la sphère inscrite">(), Ansi<"dans le cône,">()},  // 10
    {Ansi<"Pour créer le centre de la sphère,">(), {}},  // 11
    {Ansi<"Pour créer l'intersection">(), Ansi<"des deux sphères,">()},  // 12
    {Ansi<"Pour créer la sphère">(), Ansi<"contenant les deux cercles,">()},  // 13
    {Ansi<"Pour créer la sphère">(), Ansi<"circonscrite à ABCD,">()},  // 14
    {Ansi<"Pour créer la droite passant">(), Ansi<"par M et sécante avec (AB) et (CD),">()},  // 15
    {Ansi<"Pour créer le point X tel que le">(), Ansi<"tétraèdre XABC soit trirectangle en X,">()},  // 16
    {Ansi<"Pour créer la sphère X contenant">(), Ansi<"c et M,">()},  // 17
    {Ansi<"Pour créer sur S un cercle X">(), Ansi<"de rayon 1,">()},  // 18
}};

// The help pages, line by line: situation, row, text.
constexpr TLigneDeSituation kAides[] = {
    {1, 0, Ansi<" Vous pouvez utiliser la droite d'intersection des deux plans,">()},
    {1, 1, Ansi<"et le théorème: si une droite est parallèle à une droite contenue">()},
    {1, 2, Ansi<"dans un plan, elle est parallèle à ce plan.">()},
    {2, 0, Ansi<"Voici deux théorèmes qui peuvent être utiles ici:">()},
    {2, 1.5, Ansi<"- Si deux plans sont perpendiculaires à un troisième plan,">()},
    {2, 2.5, Ansi<"leur droite d'intersection est perpendiculaire à ce plan.">()},
    {2, 4, Ansi<"- Si un plan est perpendiculaire à une droite contenue dans un plan,">()},
    {2, 5, Ansi<"il est perpendiculaire à ce plan.">()},
    {3, 0, Ansi<" Commencez par créer la droite d'intersection des plans (ABC) et (AMN)">()},
    {3, 1, Ansi<"( ou (BMN) ou (CMN)). Le point cherché est sur cette droite.">()},
    {4, 0, Ansi<" Commencez par créer les points d'intersection de l'un des plans">()},
    {4, 1, Ansi<"avec deux droites de l'autre. ">()},
    {4, 2, Ansi<" Vous aurez ainsi des points communs aux deux plans.">()},
    {5, 0, Ansi<" Un plan passant par M et parallèle à (ABC) contient les droites">()},
    {5, 1, Ansi<"passant par M et parallèles à des droites du plan ABC. ">()},
    {6, 0, Ansi<" Le cercle c est dans un plan perpendiculaire à (AB).">()},
    {6, 1, Ansi<" Vous pouvez créer ce plan...">()},
    {7, 0, Ansi<" La section d'une sphère par un plan est généralement un cercle dont il">()},
    {7, 1, Ansi<"faut créer le centre (on peut utiliser une projection).">()},
    {7, 2, Ansi<"Il faut ensuite calculer le rayon (le théorème de Pythagore peut servir)">()},
    {7, 3, Ansi<"ou construire un point de ce cercle.">()},
    {8, 0, Ansi<" Le plan passant par M et perpendiculaire à (AB) peut être créé à">()},
    {8, 1, Ansi<"l'aide de deux droites orthogonales à (AB).">()},
    {9, 0, Ansi<" Travaillez dans un plan passant par la droite (AB).">()},
    {9, 1, Ansi<" Si vous savez construire un triangle ayant un sommet donné et">()},
    {9, 2, Ansi<"circonscrit à un cercle, cela va vous servir.">()},
    {10, 0, Ansi<" Le centre de la sphère est aussi le centre d'un cercle inscrit">()},
    {10, 1, Ansi<"dans un triangle section du cône par un plan passant par l'axe.">()},
    {11, 0, Ansi<" Vous pouvez créer des points sur la sphère et utiliser des plans">()},
    {11, 1, Ansi<"médiateurs. Il y a plusieurs façons d'y arriver.">()},
    {12, 0, Ansi<" On peut travailler dans n'importe quel plan passant par la droite (AB),">()},
    {12, 1, Ansi<"et on peut utiliser un point libre pour définir ce plan.">()},
    {12, 2, Ansi<" Construire, dans ce plan, un point commun aux deux sphères (n'hésitez">()},
    {12, 3, Ansi<"pas à faire un croquis sur papier).">()},
    {13, 0, Ansi<" Le centre de la sphère est à égale distance de tous les points de c1.">()},
    {13, 1, Ansi<"Il est aussi à égale distance de tous les points de c2.">()},
    {14, 0, Ansi<" Le centre de la sphère est à égale distance de A, B, C et D.">()},
    {15, 0, Ansi<" Pensez à utiliser des plans.">()},
    {16, 0, Ansi<" Utilisez un dessin sur papier pour réaliser que chaque arête passant par">()},
    {16, 1, Ansi<"X sera orthogonale à l'arête opposée et donc, par exemple, AX sera dans">()},
    {16, 2, Ansi<"un plan perpendiculaire à (BC).">()},
    {16, 3, Ansi<" Remarquez aussi que X est sur des sphères faciles à créer.">()},
    {16, 4, Ansi<"Il y a plusieurs solutions, il suffit d'en créer une.">()},
    {17, 0, Ansi<" Le centre de la sphère doit être à égale distance de M et de tous les">()},
    {17, 1.5, Ansi<"points de c...">()},
    {18, 0, Ansi<" Il y a une infinité de solutions, il suffit d'en créer une.">()},
    {18, 1, Ansi<" Il y a aussi plusieurs méthodes. Voici des pistes :">()},
    {18, 2, Ansi<" Utiliser deux points de la sphère distants de 2....ou...">()},
    {18, 3, Ansi<" Calculer la distance du centre de la sphère au plan d'un cercle">()},
    {18, 4, Ansi<"solution.">()},
};

// The rules pages, line by line: situation, row, text.
constexpr TLigneDeSituation kRegles[] = {
    {1, 1, Ansi<" Les points A, B, C, I, J, K et M sont libres dans l'espace.">()},
    {1, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {1, 4, Ansi<" La droite X qu'on vous demande de construire doit passer par M et">()},
    {1, 5, Ansi<"être parallèle aux plans (ABC) et (IJK) quelles que soient les">()},
    {1, 6, Ansi<"positions de A, B, C, I, J, K et M et ne pas exister si (ABC) et">()},
    {1, 7, Ansi<"(IJK) sont parallèles ou confondus ou si l'un des deux n'existe pas.">()},
    {1, 9, Ansi<"Une droite construite à l'aide de points libres, même correctement">()},
    {1, 10, Ansi<"positionnée, ne sera pas acceptée.">()},
    {2, 1, Ansi<" Les points A, B, C, et M sont libres dans l'espace.">()},
    {2, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {2, 4, Ansi<" La droite X qu'on vous demande de construire doit passer par M et">()},
    {2, 5, Ansi<"être perpendiculaire au plan (ABC) quelles que soient les positions">()},
    {2, 6, Ansi<"de A, B, C et M et ne pas exister quand (ABC) n'existe pas.">()},
    {3, 1, Ansi<" Les points A, B, C, M et N sont libres dans l'espace.">()},
    {3, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {3, 4, Ansi<" Le point X qu'on vous demande de construire doit être">()},
    {3, 5, Ansi<"l'intersection de (MN) et (ABC) quelles que soient les positions">()},
    {3, 6, Ansi<"de A, B, C et M et ne pas exister quand (ABC) n'existe pas">()},
    {3, 7, Ansi<"ou quand (MN) est parallèle à (ABC).">()},
    {3, 9, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {4, 1, Ansi<" Les points A, B, C, M, N et P sont libres dans l'espace.">()},
    {4, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {4, 4, Ansi<" La droite X qu'on vous demande de construire doit être">()},
    {4, 5, Ansi<"l'intersection des plans (ABC) et (MNP) quelles que soient les">()},
    {4, 6, Ansi<"positions de A, B, C, M, N et P et ne pas exister quand (ABC) et">()},
    {4, 7, Ansi<"(MNP) sont parallèles ou quand l'un des deux n'existe pas.">()},
    {5, 1, Ansi<" Les points A, B, C, et M sont libres dans l'espace.">()},
    {5, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {5, 4, Ansi<" Le plan X qu'on vous demande de construire doit passer par M et">()},
    {5, 5, Ansi<"être parallèle au plan (ABC) quelles que soient les positions">()},
    {5, 6, Ansi<"de A, B, C et M et ne pas exister quand (ABC) n'existe pas.">()},
    {6, 1, Ansi<" Les points A, B, C sont libres dans l'espace.">()},
    {6, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {6, 4, Ansi<" Le point X qu'on vous demande de construire doit être">()},
    {6, 5, Ansi<"le centre du cercle c quelles que soient les positions">()},
    {6, 6, Ansi<"de A, B et C  et ne pas exister quand c n'existe pas.">()},
    {6, 8, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {7, 1, Ansi<" Les points O, A, B et C sont libres dans l'espace.">()},
    {7, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {7, 4, Ansi<" Le cercle X qu'on vous demande de construire doit être la section">()},
    {7, 5, Ansi<"de la sphère S par le plan (ABC) quelles que soient les positions">()},
    {7, 6, Ansi<"de O, A, B et C  et ne pas exister quand (ABC) ne coupe pas S ou">()},
    {7, 7, Ansi<"n'existe pas.">()},
    {8, 1, Ansi<" Les points A, B et M sont libres dans l'espace.">()},
    {8, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {8, 4, Ansi<" Le plan X qu'on vous demande de construire doit passer par M et">()},
    {8, 5, Ansi<"être perpendiculaire à (AB) quelles que soient les positions">()},
    {8, 6, Ansi<"de A, B et M et ne pas exister quand (AB) n'existe pas.">()},
    {9, 1, Ansi<" Les points A et B sont libres dans l'espace.">()},
    {9, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {9, 4, Ansi<" Le cône X qu'on vous demande de construire doit être circonscrit">()},
    {9, 5, Ansi<"à la sphère quelles que soient les positions de A et B,">()},
    {9, 6, Ansi<"et ne pas exister quand ce cône n'existe pas.">()},
    {10, 1, Ansi<" Les points A et B sont libres dans l'espace.">()},
    {10, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {10, 4, Ansi<" La sphère X qu'on vous demande de construire doit être inscrite">()},
    {10, 5, Ansi<"dans le cône quelles que soient les positions de A et B,">()},
    {10, 6, Ansi<"et ne pas exister quand ce cône n'existe pas.">()},
    {11, 1, Ansi<" Le centre de la sphère est un point libre dans l'espace.">()},
    {11, 2, Ansi<"Il est provisoirement bloqué.">()},
    {11, 3, Ansi<" Le point X qu'on vous demande de construire doit coïncider avec">()},
    {11, 4, Ansi<"le centre de la sphère quelle que soit la position de celui-ci.">()},
    {11, 5, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {12, 1, Ansi<" Les points A et B sont libres dans l'espace.">()},
    {12, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {12, 4, Ansi<" Le cercle X qu'on vous demande de construire doit être">()},
    {12, 5, Ansi<"l'intersection des sphères S1 et S2 quelles que soient les">()},
    {12, 6, Ansi<"positions de A et B, et ne pas exister quand les sphères ne">()},
    {12, 7, Ansi<"se coupent pas.">()},
    {13, 1, Ansi<" Les points A et B sont libres dans l'espace, I et J sont libres dans">()},
    {13, 2, Ansi<"le plan médiateur de [AB]. Ils sont provisoirement bloqués.">()},
    {13, 4, Ansi<" La sphère X qu'on vous demande de construire doit contenir">()},
    {13, 5, Ansi<"les cercles c1 et c2 quelles que soient les positions de A, B,">()},
    {13, 6, Ansi<"I et J, et ne pas exister quand ce n'est pas possible.">()},
    {14, 1, Ansi<" Tout est fixe dans cette figure.">()},
    {15, 1, Ansi<" Les points A, B, C, D sont fixes mais M est libre dans l'espace.">()},
    {15, 2, Ansi<"Il est provisoirement bloqué.">()},
    {15, 4, Ansi<" La droite X qu'on vous demande de construire doit passer par M">()},
    {15, 5, Ansi<"et couper (AB) et (CD) quelle que soit la position de M.">()},
    {16, 1, Ansi<" Les points A, B, C sont libres dans le plan oxy.">()},
    {16, 2, Ansi<"Ils sont provisoirement bloqués.">()},
    {16, 4, Ansi<" Le point X qu'on vous demande de construire doit être tel que">()},
    {16, 5, Ansi<"le tétraèdre XABC soit trirectangle en X quelles que soient les">()},
    {16, 6, Ansi<"positions de A, B et C et ne pas exister quand ce n'est pas possible.">()},
    {17, 1, Ansi<" M est un point libre dans l'espace.">()},
    {17, 2, Ansi<"Il est provisoirement bloqué.">()},
    {17, 4, Ansi<" La sphère X qu'on vous demande de construire doit contenir">()},
    {17, 5, Ansi<"le cercle c et passer par M quelle que soit la position de M,">()},
    {17, 6, Ansi<"et ne pas exister quand ce n'est pas possible.">()},
    {18, 1, Ansi<" Tout est fixe dans cette figure.">()},
};
// The row of the closing block of each rules page.
constexpr std::array<common::Reel6, kNombreSituations> kRangBlocVariables = {
    12, 8, 11, 9, 8, 10, 8, 8, 8, 8, 7, 8, 8, 3, 7, 8, 8, 3};

// The texts of the list cells: stars, then three lines.
constexpr std::array<TTitresVignette, kNombreSituations> kTitres = {{
    {"**", Ansi<"Créer une droite passant">(), Ansi<"par M et parallèle à">(), Ansi<"(ABC) et (IJK).">()},  // 1
    {"**", Ansi<"Créer une droite">(), Ansi<"perpendiculaire à (ABC)">(), Ansi<"et passant par M.">()},  // 2
    {"**", {}, {}, Ansi<"(MN)~Ç(ABC)">()},  // 3
    {"**", {}, {}, Ansi<"(MNP)~Ç(ABC)">()},  // 4
    {"*", Ansi<"Créer un plan">(), Ansi<"parallèle à (ABC)">(), Ansi<"passant par M.">()},  // 5
    {"*", Ansi<"Créer le centre">(), Ansi<"du cercle d'axe (AB)">(), Ansi<"passant par C.">()},  // 6
    {"***", Ansi<"S sphère(O,3).">(), Ansi<"Section de la sphère">(), Ansi<"par (ABC).">()},  // 7
    {"**", Ansi<"Créer un plan">(), Ansi<"perpendiculaire à (AB)">(), Ansi<"passant par M.">()},  // 8
    {"***", Ansi<"S sphère(A,2).">(), Ansi<"Construire le cône de">(), Ansi<"sommet B tangent à S.">()},  // 9
    {"**", {}, Ansi<"Construire la sphère">(), Ansi<"inscrite dans le cône.">()},  // 10
    {"**", {}, Ansi<"Construire le centre">(), Ansi<"de la sphère.">()},  // 11
    {"***", {}, Ansi<"Créer l'intersection">(), Ansi<"des deux sphères.">()},  // 12
    {"**", Ansi<"Créer la sphère">(), Ansi<"contenant les deux">(), Ansi<"cercles.">()},  // 13
    {"**", Ansi<"Créer la sphère">(), Ansi<"circonscrite au">(), Ansi<"tétraèdre.">()},  // 14
    {"*", Ansi<"Créer une droite">(), Ansi<"passant par M">(), Ansi<"sécante à (AB) et (CD).">()},  // 15
    {"***", Ansi<"Créer un point X">(), Ansi<"tel que XABC soit">(), Ansi<"trirectangle en X.">()},  // 16
    {"*", {}, Ansi<"Créer une sphère">(), Ansi<"contenant c et M.">()},  // 17
    {"**", Ansi<"Créer un cercle de">(), Ansi<"rayon 1 sur une">(), Ansi<"sphère de rayon 2.">()},  // 18
}};

// The thumbnails' figure texts: lines, and free points with their coordinates.
constexpr TElementVignette kVignette1[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"A", "-4.31949928314, -0.819309174, -0.55716447203"},
    {"B", "0.9362032648, -1.38879310326, 2.14021815387"},
    {"C", "-0.65887455748, 0.12644548529, -1.903567797"},
    {"I", "-0.74310878689, -2.95634836963, -0.91315175922"},
    {"J", "-1.57351167628, -0.73549195224, 1.86199046057"},
    {"K", "-3.58063060069, 2.73996657226, -0.63051896612"},
    {Ansi<"P1 polygone convexe de sommets ABC">()},
    {Ansi<"Dessin de P1: rouge, opaque">()},
    {Ansi<"P2 polygone convexe de sommets IJK">()},
    {Ansi<"Dessin de P2: bleu, opaque">()},
    {Ansi<"D126 droite d'intersection des plans ABC et IJK">()},
    {Ansi<"Dessin de D126: non dessiné">()},
    {"M", "-1.81276711472, 0.66279860642, 1.68480144316"},
};
// Twelve items, four of them free points, become sixteen lines of text, because a free point takes
// two. The polygon T comes after A, B and C since its definition names them. The line to be
// constructed is left out of the picture.
constexpr TElementVignette kVignette2[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"A", "4.69926748294, -2.5119903784, 0.25285967524"},
    {Ansi<"Dessin de A: bleu foncé">()},
    {"B", "-0.05261059332, 3.44997708814, 1.44260295857"},
    {Ansi<"Dessin de B: bleu foncé">()},
    {"C", "0.02303453911, -2.52314032987, 1.12260312617"},
    {Ansi<"Dessin de C: bleu foncé">()},
    {Ansi<"T polygone convexe de sommets ABC">()},
    {Ansi<"Dessin de T: bleu foncé, opaque">()},
    {"M", "-0.33313790348, -1.57453470134, 2.70565054897"},
    {Ansi<"Dessin de M: rouge, nom à gauche">()},
};
// Has the same triangle and the same M as the thumbnail of situation 2, with N added to carry the
// line (MN). The coordinates are repeated rather than shared, so moving the triangle in one
// picture leaves the other as it was. The sixteen items with their five free points give
// twenty-one lines.
constexpr TElementVignette kVignette3[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"A", "4.69926748294, -2.5119903784, 0.25285967524"},
    {Ansi<"Dessin de A: bleu foncé">()},
    {"B", "-0.05261059332, 3.44997708814, 1.44260295857"},
    {Ansi<"Dessin de B: bleu foncé">()},
    {"C", "0.02303453911, -2.52314032987, 1.12260312617"},
    {Ansi<"Dessin de C: bleu foncé">()},
    {Ansi<"T polygone convexe de sommets ABC">()},
    {Ansi<"Dessin de T: bleu foncé, opaque">()},
    {"M", "-0.33313790348, -1.57453470134, 2.70565054897"},
    {Ansi<"Dessin de M: rouge, nom à gauche">()},
    {"N", "3.59751303658, 0.62181318416, -1.16795673052"},
    {Ansi<"Dessin de N: rouge, nom à gauche">()},
    {Ansi<"Droite (MN)">()},
    {Ansi<"Dessin de (MN): rouge">()},
};
// The coordinates make the two triangles really cross. A, B and C lie at height 0, M at 3, N at -3
// and P at -1, so side MN passes through (1, -1, 0) and side MP through (0.75, 1.5, 0), both
// inside triangle ABC. Moving M below 0 would put MNP entirely under the other triangle and the
// picture would no longer show an intersection.
constexpr TElementVignette kVignette4[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"A point libre dans l'espace">()},
    {"A", "3, -3, 0"},
    {"B", "3, 4, 0"},
    {"C", "-3, 0, 0"},
    {"M", "0, 0, 3"},
    {"N", "2, -2, -3"},
    {"P", "1, 2, -1"},
    {Ansi<"P1 polygone convexe de sommets ABC">()},
    {Ansi<"Dessin de P1: rouge, opaque">()},
    {Ansi<"P2 polygone convexe de sommets MNP">()},
    {Ansi<"Dessin de P2: bleu, opaque">()},
};
// This text states neither a scale nor a rotation and starts directly with the points. M has to
// stay outside the plane of A, B and C, otherwise the parallel plane through M would be the plane
// (ABC) itself.
constexpr TElementVignette kVignette5[] = {
    {"A", "0.65018724683, -0.71968686097, -0.89528071091"},
    {"B", "0.45770749322, -1.60364645604, 0.58826212406"},
    {"C", "2.18988039154, 1.91616748345, 1.54998843846"},
    {"M", "-0.08079484423, -0.45670583276, 2.58163762323"},
    {Ansi<"T polygone convexe de sommets ABC">()},
    {Ansi<"Dessin de T: rouge, opaque">()},
};
// A and B are both on the y axis and C is (3, 0, 0), so the circle c has its centre at (0, 0, 0)
// and radius 3. That centre is the answer of the situation, and the figure neither creates nor
// marks it.
constexpr TElementVignette kVignette6[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"A", "0,-2,0"},
    {Ansi<"Dessin de A: rouge">()},
    {"B", "0,3,0"},
    {Ansi<"Dessin de B: rouge, marque épaisse">()},
    {Ansi<"Droite (AB)">()},
    {Ansi<"Dessin de (AB): bleu foncé">()},
    {"C", "3, 0, 0"},
    {Ansi<"Dessin de C: rouge, marque épaisse">()},
    {Ansi<"c cercle d'axe (AB) passant par C">()},
    {Ansi<"Dessin de c: bleu foncé, opaque">()},
};
// The plane must cut the sphere for the section to exist. With these values O is about 0.69 from
// the plane (ABC), well under the radius 3, and the section is a circle of radius about 2.92. O is
// created before S and the three points before P1, because the later lines refer to them by name.
constexpr TElementVignette kVignette7[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"A", "5.8, -1.2, 1.6"},
    {Ansi<"Dessin de A: bleu">()},
    {"B", "-1.3, -3.2, 1.1"},
    {Ansi<"Dessin de B: bleu">()},
    {"C", "-0.2, 5, -1"},
    {Ansi<"Dessin de C: bleu">()},
    {"O", "1, 1, 1"},
    {Ansi<"Dessin de O: ciel foncé">()},
    {Ansi<"S sphère de centre O et de rayon 3 (unité de longueur Uxyz)">()},
    {Ansi<"Dessin de S: ciel foncé, opaque">()},
    {Ansi<"P1 polygone convexe de sommets ABC">()},
    {Ansi<"Parties cachées en pointillé">()},
};
// The drawing lines are grouped at the end here, which works as well as placing them beside the
// points: what counts is that an object is created before a line names it. The plane asked for is
// not drawn.
constexpr TElementVignette kVignette8[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"A", "2, 0, 5"},
    {"B", "-2, -2, -2"},
    {"M", "-1, -3, 0"},
    {Ansi<"Droite (AB)">()},
    {Ansi<"Dessin de A: bleu,nom à droite">()},
    {Ansi<"Dessin de B: bleu">()},
    {Ansi<"Dessin de M: rouge">()},
    {Ansi<"Dessin de (AB): bleu">()},
};
// B must lie outside the sphere for a tangent cone from B to exist. From A (2, 0, 1) to B (0, 2,
// 4) the distance is the root of 4 + 4 + 9, about 4.12, which is more than the radius 2.
constexpr TElementVignette kVignette9[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"A", "2, 0, 1"},
    {"B", "0, 2, 4"},
    {Ansi<"Dessin de A: bleu">()},
    {Ansi<"S sphère de centre A et de rayon 2 (unité de longueur Uxyz)">()},
    {Ansi<"Dessin de S: bleu">()},
    {Ansi<"Dessin de B: rouge">()},
};
constexpr TElementVignette kVignette10[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: 160 horizontale: 85 frontale: 0">()},
    {"S", "0, 5, 1"},
    {"I", "1, 0, 0"},
    {Ansi<"Dessin de I: bleu">()},
    {Ansi<"Cone cône de sommet S et de base de centre I et de rayon 3 (unité de longueur Uxyz)">()},
    {Ansi<"Dessin de Cone: bleu">()},
    {Ansi<"P plan passant par I et perpendiculaire à la droite (SI)">()},
    {Ansi<"C cercle de centre I et de rayon 3 dans le plan P (unité Uxyz)">()},
    {Ansi<"Dessin de C: bleu">()},
};
// The sphere needs a centre to be defined, but the centre is also what the student has to
// construct. It therefore gets a name unlike the usual single letters and is marked as not drawn;
// without that second line the thumbnail would show the answer.
constexpr TElementVignette kVignette11[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"O127", "1, 0, 2"},
    {Ansi<"Dessin de O127: non dessiné">()},
    {Ansi<"S sphère de centre O127 et de rayon 3 (unité de longueur Uxyz)">()},
    {Ansi<"Dessin de S: bleu, opaque">()},
};
// The radii and positions are chosen so that the spheres meet in a circle. A and B are the root of
// 8 apart, about 2.83, which lies between 3 - 2 = 1 and 3 + 2 = 5; outside that range there would
// be no common circle to show.
constexpr TElementVignette kVignette12[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"A", "2, 0, 0"},
    {"B", "0, 0, 2"},
    {Ansi<"Dessin de A: bleu">()},
    {Ansi<"S1 sphère de centre A et de rayon 3 (unité de longueur Uxyz)">()},
    {Ansi<"Dessin de S1: bleu, opaque">()},
    {Ansi<"Dessin de B: rouge">()},
    {Ansi<"S2 sphère de centre B et de rayon 2 (unité de longueur Uxyz)">()},
    {Ansi<"Dessin de S2: rouge, opaque">()},
    {Ansi<"Parties cachées en pointillé">()},
};
constexpr TElementVignette kVignette13[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {"A", "0.8, -2, 0.2"},
    {Ansi<"Dessin de A: bleu">()},
    {"B", "-2.5, 0, 0"},
    {Ansi<"Dessin de B: bleu">()},
    {Ansi<"P plan médiateur du segment [AB]">()},
    {Ansi<"I point libre dans le plan P">()},
    {Ansi<"Objet libre I, paramètres: 0.2, 0.4">()},
    {Ansi<"Dessin de I: bleu">()},
    {Ansi<"J point libre dans le plan P">()},
    {Ansi<"Objet libre J, paramètres: 1, -0.5">()},
    {Ansi<"Dessin de J: rouge">()},
    {Ansi<"c1 cercle de centre I passant par A dans le plan ABI">()},
    {Ansi<"Dessin de c1: Bleu, opaque">()},
    {Ansi<"c2 cercle de centre J passant par A dans le plan ABJ">()},
    {Ansi<"Dessin de c2: Rouge, opaque">()},
    {Ansi<"Parties cachées en pointillé">()},
};
// The points are fixed by coordinates, in line with the rules page, which says that nothing moves
// in this figure. They are therefore written out as lines, since the coordinate form would produce
// free points. For these four points the centre sought is (0.5, -0.5, 0.5), at squared distance
// 6.75 from A, B, C and D alike.
constexpr TElementVignette kVignette14[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.13">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {Ansi<"A point de coordonnées (0,0,3) dans le repère Rxyz">()},
    {Ansi<"Dessin de A: bleu">()},
    {Ansi<"B point de coordonnées (0,-3,0) dans le repère Rxyz">()},
    {Ansi<"Dessin de B: bleu, nom au-dessous, nom à gauche">()},
    {Ansi<"C point de coordonnées (3,0,0) dans le repère Rxyz">()},
    {Ansi<"Dessin de C: bleu">()},
    {Ansi<"D point de coordonnées (0,2,0) dans le repère Rxyz">()},
    {Ansi<"Dessin de D: bleu, nom au-dessous, nom à gauche">()},
    {Ansi<"Tr polyèdre convexe de sommets ABCD">()},
    {Ansi<"Dessin de Tr: bleu, opaque">()},
    {Ansi<"Parties cachées en pointillé">()},
};
// Two kinds of points are mixed on purpose: A, B, C and D are fixed and written as lines, while M
// is free and uses the coordinate form, as the rules page describes. In this picture (AB) and (CD)
// cross at the origin and M is straight above it, so the line asked for would be the z axis.
constexpr TElementVignette kVignette15[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.1">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {Ansi<"A point de coordonnées (0,-3,0) dans le repère Rxyz">()},
    {Ansi<"Dessin de A: bleu">()},
    {Ansi<"B point de coordonnées (0,3,0) dans le repère Rxyz">()},
    {Ansi<"Dessin de B: bleu">()},
    {Ansi<"C point de coordonnées (5,0,0) dans le repère Rxyz">()},
    {Ansi<"Dessin de C: bleu">()},
    {Ansi<"D point de coordonnées (-5,0,0) dans le repère Rxyz">()},
    {Ansi<"Dessin de D: bleu">()},
    {Ansi<"Droite (AB)">()},
    {Ansi<"Dessin de (AB): bleu">()},
    {Ansi<"Droite (CD)">()},
    {Ansi<"Dessin de (CD): bleu">()},
    {"M", "0, 0, 3"},
    {Ansi<"Dessin de M: rouge">()},
    {Ansi<"Parties cachées en pointillé">()},
};
// The points are free in the plane oxy, with two parameters, so they cannot use the coordinate
// form, which would free them in space. The triangle has to be acute for the point X to exist.
// Here the scalar products of the sides at A, B and C are 5, 5 and 20, all positive, and they are
// also the squares of XA, XB and XC. Moving a vertex until one product is zero or negative would
// show a case without a solution.
constexpr TElementVignette kVignette16[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.13">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {Ansi<"A point libre dans le plan oxy">()},
    {Ansi<"Objet libre A, paramètres: -2, 3">()},
    {Ansi<"Dessin de A: bleu">()},
    {Ansi<"B point libre dans le plan oxy">()},
    {Ansi<"Objet libre B, paramètres: -3, 0">()},
    {Ansi<"Dessin de B: bleu">()},
    {Ansi<"C point libre dans le plan oxy">()},
    {Ansi<"Objet libre C, paramètres: 2,0">()},
    {Ansi<"Dessin de C: bleu">()},
    {Ansi<"Parties cachées en pointillé">()},
};
// No scale or rotation line is given. M must stay out of the plane oxy, since a sphere containing
// c and a point of that plane off the circle does not exist. With M at (1, 2, 3) the centre is (0,
// 0, h) with 4 + h² = 5 + (3 - h)², which gives h = 5/3.
constexpr TElementVignette kVignette17[] = {
    {Ansi<"O point de coordonnées (0,0,0) dans le repère Rxyz">()},
    {Ansi<"Dessin de O: bleu">()},
    {Ansi<"c cercle de centre O et de rayon 2 dans le plan oxy (unité Uxyz)">()},
    {"M", "1, 2, 3"},
    {Ansi<"Dessin de c: bleu">()},
    {Ansi<"Dessin de M: rouge">()},
    {Ansi<"Parties cachées en pointillé">()},
};
// The sphere is centred on o, the origin of the frame, so the frame is displayed first and its
// three axes are then hidden, leaving the origin visible. There is no free point in this list, and
// the text is its lines unchanged. A circle of radius 1 on this sphere lies in a plane at the root
// of 4 - 1, about 1.73, from o.
constexpr TElementVignette kVignette18[] = {
    {Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: 0.13">()},
    {Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">()},
    {Ansi<"Repère Rxyz affiché">()},
    {Ansi<"Dessin de o: bleu">()},
    {Ansi<"Dessin de ox: non dessiné">()},
    {Ansi<"Dessin de oy: non dessiné">()},
    {Ansi<"Dessin de oz: non dessiné">()},
    {Ansi<"S sphère de centre o et de rayon 2 (unité de longueur Uxyz)">()},
    {Ansi<"Dessin de S: bleu">()},
};
// The position in this list is the link between a situation and its figure: swapping two entries
// would silently show the wrong thumbnail. Spans are used because the figures differ in length,
// and they refer to the arrays above without copying them. An entry too many fails to compile, but
// a missing one leaves an empty span at the end and so an empty text for the last situation.
constexpr std::array<std::span<const TElementVignette>, kNombreSituations> kVignettes = {
    kVignette1,  kVignette2,  kVignette3,  kVignette4,  kVignette5,  kVignette6,
    kVignette7,  kVignette8,  kVignette9,  kVignette10, kVignette11, kVignette12,
    kVignette13, kVignette14, kVignette15, kVignette16, kVignette17, kVignette18};

// Both ends are included, so 1 and 18 pass while 0 and 19 do not. It is the guard to call before
// Indice.
bool DansSituations(int situation) { return situation >= 1 && situation <= kNombreSituations; }

// The number must already have passed DansSituations. Situation 1 gives index 0 and situation 18
// gives 17, but 0 would become -1 and, once cast to the unsigned type, a huge index far beyond the
// tables.
std::size_t Indice(int situation) { return static_cast<std::size_t>(situation - 1); }

}  // namespace

// Returns a reference into the table, which stays valid for the whole run and must not be
// modified. Callers have to expect empty names even for a valid number: situation 3 fills the line
// and the first plane with "(MN)" and "(ABC)", whereas situation 9 has three statement lines and
// no names. The plane name is free wording, not always a plane: for situation 6 it holds "du
// cercle c".
const TEnonce& EnonceSituation(int situation) {
  // Static because a reference to it leaves the function; an ordinary local would be destroyed on
  // return.
  static constexpr TEnonce vide{};
  // Both branches are constant objects of the same type, so the choice yields a reference to one
  // of them and makes no temporary copy that would die at the end of the statement.
  return DansSituations(situation) ? kEnonces[Indice(situation)] : vide;
}

// The three values follow the order of the rotation lines in the thumbnails: vertical, horizontal,
// frontal. They are the same angles as in the thumbnails that state a rotation, so a change made
// on one side alone would make the figure and its thumbnail look different.
TAnglesVue AnglesVue(int situation) {
  if (!DansSituations(situation)) return {};
  // The cone is the one figure seen from another side, with the angles that kVignette10 also
  // writes in its rotation line.
  if (situation == 10) return {160, 85, 0};
  // The common view of the other seventeen situations. The thumbnails of 4, 5 and 17 state no
  // rotation, so this is the place that gives angles for them.
  return {-20, 25, 0};
}

// The code 0 for an unknown number lies outside the kinds 1 to 6 and so cannot be mistaken for a
// real one. Situation 9 reads index 8 and gives 5, a cone; situation 10 reads index 9 and gives 6,
// a sphere.
std::uint8_t GenreAttendu(int situation) {
  return DansSituations(situation) ? kGenres[Indice(situation)] : 0;
}

// kApresSucces has ten groups for the eighteen situations, so a situation number is not a position
// in it and Indice must not be used here. The helper is given the whole table and the number to
// look for among the numbers that the groups list. Adding a situation to an existing group is
// enough to give it the same lines.
std::vector<std::string_view> LignesApresSucces(int situation) {
  return LignesDesGroupes<TLignesApresSucces>(kApresSucces, situation);
}

// Gives the pair by value; the strings behind the views are not copied. The second line is empty
// for situation 11, whose text fits on one line, so a caller has to cope with that even for a
// valid number. The last line with text ends with a comma because the sentence goes on after it in
// the report.
std::array<std::string_view, 2> LignesCompteRendu(int situation) {
  // The type of the empty result is spelled out because bare braces are not allowed as a branch of
  // a conditional expression.
  return DansSituations(situation) ? kLignesCompteRendu[Indice(situation)]
                                   : std::array<std::string_view, 2>{};
}

// Chooses which of the hint zones 1 to 4 belongs to the situation. The result is the zone number
// that RectangleSensibleZone, RectangleSurgissantZone and DessineZone take.
int ZoneSituation(int situation) {
  // Zone 1 is the one in the instructions pane and is shared by six situations; the range has to
  // agree with the list given for DessineConsignes.
  if ((situation >= 1 && situation <= 5) || situation == 15) return 1;
  // Zones 2, 3 and 4 are in the statement pane and serve one situation each. Their numbers do not
  // follow the situations: 10 has zone 2, 9 has zone 3 and 16 has zone 4.
  if (situation == 10) return 2;
  if (situation == 9) return 3;
  if (situation == 16) return 4;
  // No hint for the other situations or for an unknown number. The zone functions answer 0 with
  // empty rectangles and draw nothing, so the result can be passed on without a test.
  return 0;
}

// Builds the page in two steps: the lines of kRegles that carry this number, then a closing block
// common to the situations, set at a row that depends on the length of the text above it.
std::vector<TLigneTexte> LignesRegle(int situation) {
  // The rows come from the table and start at 1. Gaps between them, such as the missing row 3 of
  // situation 1, are the blank lines between paragraphs, so a line added there must be given its
  // own row.
  std::vector<TLigneTexte> lignes = LignesDeSituation(kRegles, situation, 0);
  // The guard protects the index into kRangBlocVariables and keeps the block off the page of an
  // unknown number. The row is a fixed value and is not computed from the lines: the text of
  // situation 1 ends at row 10 and its block starts at 12, that of situation 14 ends at 1 and its
  // block starts at 3. Lengthening a rules text therefore means moving its entry in that table
  // too, or the block would be drawn over the new lines.
  if (DansSituations(situation))
    AjouteBloc(lignes, BlocVariables(), kRangBlocVariables[Indice(situation)], 0);
  // The rows are counted from the start of the page and know nothing of scrolling.
  return lignes;
}

// Needs no range check, since the number is compared with those in kAides and not used as an
// index. Rows may fall on halves: situation 2 uses 0, 1.5, 2.5, 4 and 5 to set its two theorems
// apart with a smaller gap than a whole blank line. Unlike the rules page, nothing is added after
// the lines.
std::vector<TLigneTexte> LignesAide(int situation) { return LignesDeSituation(kAides, situation, 0); }

// Turns the compact item list of a thumbnail into the full figure text, one statement per line. A
// plain item gives one line and a free point gives two, so the text can have more lines than the
// table has items.
std::string TexteVignette(int situation) {
  std::string texte;
  // An unknown number gives an empty string without even a line end, which a caller can test with
  // empty().
  if (!DansSituations(situation)) return texte;
  // The order of the table is kept, and it matters: a definition or a drawing line refers by name
  // to objects created above it.
  for (const TElementVignette& e : kVignettes[Indice(situation)]) {
    // No coordinates means an ordinary line. This covers points that are fixed or free in a plane,
    // whose wording is already complete in the table.
    if (e.parametres.empty()) {
      texte += e.texte;
    } else {
      // First line of a free point: it creates the point and has to come before the line that sets
      // its position. The views are turned into strings because two views cannot be joined with +.
      texte += std::string(e.texte) + std::string(Ansi<" point libre dans l'espace">()) + "\r\n";
      // Second line: it places the point just created. For A in kVignette6 the pair reads "A point
      // libre dans l'espace" and then "Objet libre A, paramètres: 0,-2,0". No line end is added
      // here, since the one after the branch serves both cases; a second one would leave a blank
      // line in the figure text.
      texte += std::string(Ansi<"Objet libre ">()) + std::string(e.texte) +
               std::string(Ansi<", paramètres: ">()) + std::string(e.parametres);
    }
    // Ends the last line of the figure as well, so a text that is not empty always finishes with a
    // carriage return and a line feed.
    texte += "\r\n";
  }
  return texte;
}

// Some of the three text lines may be empty for a valid number. Situation 3 has stars and a third
// line alone, and 10 starts at the second line; the empty places keep the remaining text low in
// the cell, so they must not be closed up.
TTitresVignette LignesVignette(int situation) {
  // Returned by value, with an empty set of titles for an unknown number; its type has to be named
  // because bare braces cannot stand in a conditional expression.
  return DansSituations(situation) ? kTitres[Indice(situation)] : TTitresVignette{};
}

}  // namespace velmaris::autres_constructions
