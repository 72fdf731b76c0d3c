#include "modules/intersection_situations.h"

#include <span>
#include <utility>

#include "platform/cp1252.h"

namespace velmaris::intersections {
namespace {

using platform::Ansi;

// The statements: three lines, then the names of the given line and planes (none: the
// situation leaves that name as it is).
constexpr std::array<TEnonce, kNombreSituations> kEnonces = {{
    // 1
    {{Ansi<" On donne un tétraèdre ABCD, un point I sur l'arête [AB] et un">(),
      Ansi<"point J  sur l'arête [AC].">(),
      Ansi<"Construire l'intersection de la droite (IJ) et du plan (BCD).">()},
     Ansi<"(IJ)">(), Ansi<"(BCD)">(), std::nullopt},
    // 2
    {{Ansi<" On donne un tétraèdre ABCD, un point I sur l'arête [AB], un point J">(),
      Ansi<"sur l'arête [AC] et un point K sur l'arête [AD].">(),
      Ansi<"Construire l'intersection des plans (IJK) et (BCD).">()},
     std::nullopt, Ansi<"(IJK)">(), Ansi<"(BCD)">()},
    // 3
    {{Ansi<" On donne un tétraèdre ABCD et un point I dans la face ACD.">(),
      {},
      Ansi<"Construire l'intersection des plans (BAI) et (BCD).">()},
     std::nullopt, Ansi<"(BAI)">(), Ansi<"(BCD)">()},
    // 4
    {{Ansi<" On donne une pyramide SABCD dont la base est un quadrilatère ABCD et">(),
      Ansi<"un point I dans la face SCD.">(),
      Ansi<"Construire l'intersection des plans (ASI) et (ABCD).">()},
     std::nullopt, Ansi<"(ASI)">(), Ansi<"(ABC)">()},
    // 5
    {{Ansi<" On donne un cube ABCDEFGH.">(),
      {},
      Ansi<"Construire l'intersection des plans (ECB) et (ACF).">()},
     std::nullopt, Ansi<"(ECB)">(), Ansi<"(ACF)">()},
    // 6
    {{Ansi<" On donne une pyramide SABCD dont la base est un quadrilatère ABCD.">(),
      {},
      Ansi<"Construire l'intersection des plans (SAB) et (SDC).">()},
     std::nullopt, Ansi<"(SAB)">(), Ansi<"(SDC)">()},
    // 7
    {{Ansi<" On donne un tétraèdre ABCD, un point I sur l'arête [AB] et un">(),
      Ansi<"point J dans la face ACD.">(),
      Ansi<"Construire l'intersection de la droite (IJ) et du plan (BCD).">()},
     Ansi<"(IJ)">(), Ansi<"(BCD)">(), std::nullopt},
    // 8
    {{Ansi<" On donne un tétraèdre ABCD, un point I dans la face ABC et un">(),
      Ansi<"point J dans la face ACD.">(),
      Ansi<"Construire l'intersection de la droite (IJ) et du plan (BCD).">()},
     Ansi<"(IJ)">(), Ansi<"(BCD)">(), std::nullopt},
    // 9
    {{Ansi<" On donne un cube ABCDEFGH et un point I sur l'arête [CG].">(),
      {},
      Ansi<"Construire l'intersection de la droite (AI) et du plan (EFG).">()},
     Ansi<"(AI)">(), Ansi<"(EFG)">(), std::nullopt},
    // 10
    {{Ansi<" On donne une pyramide SABCD dont la base est un parallélogramme ABCD.">(),
      {},
      Ansi<"Construire l'intersection des plans (SAB) et (SDC).">()},
     std::nullopt, Ansi<"(SAB)">(), Ansi<"(SDC)">()},
    // 11
    {{Ansi<" On donne un cube ABCDEFGH et I milieu de [EF].">(),
      {},
      Ansi<"Construire l'intersection des plans (HIB) et (ABCD).">()},
     std::nullopt, Ansi<"(HIB)">(), Ansi<"(ABC)">()},
    // 12
    {{Ansi<" On donne un tétraèdre ABCD, P est le milieu de [AD], Q est un">(),
      Ansi<"point de la face (ABC) et R est le milieu de [CD].">(),
      Ansi<"Construire l'intersection des plans (PQR) et (ABC).">()},
     std::nullopt, Ansi<"(PQR)">(), Ansi<"(ABC)">()},
    // 13
    {{Ansi<" On donne un tétraèdre ABCD, un point I sur l'arête [AB], un point J">(),
      Ansi<"sur l'arête [AC] tel que (IJ)//(BC) et un point K sur l'arête [AD].">(),
      Ansi<"Construire l'intersection des plans (IJK) et (BCD).">()},
     std::nullopt, Ansi<"(IJK)">(), Ansi<"(BCD)">()},
    // 14
    {{Ansi<" On donne un prisme ABCDEFGH à base trapézoïdale ABCD, un point A' sur">(),
      Ansi<"l'arête [AE], un point D' sur l'arête [DH], le plan P passant par A'">(),
      Ansi<"et D' et parallèle à (AB). Construire l'intersection des plans P et (ABCD).">()},
     std::nullopt, Ansi<"P">(), Ansi<"(ABC)">()},
    // 15
    {{Ansi<" On donne un cube ABCDEFGH.">(),
      {},
      Ansi<"Construire l'intersection des plans (ADG) et (BED).">()},
     std::nullopt, Ansi<"(ADG)">(), Ansi<"(BED)">()},
    // 16
    {{Ansi<" On donne un prisme droit ABCDEF, un point P sur l'arête [AD]">(),
      Ansi<"et un point Q dans la face (BCFE).">(),
      Ansi<"Construire l'intersection de la droite (PQ) et du plan (ABC).">()},
     Ansi<"(PQ)">(), Ansi<"(ABC)">(), std::nullopt},
    // 17
    {{Ansi<" On donne un prisme droit ABCDEF, un point P dans la face (BCFE)">(),
      Ansi<"et un point Q dans la face (BADE).">(),
      Ansi<"Construire l'intersection de la droite (PQ) et du plan (ABC).">()},
     Ansi<"(PQ)">(), Ansi<"(ABC)">(), std::nullopt},
    // 18
    {{Ansi<" On donne un cube ABCDEFGH, un point I sur l'arête [AD], un point">(),
      Ansi<"J sur l'arête [AB] et un point K sur l'arête [AE].">(),
      Ansi<"Construire l'intersection des plans (IJK) et (DCGH).">()},
     std::nullopt, Ansi<"(IJK)">(), Ansi<"(DCG)">()},
    // 19
    {{Ansi<" On donne un cube ABCDEFGH, un point I sur l'arête [AD], un point">(),
      Ansi<"J sur l'arête [AB] et un point K sur l'arête [AE].">(),
      Ansi<"Construire l'intersection de la droite (CG) et du plan (IJK).">()},
     Ansi<"(CG)">(), Ansi<"(IJK)">(), std::nullopt},
    // 20
    {{Ansi<" On donne un cube ABCDEFGH.">(),
      {},
      Ansi<"Construire l'intersection des plans (EDB) et (DCGH).">()},
     std::nullopt, Ansi<"(EDB)">(), Ansi<"(DCG)">()},
    // 21
    {{Ansi<" On donne un cube ABCDEFGH et un point I sur l'arête [AE].">(),
      {},
      Ansi<"Construire l'intersection de la droite (IC) et du plan (BDG).">()},
     Ansi<"(IC)">(), Ansi<"(BDG)">(), std::nullopt},
    // 22
    {{Ansi<" On donne une pyramide SABCD, et trois points sur des arêtes,">(),
      Ansi<"I sur [SA], J sur [SB], K sur [SC]. On suppose (IJK) non parallèle">(),
      Ansi<"à (ABCD). Construire l'intersection de la droite (SD) et du plan (IJK).">()},
     Ansi<"(SD)">(), Ansi<"(IJK)">(), std::nullopt},
    // 23
    {{Ansi<" On donne un tétraèdre ABCD et trois points P, Q et R">(),
      Ansi<"respectivement dans les faces (ABC), (ACD) et (ABD).">(),
      Ansi<"Construire l'intersection des plans (PQR) et (BCD).">()},
     std::nullopt, Ansi<"(PQR)">(), Ansi<"(BCD)">()},
    // 24
    {{Ansi<" On donne un tétraèdre ABCD et un point M sur l'arête [BC].">(),
      Ansi<"P est le plan passant par M et parallèle aux droites (AB) et (CD).">(),
      Ansi<"Construire l'intersection des plans P et (ACD).">()},
     std::nullopt, Ansi<"P">(), Ansi<"(ACD)">()},
    // 25
    {{Ansi<" On donne une pyramide SABCD dont la base est un parallélogramme ABCD,">(),
      Ansi<"M un point de [SC], d une droite parallèle à (BC) dans le plan ABCD, et le">(),
      Ansi<"plan P défini par M et d. Construire l'intersection des plans (SAB) et P.">()},
     std::nullopt, Ansi<"(SAB)">(), Ansi<"P">()},
    // 26
    {{Ansi<" On donne un cube ABCDEFGH, un point M sur l'arête [AD], et">(),
      Ansi<"un point N dans la face (BCGF).">(),
      Ansi<"Construire l'intersection de la droite (MN) et du plan (EFGH).">()},
     Ansi<"(MN)">(), Ansi<"(EFG)">(), std::nullopt},
    // 27
    {{Ansi<" On donne un prisme ABCDEF, une droite d du plan (ABCD) et un">(),
      Ansi<"point M sur la droite (AE). P est le plan défini par d et M.">(),
      Ansi<"Construire l'intersection de la droite (FC) et du plan P.">()},
     Ansi<"(FC)">(), Ansi<"P">(), std::nullopt},
    // 28
    {{Ansi<" On donne un cube ABCDEFGH.">(),
      {},
      Ansi<"Construire l'intersection de la droite (AG) et du plan (EHB).">()},
     Ansi<"(AG)">(), Ansi<"(EHB)">(), std::nullopt},
    // 29
    {{Ansi<" On donne un cube ABCDEFGH.">(),
      {},
      Ansi<"Construire l'intersection de la droite (AG) et du plan (DBE).">()},
     Ansi<"(AG)">(), Ansi<"(DBE)">(), std::nullopt},
    // 30
    {{Ansi<" On donne un tétraèdre ABCD, un point I dans la face ABC,">(),
      Ansi<"et un point J dans la face ACD,">(),
      Ansi<"Construire l'intersection des plans (AID) et (ABJ).">()},
     std::nullopt, Ansi<"(AID)">(), Ansi<"(ABJ)">()},
    // 31
    {{Ansi<" On donne un cube ABCDEFGH, un point I sur l'arête ]AD[, un point">(),
      Ansi<"J sur l'arête ]AB[ et un point K sur l'arête ]CG[.">(),
      Ansi<"Construire l'intersection des plans (IJK) et (EFG).">()},
     std::nullopt, Ansi<"(IJK)">(), Ansi<"(EFG)">()},
    // 32
    {{Ansi<" On donne un tétraèdre ABCD, P est le milieu de [AB], Q est le">(),
      Ansi<"milieu de [AC] et R est un point de la face (ACD).">(),
      Ansi<"Construire l'intersection des plans (PQR) et (BCD).">()},
     std::nullopt, Ansi<"(PQR)">(), Ansi<"(BCD)">()},
    // 33
    {{Ansi<" On donne une pyramide SABCD dont la base est un parallélogramme ABCD,">(),
      Ansi<"P un point de la droite (AB), Q un point de (BS) et R un point de (SC).">(),
      Ansi<"Construire l'intersection de la droite (SD) et du plan (PQR).">()},
     Ansi<"(SD)">(), Ansi<"(PQR)">(), std::nullopt},
    // 34
    {{Ansi<" On donne un cube ABCDEFGH et I milieu de [EF].">(),
      {},
      Ansi<"Construire la section du cube par le plan (HIB).">()},
     std::nullopt, std::nullopt, std::nullopt},
    // 35
    {{Ansi<" On donne un tétraèdre ABCD, P est le milieu de [AD], Q est un">(),
      Ansi<"point de la face (ABC) et R est le milieu de [CD].">(),
      Ansi<"Construire la section du tétraèdre par le plan (PQR).">()},
     std::nullopt, std::nullopt, std::nullopt},
    // 36
    {{Ansi<" On donne une pyramide SABCD dont la base est un parallélogramme ABCD,">(),
      Ansi<"M un point de [SC], d une droite parallèle à (BC) dans le plan ABCD, et le">(),
      Ansi<"plan P défini par M et d. Construire la section de la pyramide par P.">()},
     std::nullopt, std::nullopt, std::nullopt},
}};

// The initial view rotations, in degrees.
constexpr std::array<TAnglesVue, kNombreSituations> kAngles = {{
    {-20, 25, 0},  // 1
    {-20, 25, 0},  // 2
    {-20, 25, 0},  // 3
    {-36, 14, 6},  // 4
    {-36, 14, 6},  // 5
    {-35.14, 8.4, 5.82},  // 6
    {-20, 25, 0},  // 7
    {-20, 25, 0},  // 8
    {-36, 14, 6},  // 9
    {-34, 15, 5.5},  // 10
    {-36, 14, 6},  // 11
    {-24, 21, 9},  // 12
    {-24, 21, 9},  // 13
    {2, 14, -0.4},  // 14
    {-36, 14, 6},  // 15
    {-20, 25, 0},  // 16
    {-20, 25, 0},  // 17
    {-36, 14, 6},  // 18
    {-36, 14, 6},  // 19
    {-36, 14, 6},  // 20
    {-50, 18, 0},  // 21
    {-30, 17, 4},  // 22
    {-24, 21, 9},  // 23
    {-24, 21, 9},  // 24
    {-34, 15, 5},  // 25
    {-36, 14, 0},  // 26
    {-15, 25, -2},  // 27
    {-36, 14, 6},  // 28
    {-36, 14, 6},  // 29
    {-24, 21, 9},  // 30
    {-20, 25, 0},  // 31
    {-24, 21, 9},  // 32
    {-30, 17, 4},  // 33
    {-36, 14, 6},  // 34
    {-24, 21, 9},  // 35
    {-34, 15, 5},  // 36
}};

// Expected kind of answer: 1 point, 2 line, 3 polygon.
constexpr std::array<std::uint8_t, kNombreSituations> kGenres = {
    1, 2, 2, 2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 1, 3, 3, 3};

// The lines run after an exact answer: the free points unblocked and given keys.
struct TLignesApresSucces {
  std::array<std::uint8_t, 5> situations;
  std::array<std::string_view, 4> lignes;
};
constexpr TLignesApresSucces kApresSucces[] = {
    {{1, 7, 8, 30},
     {Ansi<"Débloquer I,J">(),
      Ansi<"Cm2 (touche I) sélection de I pour pilotage au clavier">(),
      Ansi<"Cm3 (touche J) sélection de J pour pilotage au clavier">()}},
    {{2, 18, 19, 22, 31},
     {Ansi<"Débloquer I,J,K">(),
      Ansi<"Cm2 (touche I) sélection de I pour pilotage au clavier">(),
      Ansi<"Cm3 (touche J) sélection de J pour pilotage au clavier">(),
      Ansi<"Cm4 (touche K) sélection de K pour pilotage au clavier">()}},
    {{3, 9, 21},
     {Ansi<"Débloquer I">(),
      Ansi<"Objet libre actif au clavier: I">()}},
    {{12, 35},
     {Ansi<"Débloquer Q">(),
      Ansi<"Objet libre actif au clavier: Q">()}},
    {{13},
     {Ansi<"Débloquer I,K">(),
      Ansi<"Cm2 (touche I) sélection de I pour pilotage au clavier">(),
      Ansi<"Cm3 (touche K) sélection de K pour pilotage au clavier">()}},
    {{14},
     {Ansi<"Débloquer A',D'">(),
      Ansi<"Cm2 (touche A) sélection de A' pour pilotage au clavier">(),
      Ansi<"Cm3 (touche D) sélection de D' pour pilotage au clavier">()}},
    {{16, 17},
     {Ansi<"Débloquer P,Q">(),
      Ansi<"Cm2 (touche P) sélection de P pour pilotage au clavier">(),
      Ansi<"Cm3 (touche Q) sélection de Q pour pilotage au clavier">()}},
    {{23, 33},
     {Ansi<"Débloquer P,Q,R">(),
      Ansi<"Cm2 (touche P) sélection de P pour pilotage au clavier">(),
      Ansi<"Cm3 (touche Q) sélection de Q pour pilotage au clavier">(),
      Ansi<"Cm4 (touche R) sélection de R pour pilotage au clavier">()}},
    {{24, 25, 27, 36},
     {Ansi<"Débloquer M">(),
      Ansi<"Objet libre actif au clavier: M">()}},
    {{26},
     {Ansi<"Débloquer M,N">(),
      Ansi<"Cm2 (touche M) sélection de M pour pilotage au clavier">(),
      Ansi<"Cm3 (touche N) sélection de N pour pilotage au clavier">()}},
    {{32},
     {Ansi<"Débloquer R">(),
      Ansi<"Objet libre actif au clavier: R">()}},
};

// The situation's line of its report entry.
constexpr std::array<std::string_view, kNombreSituations> kLignesCompteRendu = {
    Ansi<"de la droite (IJ) et du plan (BCD),">(),  // 1
    Ansi<"des plans (IJK) et (BCD)">(),  // 2
    Ansi<"des plans (BAI) et (BCD)">(),  // 3
    Ansi<"des plans (ASI) et (ABC)">(),  // 4
    Ansi<"des plans (ECB) et (ACF)">(),  // 5
    Ansi<"des plans (SAB) et (SDC)">(),  // 6
    Ansi<"de la droite (IJ) et du plan (BCD),">(),  // 7
    Ansi<"de la droite (IJ) et du plan (BCD),">(),  // 8
    Ansi<"de la droite (AI) et du plan (EFG),">(),  // 9
    Ansi<"des plans (SAB) et (SDC)">(),  // 10
    Ansi<"des plans (HIB) et (ABCD)">(),  // 11
    Ansi<"des plans (PQR) et (ABC)">(),  // 12
    Ansi<"des plans (IJK) et (BCD)">(),  // 13
    Ansi<"des plans P et (ABCD)">(),  // 14
    Ansi<"des plans (ADG) et (BED)">(),  // 15
    Ansi<"de la droite (PQ) et du plan (ABC),">(),  // 16
    Ansi<"de la droite (PQ) et du plan (ABC),">(),  // 17
    Ansi<"des plans (IJK) et (DCGH)">(),  // 18
    Ansi<"de la droite (CG) et du plan (IJK),">(),  // 19
    Ansi<"des plans (EDB) et (DCGH)">(),  // 20
    Ansi<"de la droite (IC) et du plan (BDG),">(),  // 21
    Ansi<"de la droite (SD) et du plan (IJK),">(),  // 22
    Ansi<"des plans (PQR) et (BCD)">(),  // 23
    Ansi<"des plans P et (ACD)">(),  // 24
    Ansi<"des plans P et (SAB)">(),  // 25
    Ansi<"de la droite (MN) et du plan (EFGH),">(),  // 26
    Ansi<"de la droite (FC) et du plan P,">(),  // 27
    Ansi<"de la droite (AG) et du plan (EHB),">(),  // 28
    Ansi<"de la droite (AG) et du plan (DBE),">(),  // 29
    Ansi<"des plans (AID) et (ABJ)">(),  // 30
    Ansi<"des plans (IJK) et (EFG)">(),  // 31
    Ansi<"des plans (PQR) et (BCD)">(),  // 32
    Ansi<"de la droite (SD) et du plan (PQR),">(),  // 33
    Ansi<"du cube par le plan (HIB),">(),  // 34
    Ansi<"du tétraèdre par le plan (PQR),">(),  // 35
    Ansi<"de la pyramide par le plan P,">(),  // 36
};

// The rules pages, line by line: situation, row, text.
constexpr TLigneDeSituation kRegles[] = {
    {1, 1, Ansi<" I et J sont des points libres sur des arêtes du tétraèdre.">()},
    {1, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {1, 4, Ansi<" L'objet X demandé doit être l'intersection de la droite (IJ)">()},
    {1, 5, Ansi<"et du plan (BCD) quelles que soient les positions de I et de J,">()},
    {1, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {1, 8, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {2, 1, Ansi<" I, J et K sont des points libres sur des arêtes du tétraèdre.">()},
    {2, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {2, 4, Ansi<" L'objet X demandé doit être l'intersection des plans (BCD)">()},
    {2, 5, Ansi<"et (IJK) quelles que soient les positions de I, J et K,">()},
    {2, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {3, 1, Ansi<" I est un point libre sur une face du tétraèdre.">()},
    {3, 2, Ansi<" Il est provisoirement bloqué.">()},
    {3, 4, Ansi<" L'objet X demandé doit être l'intersection des plans (BCD)">()},
    {3, 5, Ansi<"et (BAI) quelle que soit la position de I,">()},
    {3, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {4, 1, Ansi<" I est un point libre sur une face de la pyramide.">()},
    {4, 2, Ansi<" Il est provisoirement bloqué.">()},
    {4, 4, Ansi<" L'objet X demandé doit être l'intersection des plans (ABC)">()},
    {4, 5, Ansi<"et (ASI) quelle que soit la position de I,">()},
    {4, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {5, 1.5, Ansi<" Tout est fixe dans cette figure.">()},
    {5, 3, Ansi<" L'intersection des plans (ECB) et (ACF) est une droite fixe.">()},
    {5, 4.5, Ansi<" Si vous la créez à l'aide de points libres, il faudra qu'elle">()},
    {5, 5.5, Ansi<"soit l'intersection de ces deux plans quelles que soient les">()},
    {5, 6.5, Ansi<"positions de ces points.">()},
    {6, 1.5, Ansi<" Tout est fixe dans cette figure.">()},
    {6, 3, Ansi<" L'intersection des plans (SAB) et (SDC) est une droite fixe.">()},
    {6, 4.5, Ansi<" Si vous la créez à l'aide de points libres, il faudra qu'elle">()},
    {6, 5.5, Ansi<"soit l'intersection de ces deux plans quelles que soient les">()},
    {6, 6.5, Ansi<"positions de ces points.">()},
    {7, 1, Ansi<" I et J sont des points libres l'un sur une arête, l'autre sur">()},
    {7, 2, Ansi<"une face du tétraèdre.">()},
    {7, 3, Ansi<" Ils sont provisoirement bloqués.">()},
    {7, 5, Ansi<" L'objet X demandé doit être l'intersection de la droite (IJ)">()},
    {7, 6, Ansi<"et du plan (BCD) quelles que soient les positions de I et de J,">()},
    {7, 7, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {7, 9, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {8, 1, Ansi<" I et J sont des points libres sur des faces du tétraèdre.">()},
    {8, 3, Ansi<" Ils sont provisoirement bloqués.">()},
    {8, 5, Ansi<" L'objet X demandé doit être l'intersection de la droite (IJ)">()},
    {8, 6, Ansi<"et du plan (BCD) quelles que soient les positions de I et de J,">()},
    {8, 7, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {8, 9, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {9, 1, Ansi<" I est un point libre sur une arête du cube.">()},
    {9, 3, Ansi<" Il est provisoirement bloqué.">()},
    {9, 5, Ansi<" L'objet X demandé doit être l'intersection de la droite (AI)">()},
    {9, 6, Ansi<"et du plan (EFG) quelle que soit la position de I,">()},
    {9, 7, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {9, 9, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {10, 1.5, Ansi<" Tout est fixe dans cette figure.">()},
    {10, 3, Ansi<" L'intersection des plans (SAB) et (SDC) est une droite fixe.">()},
    {10, 4.5, Ansi<" Si vous la créez à l'aide de points libres, il faudra qu'elle">()},
    {10, 5.5, Ansi<"soit l'intersection de ces deux plans quelles que soient les">()},
    {10, 6.5, Ansi<"positions de ces points.">()},
    {11, 1.5, Ansi<" Tout est fixe dans cette figure.">()},
    {11, 3, Ansi<" L'intersection des plans (HIB) et (ABCD) est une droite fixe.">()},
    {11, 4.5, Ansi<" Si vous la créez à l'aide de points libres, il faudra qu'elle">()},
    {11, 5.5, Ansi<"soit l'intersection de ces deux plans quelles que soient les">()},
    {11, 6.5, Ansi<"positions de ces points.">()},
    {12, 1, Ansi<" Q est un point libre sur une face du tétraèdre.">()},
    {12, 2, Ansi<" Il est provisoirement bloqué.">()},
    {12, 4, Ansi<" L'objet X demandé doit être l'intersection des plans (PQR)">()},
    {12, 5, Ansi<"et (ABC) quelle que soit la position de Q,">()},
    {12, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {13, 1, Ansi<" I et K sont des points libres sur des arêtes du tétraèdre.">()},
    {13, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {13, 4, Ansi<" L'objet X demandé doit être l'intersection des plans">()},
    {13, 5, Ansi<"(IJK) et (BCD) quelles que soient les positions de I et de K,">()},
    {13, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {14, 1, Ansi<" A' et D' sont des points libres sur des arêtes du prisme.">()},
    {14, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {14, 4, Ansi<" L'objet X demandé doit être l'intersection des plans">()},
    {14, 5, Ansi<"P et (ABCD) quelles que soient les positions de A' et de D',">()},
    {14, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {15, 1.5, Ansi<" Tout est fixe dans cette figure.">()},
    {15, 3, Ansi<" L'intersection des plans (ADG) et (BED) est une droite fixe.">()},
    {15, 4.5, Ansi<" Si vous la créez à l'aide de points libres, il faudra qu'elle">()},
    {15, 5.5, Ansi<"soit l'intersection de ces deux plans quelles que soient les">()},
    {15, 6.5, Ansi<"positions de ces points.">()},
    {16, 1, Ansi<" P et Q sont des points libres sur une arête et une face du prisme.">()},
    {16, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {16, 4, Ansi<" L'objet X demandé doit être l'intersection de la droite">()},
    {16, 5, Ansi<"(PQ) et du plan (ABC) quelles que soient les positions de P et de Q,">()},
    {16, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {16, 9, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {17, 1, Ansi<" P et Q sont des points libres sur des faces du prisme.">()},
    {17, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {17, 4, Ansi<" L'objet X demandé doit être l'intersection de la droite">()},
    {17, 5, Ansi<"(PQ) et du plan (ABC) quelles que soient les positions de P et de Q,">()},
    {17, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {17, 9, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {18, 1, Ansi<" I, J et K sont des points libres sur des arêtes du cube.">()},
    {18, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {18, 4, Ansi<" L'objet X demandé doit être l'intersection des plans (IJK)">()},
    {18, 5, Ansi<"et (DCGH) quelles que soient les positions de I, J et K,">()},
    {18, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {19, 1, Ansi<" I, J et K sont des points libres sur des arêtes du cube.">()},
    {19, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {19, 4, Ansi<" L'objet X demandé doit être l'intersection du plan (IJK) et de">()},
    {19, 5, Ansi<"la droite (CG) quelles que soient les positions de I, J et K,">()},
    {19, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {20, 1.5, Ansi<" Tout est fixe dans cette figure.">()},
    {20, 3, Ansi<" L'intersection des plans (EDB) et (DCGH) est une droite fixe.">()},
    {20, 4.5, Ansi<" Si vous la créez à l'aide de points libres, il faudra qu'elle">()},
    {20, 5.5, Ansi<"soit l'intersection de ces deux plans quelles que soient les">()},
    {20, 6.5, Ansi<"positions de ces points.">()},
    {21, 1, Ansi<" I est un point libre sur une arête du cube.">()},
    {21, 3, Ansi<" Il est provisoirement bloqué.">()},
    {21, 5, Ansi<" L'objet X demandé doit être l'intersection de la droite (IC)">()},
    {21, 6, Ansi<"et du plan (BDG) quelle que soit la position de I.">()},
    {21, 8, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {22, 1, Ansi<" I, J et K sont des points libres sur des arêtes de la pyramide.">()},
    {22, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {22, 4, Ansi<" L'objet X demandé doit être l'intersection de la droite (SD)">()},
    {22, 5, Ansi<"et du plan (IJK) quelles que soient les positions de I, J et K,">()},
    {22, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {22, 8, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {23, 1, Ansi<" P, Q et R sont des points libres sur des faces du tétraèdre.">()},
    {23, 3, Ansi<" Ils sont provisoirement bloqués.">()},
    {23, 5, Ansi<" L'objet X demandé doit être l'intersection des plans (PQR) et">()},
    {23, 6, Ansi<"(BCD) quelles que soient les positions de P, Q et de R,">()},
    {23, 7, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {24, 1, Ansi<" M est un point libre sur l'arête [BC] du tétraèdre.">()},
    {24, 2, Ansi<" Il est provisoirement bloqué.">()},
    {24, 4, Ansi<" L'objet X demandé doit être l'intersection des plans P">()},
    {24, 5, Ansi<"et (ACD) quelle que soit la position de M.">()},
    {25, 1, Ansi<" M est un point libre sur l'arête [SC] de la pyramide.">()},
    {25, 2, Ansi<" Il est provisoirement bloqué.">()},
    {25, 4, Ansi<" L'objet X demandé doit être l'intersection des plans P">()},
    {25, 5, Ansi<"et (SAB) quelle que soit la position de M.">()},
    {26, 1, Ansi<" M et N sont deux points libres, M sur une arête et N sur ">()},
    {26, 2, Ansi<"une face du cube. Ils sont provisoirement bloqués.">()},
    {26, 5, Ansi<" L'objet X demandé doit être l'intersection de la droite (MN)">()},
    {26, 6, Ansi<"et du plan (EFGH) quelles que soient les positions de M et N,">()},
    {26, 7, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {26, 9, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {27, 1, Ansi<" M est un point libre sur l'arête [AE] du prisme.">()},
    {27, 2, Ansi<" Il est provisoirement bloqué.">()},
    {27, 4, Ansi<" L'objet X demandé doit être l'intersection de la droite">()},
    {27, 5, Ansi<"(FC) et du plan P quelle que soit la position de M.">()},
    {27, 6.5, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {28, 1, Ansi<" Tout est fixe dans cette figure.">()},
    {28, 3, Ansi<" L'intersection de la droite (AG) et du plan (EHB) est un point fixe.">()},
    {28, 6, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {29, 1, Ansi<" Tout est fixe dans cette figure.">()},
    {29, 3, Ansi<" L'intersection de la droite (AG) et du plan (DBE) est un point fixe.">()},
    {29, 6, Ansi<" Un point libre, même correctement positionné, ne sera pas accepté.">()},
    {30, 1, Ansi<" I et J sont des points libres sur des faces du tétraèdre.">()},
    {30, 3, Ansi<" Ils sont provisoirement bloqués.">()},
    {30, 5, Ansi<" L'objet X demandé doit être l'intersection des plans (AID) et">()},
    {30, 6, Ansi<"(ABJ) quelles que soient les positions de I et de J,">()},
    {30, 7, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {31, 1, Ansi<" I, J et K sont des points libres sur des arêtes du cube.">()},
    {31, 2, Ansi<" Ils sont provisoirement bloqués.">()},
    {31, 4, Ansi<" L'objet X demandé doit être l'intersection des plans (IJK)">()},
    {31, 5, Ansi<"et (EFG) quelles que soient les positions de I, J et K,">()},
    {31, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {32, 1, Ansi<" R est un point libre sur une face du tétraèdre.">()},
    {32, 2, Ansi<" Il est provisoirement bloqué.">()},
    {32, 4, Ansi<" L'objet X demandé doit être l'intersection des plans (PQR)">()},
    {32, 5, Ansi<"et (BCD) quelle que soit la position de R,">()},
    {32, 6, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {33, 1, Ansi<" P, Q et R sont des points libres sur des droites.">()},
    {33, 3, Ansi<" Ils sont provisoirement bloqués.">()},
    {33, 5, Ansi<" L'objet X demandé doit être l'intersection de la droite (SD) et">()},
    {33, 6, Ansi<"du plan (PQR) quelles que soient les positions de P, Q et de R,">()},
    {33, 7, Ansi<"et ne doit pas exister quand cette intersection n'existe pas.">()},
    {33, 11, Ansi<" Si vous utilisez des variables auxiliaires, le résultat ne doit">()},
    {33, 12, Ansi<"pas en dépendre.">()},
    {34, 1, Ansi<" Tout est fixe dans cette figure.">()},
    {34, 3, Ansi<" La section du cube par le plan (HIB) est un polygone fixe.">()},
    {35, 1, Ansi<" Q est un point libre sur une face du tétraèdre.">()},
    {35, 2, Ansi<" Il est provisoirement bloqué.">()},
    {35, 4, Ansi<" L'objet X demandé doit être la section du tétraèdre par le plan">()},
    {35, 5, Ansi<"(PQR) quelle que soit la position de Q.">()},
    {36, 1, Ansi<" M est un point libre sur une arête de la pyramide.">()},
    {36, 2, Ansi<" Il est provisoirement bloqué.">()},
    {36, 4, Ansi<" L'objet X demandé doit être la section de la pyramide par le">()},
    {36, 5, Ansi<"plan P quelle que soit la position de M.">()},
};
// The row of the closing block of each rules page; 0: none.
constexpr std::array<common::Reel6, kNombreSituations> kRangBlocVariables = {
    10, 8, 8, 8, 8, 8, 11, 11, 11, 8, 8, 8, 8, 8, 8, 11, 11, 8,
    8,  8, 10, 10, 9, 8, 8, 11, 8, 8, 8, 9, 8, 8, 0, 5, 7, 7};

// The help pages, line by line: situation, row, text, colour, and the heading's colour and
// type where a line is a styled heading.
constexpr TLigneDeSituation kAides[] = {
    {1, 0, Ansi<" La droite (IJ) est dans le plan (ABC) et dans ce plan, il est facile">()},
    {1, 1, Ansi<"de trouver un point commun à (IJ) et à (BCD).">()},
    {2, 0, Ansi<" On peut créer un point commun aux deux plans en utilisant, par exemple,">()},
    {2, 1, Ansi<"dans le plan (ABC), l'intersection de (IJ) et (BC) (cf situation 1).">()},
    {3, 0, Ansi<" On peut créer un point commun aux deux plans en utilisant, par exemple,">()},
    {3, 1, Ansi<"dans le plan (ACD), l'intersection de (AI) et (CD).">()},
    {4, 0, Ansi<" On peut créer un point commun aux deux plans en utilisant, par exemple,">()},
    {4, 1, Ansi<"dans le plan (SCD), l'intersection de (SI) et (CD).">()},
    {5, 0, Ansi<" On peut créer un point commun aux deux plans en utilisant, par exemple,">()},
    {5, 1, Ansi<"dans le plan (ABFE), l'intersection de (AF) et (BE).">()},
    {6, 0, Ansi<" On peut créer un point commun aux deux plans en utilisant, par exemple,">()},
    {6, 1, Ansi<"dans le plan (ABCD), l'intersection de (AB) et (CD).">()},
    {7, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {7, 1, Ansi<" Chercher X dans un plan contenant (IJ), (ABJ) par exemple, en">()},
    {7, 2, Ansi<"commençant par chercher l'intersection de ce plan avec (BCD).">()},
    {8, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {8, 1, Ansi<" Chercher X dans un plan contenant (IJ), (AIJ) par exemple, en">()},
    {8, 2, Ansi<"commençant par chercher l'intersection de ce plan avec (BCD).">()},
    {9, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {9, 1, Ansi<" Chercher X dans un plan contenant (AI), (ACGE) par exemple, en">()},
    {9, 2, Ansi<"commençant par chercher l'intersection de ce plan avec (EFG).">()},
    {10, 0, Ansi<" On peut utiliser le \"théorème du toit\",">()},
    {10, 1, Ansi<"(consultez si nécessaire la liste des théorèmes).">()},
    {11, 0, Ansi<" (ABCD)//(EFGH) et on peut utiliser le théorème: \"deux plans">()},
    {11, 1.5, Ansi<"parallèles sont coupés par un troisième plan selon des droites">()},
    {11, 3, Ansi<"parallèles\".">()},
    {12, 0, Ansi<" On peut utiliser le \"théorème du toit\" :">()},
    {12, 1, Ansi<"(consultez si nécessaire la liste des théorèmes).">()},
    {12, 2, Ansi<"(PR)//(AC) et Q est un point commun à (ABC) et (PQR).">()},
    {13, 0, Ansi<" On peut utiliser le \"théorème du toit\"">()},
    {13, 1, Ansi<"(consultez si nécessaire la liste des théorèmes).">()},
    {13, 2.5, Ansi<" Dans le plan (ACD) le point commun aux droites (JK) et (CD)">()},
    {13, 3.5, Ansi<"peut servir.">()},
    {14, 0, Ansi<" On peut utiliser le \"théorème du toit\"">()},
    {14, 1, Ansi<"(consultez si nécessaire la liste des théorèmes).">()},
    {14, 2.5, Ansi<"et le théorème :">(), 10, 4, 4},
    {14, 3.5, Ansi<" Si un plan est parallèle à une droite, il contient des droites">(), 10},
    {14, 4.5, Ansi<"parallèles à cette droite.">(), 10},
    {14, 6, Ansi<" Dans le plan (ADEH) le point commun aux droites (AD) et (A'D')">()},
    {14, 7, Ansi<"peut être utile.">()},
    {15, 0, Ansi<" Comme (AD)//(FG) le plan (ADG) contient le point F.">()},
    {15, 1, Ansi<" Dans la face ABFE, les droites (AF) et (EB) se coupent en un point">()},
    {15, 2, Ansi<"qui peut être utile.">()},
    {16, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {16, 1, Ansi<" Chercher X dans un plan contenant (PQ), (APQ) par exemple en cherchant">()},
    {16, 2, Ansi<"l'intersection des plans (APQ) et (ABC).">()},
    {16, 3.5, Ansi<" On peut utiliser le projeté orthogonal de Q sur une droite ou un plan.">()},
    {17, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {17, 1, Ansi<" Chercher X dans un plan contenant (PQ).">()},
    {17, 2, Ansi<" On peut utiliser les projetés orthogonaux de P et Q sur le plan (ABC)">()},
    {18, 0, Ansi<" Vous pouvez créer des points communs aux deux plans dans les">()},
    {18, 1, Ansi<"plans ABCD et ADHE par exemple.">()},
    {19, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {19, 1, Ansi<" Chercher X dans un plan contenant (CG), (DCGH) par exemple, ou (ACGE)...">()},
    {19, 2, Ansi<"en cherchant l'intersection du plan choisi avec (IJK).">()},
    {20, 0, Ansi<" On peut utiliser le \"théorème du toit\"">()},
    {20, 1, Ansi<"(consultez si nécessaire la liste des théorèmes).">()},
    {20, 2, Ansi<" Les droites parallèles qui peuvent servir ici sont (EB) et (HC).">()},
    {21, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {21, 1, Ansi<" Chercher X dans un plan contenant (IC), (IGC) par exemple,">()},
    {21, 2, Ansi<"en cherchant l'intersection du plan choisi avec (BDG).">()},
    {21, 3, Ansi<" Le point commun à (AC) et (BD) peut servir.">()},
    {22, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {22, 1, Ansi<"Chercher X dans un plan contenant (SD), (SAD) ou (SBC) ou (SCD)... en">()},
    {22, 2, Ansi<"cherchant l'intersection du plan choisi avec (IJK). Pour cela">()},
    {22, 3, Ansi<"l'intersection des plans (IJK) et (ABCD) peut être utile.">()},
    {22, 4.5, Ansi<" Si vous avez traité la situation n°2, revoyez-la (compte rendu).">()},
    {22, 6, Ansi<" Si vous n'avez pas traité la situation n°2 et que vous êtes">()},
    {22, 7, Ansi<"en panne, quittez la situation 22, traitez la 2 et revenez">()},
    {22, 8, Ansi<"ensuite à la situation 22.">()},
    {23, 0, Ansi<" Vous pouvez créer des points utiles sur les droites (PQ) et (PR)">()},
    {23, 1, Ansi<"par exemple (ou (QR)).">()},
    {23, 2.5, Ansi<" Si vous avez traité la situation n°8 revoyez-la (compte rendu).">()},
    {23, 4, Ansi<" Si vous n'avez pas traité la situation n°8 et que vous êtes">()},
    {23, 5, Ansi<"en panne, quittez la situation 23, traitez la 8 et revenez">()},
    {23, 6, Ansi<"ensuite à la situation 23.">()},
    {24, 0, Ansi<" Vous pouvez utiliser l'intersection de P avec (ABC). Pour la créer,">()},
    {24, 1, Ansi<"pensez que P passe par M et que P est parallèle aux droites (AB) et (CD).">()},
    {25, 0, Ansi<" Pour chercher un point commun aux deux plans P et (SAB), vous pouvez">()},
    {25, 1, Ansi<"utiliser l'intersection de P avec (SBC). Pour la créer, utilisez le">()},
    {25, 2, Ansi<"théorème du toit (consultez si nécessaire la liste des théorèmes).">()},
    {25, 3.5, Ansi<" Trouver un deuxième point commun à P et (SAB) est facile...">()},
    {26, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {26, 1, Ansi<" Chercher X dans un plan contenant (MN). Il y a plusieurs choix possibles:">()},
    {26, 2, Ansi<"un plan perpendiculaire à EFGH, ou (MNE) ou (MNH) ou (NAD)...">()},
    {26, 3, Ansi<" Conseil : utilisez plusieurs méthodes et comparez.">()},
    {27, 0, Ansi<" On peut commencer par chercher l'intersection de P avec la ">()},
    {27, 1, Ansi<"face (ADFE), puis avec la face (DCF), ou...faire la même chose">()},
    {27, 2, Ansi<"avec les faces (ABE) puis (BCFE).">()},
    {27, 3, Ansi<" Il y a d'autres solutions. Essayez-en plusieurs.">()},
    {28, 0, Ansi<" Remarquez que [AG] est une diagonale du cube.">()},
    {29, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {29, 1, Ansi<" Chercher X dans un plan contenant (AG), (AEGC) par exemple, en">()},
    {29, 2, Ansi<"créant l'intersection de ce plan avec (DBE).">()},
    {30, 0, Ansi<" On peut chercher un point commun aux deux plans dans la face (BCD), par">()},
    {30, 1, Ansi<"exemple, en créant les intersections des plans (AID) et (ABJ) avec (BCD).">()},
    {31, 0, Ansi<" On peut utiliser le théorème:">()},
    {31, 1, Ansi<" \"Deux plans parallèles sont coupés par un troisième plan selon des">()},
    {31, 2, Ansi<"droites parallèles\" en l'appliquant aux plans (ABCD) et (EFGH)">()},
    {31, 3, Ansi<"coupés par (IJK). Il faut trouver un point commun.">()},
    {31, 4, Ansi<" On peut chercher l'intersection de (IK) ou de (JK) avec le plan,">()},
    {31, 5, Ansi<"(EFG) en utilisant un plan auxiliaire perpendiculaire à (EFG).">()},
    {32, 0, Ansi<" Comme (PQ) est parallèle à (BC), on peut utiliser le \"théorème du toit\"">()},
    {32, 1, Ansi<"(cf théorèmes utiles).">()},
    {32, 2, Ansi<" On peut créer un point commun aux plans (PQR) et (BCD) dans le plan (ACD).">()},
    {33, 0, Ansi<" On peut utiliser la méthode dite du plan auxiliaire:">()},
    {33, 1, Ansi<" Chercher X dans un plan contenant (SD), par exemple (SCD) ou (SAD) ou ...,">()},
    {33, 2, Ansi<"en créant l'intersection du plan choisi avec (PQR). Pour cela,">()},
    {33, 3, Ansi<"l'intersection des plans (PQR) et (ABCD) peut être utile.">()},
    {33, 4.5, Ansi<" Si vous avez traité la situation n°2, revoyez-la (compte rendu).">()},
    {33, 6, Ansi<" Si vous n'avez pas traité la situation n°2 et que vous êtes">()},
    {33, 7, Ansi<"en panne, quittez la situation 33, traitez la 2 et revenez">()},
    {33, 8, Ansi<"ensuite à la situation 33.">()},
    {34, 0, Ansi<" La section d'un cube par un plan est généralement un polygone.">()},
    {34, 1, Ansi<" Il faut créer l'intersection du plan (HIB) avec les faces du cube.">()},
    {34, 2, Ansi<"On en a déjà deux: [HI] et [IB].">()},
    {34, 3.5, Ansi<" Si vous avez traité la situation n°11, revoyez-la (compte rendu).">()},
    {34, 5, Ansi<" Si vous n'avez pas traité la situation n°11 et que vous êtes">()},
    {34, 6, Ansi<"en panne, quittez la situation 34, traitez la 11 et revenez">()},
    {34, 7, Ansi<"ensuite à la situation 34.">()},
    {35, 0, Ansi<" La section d'un tétraèdre par un plan est généralement un polygone. Il">()},
    {35, 1, Ansi<"faut créer l'intersection du plan (PQR) avec les faces du tétraèdre.">()},
    {35, 2.5, Ansi<" Si vous avez traité la situation n°12, revoyez-la (compte rendu).">()},
    {35, 4, Ansi<" Si vous n'avez pas traité la situation n°12 et que vous êtes">()},
    {35, 5, Ansi<"en panne, quittez la situation 35, traitez la 12 et revenez">()},
    {35, 6, Ansi<"ensuite à la situation 35.">()},
    {36, 0, Ansi<" La section d'une pyramide par un plan est généralement un polygone. Il">()},
    {36, 1, Ansi<"faut créer l'intersection du plan P avec les faces de la pyramide.">()},
    {36, 2.5, Ansi<" Si vous avez traité la situation n°25, revoyez-la (compte rendu).">()},
    {36, 4, Ansi<" Si vous n'avez pas traité la situation n°25 et que vous êtes">()},
    {36, 5, Ansi<"en panne, quittez la situation 36, traitez la 25 et revenez">()},
    {36, 6, Ansi<"ensuite à la situation 36.">()},
};

// The solid blocks of the thumbnails.
constexpr std::string_view kBloc1[] = {
    Ansi<"A point de coordonnées (0,0,3) dans le repère Rxyz">(),
    Ansi<"Dessin de A: ciel foncé">(),
    Ansi<"B point de coordonnées (0,-3,0) dans le repère Rxyz">(),
    Ansi<"Dessin de B: ciel foncé, nom au-dessous, nom à gauche">(),
    Ansi<"C point de coordonnées (3,0,0) dans le repère Rxyz">(),
    Ansi<"Dessin de C: ciel foncé">(),
    Ansi<"D point de coordonnées (0,2,0) dans le repère Rxyz">(),
    Ansi<"Dessin de D: ciel foncé">(),
    Ansi<"Tr polyèdre convexe de sommets ABCD">(),
    Ansi<"Dessin de Tr: ciel foncé, opaque">(),
};
constexpr std::string_view kBloc2[] = {
    Ansi<"Poxy plan d'équation Z=0 dans le repère Rxyz">(),
    Ansi<"B point libre dans le plan Poxy">(),
    Ansi<"Objet libre B, paramètres: 1.43135618786, -3.2184146249">(),
    Ansi<"Dessin de B: ciel foncé, nom au-dessous, nom à gauche">(),
    Ansi<"C point libre dans le plan Poxy">(),
    Ansi<"Objet libre C, paramètres: 3.59061208024, 0.95534487302">(),
    Ansi<"Dessin de C: ciel foncé">(),
    Ansi<"D point libre dans le plan Poxy">(),
    Ansi<"Objet libre D, paramètres: 1.35548256392, 1.48886238041">(),
    Ansi<"Dessin de D: ciel foncé, nom à droite">(),
    Ansi<"A point libre sur la droite oz">(),
    Ansi<"Objet libre A, paramètre: 2.67456227346">(),
    Ansi<"Dessin de A: ciel foncé, nom au-dessus, nom à droite">(),
    Ansi<"Tr polyèdre convexe de sommets ABCD">(),
    Ansi<"Dessin de Tr: ciel foncé, opaque">(),
};
constexpr std::string_view kBloc3[] = {
    Ansi<"A point de coordonnées (-2,-4,-2) dans le repère Rxyz">(),
    Ansi<"B point de coordonnées (4,1,-2) dans le repère Rxyz">(),
    Ansi<"C point de coordonnées (2,4,-2) dans le repère Rxyz">(),
    Ansi<"D point de coordonnées (-2,3,-2) dans le repère Rxyz">(),
    Ansi<"S point de coordonnées (0,0,4) dans le repère Rxyz">(),
    Ansi<"Dessin de A: ciel foncé">(),
    Ansi<"Dessin de B: ciel foncé, nom à droite">(),
    Ansi<"Dessin de C: ciel foncé">(),
    Ansi<"Dessin de D: ciel foncé">(),
    Ansi<"Dessin de S: ciel foncé, nom à droite">(),
    Ansi<"Py polyèdre convexe de sommets ABCDS">(),
    Ansi<"Dessin de Py: ciel foncé, opaque">(),
};
constexpr std::string_view kBloc4[] = {
    Ansi<"A point de coordonnées (3,-3,3) dans le repère Rxyz">(),
    Ansi<"B point de coordonnées (3,3,3) dans le repère Rxyz">(),
    Ansi<"C point de coordonnées (-3,3,3) dans le repère Rxyz">(),
    Ansi<"D point de coordonnées (-3,-3,3) dans le repère Rxyz">(),
    Ansi<"E point de coordonnées (3,-3,-3) dans le repère Rxyz">(),
    Ansi<"F point de coordonnées (3,3,-3) dans le repère Rxyz">(),
    Ansi<"G point de coordonnées (-3,3,-3) dans le repère Rxyz">(),
    Ansi<"H point de coordonnées (-3,-3,-3) dans le repère Rxyz">(),
    Ansi<"Dessin de A: ciel foncé">(),
    Ansi<"Dessin de B: ciel foncé, nom à droite">(),
    Ansi<"Dessin de C: ciel foncé, nom à droite">(),
    Ansi<"Dessin de D: ciel foncé, nom à gauche">(),
    Ansi<"Dessin de E: ciel foncé, nom à gauche">(),
    Ansi<"Dessin de F: ciel foncé, nom à droite">(),
    Ansi<"Dessin de G: ciel foncé">(),
    Ansi<"Dessin de H: ciel foncé, nom à gauche">(),
    Ansi<"Ca polyèdre convexe de sommets ABCDEFGH">(),
    Ansi<"Dessin de Ca: ciel foncé, opaque">(),
};
constexpr std::string_view kBloc5[] = {
    Ansi<"A point de coordonnées (3,-3,-2) dans le repère Rxyz">(),
    Ansi<"Dessin de A: ciel foncé">(),
    Ansi<"B point de coordonnées (3,4.5,-2) dans le repère Rxyz">(),
    Ansi<"Dessin de B: ciel foncé">(),
    Ansi<"C point de coordonnées (-3,3.6,-2) dans le repère Rxyz">(),
    Ansi<"Dessin de C: ciel foncé">(),
    Ansi<"D image de A par la translation de vecteur vec(B,C)">(),
    Ansi<"Dessin de D: ciel foncé">(),
    Ansi<"S point de coordonnées (0,0,4) dans le repère Rxyz">(),
    Ansi<"Dessin de S: ciel foncé, nom à gauche">(),
    Ansi<"Pyr polyèdre convexe de sommets SABCD">(),
    Ansi<"Dessin de Pyr: ciel foncé, opaque">(),
};
constexpr std::string_view kBloc7[] = {
    Ansi<"A point de coordonnées (-1.5,-3,-3) dans le repère Rxyz">(),
    Ansi<"Dessin de A: ciel foncé, nom à gauche">(),
    Ansi<"B point de coordonnées (-1.5,2,-3) dans le repère Rxyz">(),
    Ansi<"Dessin de B: ciel foncé, nom à droite">(),
    Ansi<"C point de coordonnées (1.5,1,-3) dans le repère Rxyz">(),
    Ansi<"Dessin de C: ciel foncé, nom à droite">(),
    Ansi<"D point de coordonnées (1.5,-2,-3) dans le repère Rxyz">(),
    Ansi<"Dessin de D: ciel foncé, nom à gauche">(),
    Ansi<"vec(v) (0,1,6) (repère Rxyz)">(),
    Ansi<"t translation de vecteur vec(v)">(),
    Ansi<"E image du point A par la transformation t">(),
    Ansi<"Dessin de E: ciel foncé, nom à gauche">(),
    Ansi<"F image du point B par la transformation t">(),
    Ansi<"Dessin de F: ciel foncé, nom à droite">(),
    Ansi<"G image du point C par la transformation t">(),
    Ansi<"Dessin de G: ciel foncé, nom à droite">(),
    Ansi<"H image du point D par la transformation t">(),
    Ansi<"Dessin de H: ciel foncé, nom à gauche">(),
    Ansi<"Pri polyèdre convexe de sommets ABCDEFGH">(),
    Ansi<"Dessin de Pri: ciel foncé, opaque">(),
};
constexpr std::string_view kBloc9[] = {
    Ansi<"A point de coordonnées (-1.5,-3,-3) dans le repère Rxyz">(),
    Ansi<"Dessin de A: ciel foncé, nom à gauche">(),
    Ansi<"B point de coordonnées (-1.5,2,-3) dans le repère Rxyz">(),
    Ansi<"Dessin de B: ciel foncé, nom à droite">(),
    Ansi<"C point de coordonnées (1.5,1,-3) dans le repère Rxyz">(),
    Ansi<"Dessin de C: ciel foncé, nom à droite">(),
    Ansi<"vec(v) (0,0,4) (repère Rxyz)">(),
    Ansi<"t translation de vecteur vec(v)">(),
    Ansi<"D image du point A par la transformation t">(),
    Ansi<"Dessin de D: ciel foncé, nom à gauche, nom au-dessus">(),
    Ansi<"E image du point B par la transformation t">(),
    Ansi<"Dessin de E: ciel foncé, nom à droite, nom au-dessus">(),
    Ansi<"F image du point C par la transformation t">(),
    Ansi<"Dessin de F: ciel foncé, nom à droite">(),
    Ansi<"Pri polyèdre convexe de sommets ABCDEF">(),
    Ansi<"Dessin de Pri: ciel foncé, opaque">(),
};
constexpr std::string_view kBloc10[] = {
    Ansi<"A point de coordonnées (3,-3,-2) dans le repère Rxyz">(),
    Ansi<"Dessin de A: ciel foncé, nom à gauche">(),
    Ansi<"B point de coordonnées (3,3,-2) dans le repère Rxyz">(),
    Ansi<"Dessin de B: ciel foncé, nom à droite">(),
    Ansi<"C point de coordonnées (-3,3,-2) dans le repère Rxyz">(),
    Ansi<"Dessin de C: ciel foncé, nom à droite">(),
    Ansi<"D point de coordonnées (-3,-3,-2) dans le repère Rxyz">(),
    Ansi<"Dessin de D: ciel foncé, nom à droite">(),
    Ansi<"S point de coordonnées (0,0,4) dans le repère Rxyz">(),
    Ansi<"Dessin de S: ciel foncé, nom au-dessus">(),
    Ansi<"Pyr polyèdre convexe de sommets SABCD">(),
    Ansi<"Dessin de Pyr: ciel foncé, opaque">(),
};
constexpr std::string_view kBloc12[] = {
    Ansi<"Paramètres de position de Rxyz: 0.6, 0.5">(),
    Ansi<"A point de coordonnées (-2, 0, -2) dans le repère Rxyz">(),
    Ansi<"Dessin de A: ciel foncé">(),
    Ansi<"B point de coordonnées (2, -1, -2) dans le repère Rxyz">(),
    Ansi<"Dessin de B: ciel foncé, nom au-dessous, nom à droite">(),
    Ansi<"E point de coordonnées (2, 0, 2) dans le repère Rxyz">(),
    Ansi<"Dessin de E: ciel foncé">(),
    Ansi<"D point de coordonnées (2, -2, 1) dans le repère Rxyz">(),
    Ansi<"Dessin de D: ciel foncé, nom au-dessus, nom à droite">(),
    Ansi<"C image de B par la translation transformant A en D">(),
    Ansi<"Dessin de C: ciel foncé, nom à gauche">(),
    Ansi<"F image de E par la translation transformant A en D">(),
    Ansi<"Dessin de F: ciel foncé, nom au-dessus, nom à gauche">(),
    Ansi<"Pri polyèdre convexe de sommets ABECDF">(),
    Ansi<"Dessin de Pri: ciel foncé, opaque">(),
};

// A block: its lines, or those of another block with some lines replaced.
struct TBlocVignette {
  std::span<const std::string_view> lignes;
  std::array<std::pair<std::string_view, std::string_view>, 2> remplacements{};  // (old, new)
};
constexpr std::array<TBlocVignette, 14> kBlocs = {{
    {kBloc1},
    {kBloc2},
    {kBloc3},
    {kBloc4},
    {kBloc5},
    // 6
    {kBloc2,
     {{{Ansi<"Dessin de C: ciel foncé">(),
        Ansi<"Dessin de C: ciel foncé, nom au-dessous, nom à droite">()}}}},
    {kBloc7},
    // 8
    {kBloc4,
     {{{Ansi<"Dessin de A: ciel foncé">(),
        Ansi<"Dessin de A: ciel foncé, nom à gauche">()},
       {Ansi<"Dessin de G: ciel foncé">(),
        Ansi<"Dessin de G: ciel foncé, nom à droite">()}}}},
    {kBloc9},
    {kBloc10},
    // 11
    {kBloc1,
     {{{Ansi<"Dessin de D: ciel foncé">(),
        Ansi<"Dessin de D: Ciel foncé, nom au-dessous, nom à gauche">()}}}},
    {kBloc12},
    // 13
    {kBloc4,
     {{{Ansi<"Dessin de D: ciel foncé, nom à gauche">(),
        Ansi<"Dessin de D: ciel foncé, nom au-dessus, nom à droite">()},
       {Ansi<"Dessin de G: ciel foncé">(),
        Ansi<"Dessin de G: ciel foncé, nom à droite">()}}}},
    // 14
    {kBloc5,
     {{{Ansi<"Dessin de D: ciel foncé">(),
        Ansi<"Dessin de D: ciel foncé, nom à gauche">()}}}},
}};

// The view lines V1 to V8.
constexpr std::array<std::string_view, 8> kVues = {
    Ansi<"Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0">(),
    Ansi<"Rotations de Rxyz: verticale: -24.19328378016 horizontale: 21.55809185616 frontale: 8.9794825274">(),
    Ansi<"Rotations de Rxyz: verticale: -36 horizontale: 14 frontale: 6">(),
    Ansi<"Rotations de Rxyz: verticale: -34.32234311523 horizontale: 15.50357941652 frontale: 5.49424983911">(),
    Ansi<"Rotations de Rxyz: verticale: 1.93025666281 horizontale: 14.00097591584 frontale: -0.38877035572">(),
    Ansi<"Rotations de Rxyz: verticale: -30.40220253664 horizontale: 17.08142302863 frontale: 3.90101349914">(),
    Ansi<"Rotations de Rxyz: verticale: -24 horizontale: 21 frontale: 9">(),
    Ansi<"Rotations de Rxyz: verticale: -15 horizontale: 25 frontale: -2">(),
};

// Each thumbnail: its scale, view and block, then its own objects.
constexpr std::string_view kObjets1[] = {
    Ansi<"I point libre sur le segment [AB]">(),
    Ansi<"Objet libre I, paramètre: 0.2">(),
    Ansi<"Dessin de I: bleu">(),
    Ansi<"J point libre sur le segment [AC]">(),
    Ansi<"Objet libre J, paramètre: 0.7">(),
    Ansi<"Dessin de J: bleu, nom au-dessus, nom à droite">(),
};
constexpr std::string_view kObjets2[] = {
    Ansi<"I point libre sur le segment [AB]">(),
    Ansi<"Objet libre I, paramètre: 0.2">(),
    Ansi<"Dessin de I: bleu">(),
    Ansi<"J point libre sur le segment [AC]">(),
    Ansi<"Objet libre J, paramètre: 0.5">(),
    Ansi<"Dessin de J: bleu, nom à gauche">(),
    Ansi<"K point libre sur le segment [AD]">(),
    Ansi<"Objet libre K, paramètre: 0.7">(),
    Ansi<"Dessin de K: bleu">(),
};
constexpr std::string_view kObjets3[] = {
    Ansi<"I point libre dans le plan ACD">(),
    Ansi<"Objet libre I, paramètres: 0.5, 0.3">(),
    Ansi<"Dessin de I: bleu, nom à gauche">(),
};
constexpr std::string_view kObjets4[] = {
    Ansi<"I point libre dans le plan SCD">(),
    Ansi<"Objet libre I, paramètres: 0.2, 0.2">(),
    Ansi<"Dessin de I: bleu">(),
};
constexpr std::string_view kObjets7[] = {
    Ansi<"I point libre sur le segment [AB]">(),
    Ansi<"Objet libre I, paramètre: 0.2">(),
    Ansi<"Dessin de I: bleu">(),
    Ansi<"J point libre dans le plan CAD">(),
    Ansi<"Objet libre J, paramètres: 0.5, 0.3">(),
    Ansi<"Dessin de J: bleu, nom à gauche">(),
};
constexpr std::string_view kObjets8[] = {
    Ansi<"I point libre dans le plan ABC">(),
    Ansi<"Objet libre I, paramètres: 0.2, 0.2">(),
    Ansi<"Dessin de I: bleu">(),
    Ansi<"J point libre dans le plan ACD">(),
    Ansi<"Objet libre J, paramètres: 0.4, 0.4">(),
    Ansi<"Dessin de J: bleu, nom à droite">(),
};
constexpr std::string_view kObjets9[] = {
    Ansi<"I point libre sur le segment [CG]">(),
    Ansi<"Objet libre I, paramètre: 0.8">(),
    Ansi<"Dessin de I: bleu, nom à droite, nom au-dessous">(),
};
constexpr std::string_view kObjets11[] = {
    Ansi<"I milieu du segment [EF]">(),
    Ansi<"Dessin de I: bleu">(),
};
constexpr std::string_view kObjets12[] = {
    Ansi<"P milieu du segment [AD]">(),
    Ansi<"Dessin de P: bleu">(),
    Ansi<"R milieu du segment [CD]">(),
    Ansi<"Dessin de R: bleu, nom au-dessous">(),
    Ansi<"Q point libre dans le plan ABC">(),
    Ansi<"Objet libre Q, paramètres: 0.2, 0.3">(),
    Ansi<"Dessin de Q: bleu">(),
};
constexpr std::string_view kObjets13[] = {
    Ansi<"I point libre sur le segment [AB]">(),
    Ansi<"Objet libre I, paramètre: 0.5">(),
    Ansi<"Dessin de I: bleu, nom à gauche, nom au-dessus">(),
    Ansi<"D1 droite parallèle à (BC) passant par I">(),
    Ansi<"Dessin de D1: non dessiné">(),
    Ansi<"J point d'intersection des droites (AC) et D1">(),
    Ansi<"Dessin de J: bleu, nom à gauche, nom au-dessous">(),
    Ansi<"segment[IJ]">(),
    Ansi<"Dessin de [IJ]: bleu">(),
    Ansi<"K point libre sur le segment [AD]">(),
    Ansi<"Objet libre K, paramètre: 0.7">(),
    Ansi<"Dessin de K: bleu, nom au-dessus, nom à droite">(),
};
constexpr std::string_view kObjets14[] = {
    Ansi<"A' point libre sur le segment [AE]">(),
    Ansi<"Objet libre A', paramètre: 0.18042116682">(),
    Ansi<"Dessin de A': bleu, nom à gauche, nom au-dessus">(),
    Ansi<"D' point libre sur le segment [DH]">(),
    Ansi<"Objet libre D', paramètre: 0.8378049708">(),
    Ansi<"Dessin de D': bleu, nom au-dessous, nom à droite">(),
};
constexpr std::string_view kObjets16[] = {
    Ansi<"P point libre sur le segment [AD]">(),
    Ansi<"Objet libre P, paramètre: 0.7">(),
    Ansi<"Dessin de P: bleu, nom à gauche">(),
    Ansi<"Q point libre dans le plan BCE">(),
    Ansi<"Objet libre Q, paramètres: 0.5, 0.4">(),
    Ansi<"Dessin de Q: bleu, nom à droite">(),
};
constexpr std::string_view kObjets17[] = {
    Ansi<"P point libre dans le plan BCE">(),
    Ansi<"Objet libre P, paramètres: 0.4, 0.3">(),
    Ansi<"Dessin de P: bleu, nom à droite">(),
    Ansi<"Q point libre dans le plan BAE">(),
    Ansi<"Objet libre Q, paramètres: 0.8, 0.7">(),
    Ansi<"Dessin de Q: bleu, nom à gauche">(),
};
constexpr std::string_view kObjets18[] = {
    Ansi<"I point libre sur le segment [AD]">(),
    Ansi<"Objet libre I, paramètre: 0.4">(),
    Ansi<"Dessin de I: bleu, nom au-dessus, nom à gauche">(),
    Ansi<"J point libre sur le segment [AB]">(),
    Ansi<"Objet libre J, paramètre: 0.7">(),
    Ansi<"Dessin de J: bleu, nom au-dessous">(),
    Ansi<"K point libre sur le segment [AE]">(),
    Ansi<"Objet libre K, paramètre: 0.3">(),
    Ansi<"Dessin de K: bleu, nom à gauche">(),
};
constexpr std::string_view kObjets19[] = {
    Ansi<"I point libre sur le segment [AD]">(),
    Ansi<"Objet libre I, paramètre: 0.4">(),
    Ansi<"Dessin de I: bleu, nom au-dessus, nom à gauche">(),
    Ansi<"J point libre sur le segment [AB]">(),
    Ansi<"Objet libre J, paramètre: 0.7">(),
    Ansi<"Dessin de J: bleu, nom au-dessous">(),
    Ansi<"K point libre sur le segment [AE]">(),
    Ansi<"Objet libre K, paramètre: 0.3">(),
    Ansi<"Dessin de K: bleu, nom à gauche">(),
};
constexpr std::string_view kObjets21[] = {
    Ansi<"I point libre sur le segment [AE]">(),
    Ansi<"Objet libre I, paramètre: 0.6">(),
    Ansi<"Dessin de I: bleu, nom à gauche">(),
};
constexpr std::string_view kObjets22[] = {
    Ansi<"I point libre sur le segment [SA]">(),
    Ansi<"Objet libre I, paramètre: 0.5">(),
    Ansi<"Dessin de I: bleu, nom à gauche">(),
    Ansi<"J point libre sur le segment [SB]">(),
    Ansi<"Objet libre J, paramètre: 0.6">(),
    Ansi<"Dessin de J: bleu, nom à droite">(),
    Ansi<"K point libre sur le segment [SC]">(),
    Ansi<"Objet libre K, paramètre: 0.5">(),
    Ansi<"Dessin de K: bleu, nom à droite">(),
};
constexpr std::string_view kObjets23[] = {
    Ansi<"P1 polygone convexe de sommets ABC">(),
    Ansi<"Dessin de P1: non dessiné">(),
    Ansi<"P point libre dans le polygone P1">(),
    Ansi<"Objet libre P, paramètres: 0.12, 0.43">(),
    Ansi<"Dessin de P: bleu">(),
    Ansi<"P2 polygone convexe de sommets ACD">(),
    Ansi<"Dessin de P2: non dessiné">(),
    Ansi<"Q point libre dans le polygone P2">(),
    Ansi<"Objet libre Q, paramètres: 0.3, 0.4">(),
    Ansi<"Dessin de Q: bleu">(),
    Ansi<"P3 polygone convexe de sommets ABD">(),
    Ansi<"Dessin de P3: non dessiné">(),
    Ansi<"R point libre dans le polygone P3">(),
    Ansi<"Objet libre R, paramètres: 0.1, 0.2">(),
    Ansi<"Dessin de R: bleu, nom à droite">(),
};
constexpr std::string_view kObjets24[] = {
    Ansi<"M point libre sur le segment [BC]">(),
    Ansi<"Objet libre M, paramètre: 0.5">(),
    Ansi<"Dessin de M: bleu, nom à gauche">(),
};
constexpr std::string_view kObjets25[] = {
    Ansi<"M point libre sur le segment [SC]">(),
    Ansi<"Objet libre M, paramètre: 0.8">(),
    Ansi<"Dessin de M: bleu, nom à droite">(),
    Ansi<"m point libre sur la droite (AB)">(),
    Ansi<"Objet libre m, paramètre: 1.8">(),
    Ansi<"Dessin de m: non dessiné">(),
    Ansi<"d droite parallèle à (BC) passant par m">(),
    Ansi<"Dessin de d: bleu">(),
};
constexpr std::string_view kObjets26[] = {
    Ansi<"M point libre sur le segment [AD]">(),
    Ansi<"Objet libre M, paramètre: 0.4">(),
    Ansi<"Dessin de M: bleu, nom à gauche">(),
    Ansi<"N point libre dans le plan BCF">(),
    Ansi<"Objet libre N, paramètres: 0.4, 0.4">(),
    Ansi<"Dessin de N: bleu, nom à droite">(),
};
constexpr std::string_view kObjets27[] = {
    Ansi<"M point libre sur la droite (AE)">(),
    Ansi<"Objet libre M, paramètre: 0.4">(),
    Ansi<"Dessin de M: bleu, nom à droite, nom au-dessus">(),
    Ansi<"a point libre dans le plan ABC">(),
    Ansi<"Objet libre a, paramètres: -0.53991729887, 1.57273706984">(),
    Ansi<"Dessin de a: non dessiné">(),
    Ansi<"b point libre dans le plan ABC">(),
    Ansi<"Objet libre b, paramètres: 0.66747250807, -0.91136237759">(),
    Ansi<"Dessin de b: non dessiné">(),
    Ansi<"d droite (ab)">(),
    Ansi<"Dessin de d: bleu">(),
};
constexpr std::string_view kObjets30[] = {
    Ansi<"I point libre dans le plan ABC">(),
    Ansi<"Objet libre I, paramètres: 0.2, 0.1">(),
    Ansi<"Dessin de I: bleu, nom à gauche">(),
    Ansi<"J point libre dans le plan ACD">(),
    Ansi<"Objet libre J, paramètres: 0.3, 0.3">(),
    Ansi<"Dessin de J: bleu, nom à droite">(),
};
constexpr std::string_view kObjets31[] = {
    Ansi<"I point libre sur le segment [AD]">(),
    Ansi<"Objet libre I, paramètre: 0.4">(),
    Ansi<"Dessin de I: bleu, nom au-dessus">(),
    Ansi<"J point libre sur le segment [AB]">(),
    Ansi<"Objet libre J, paramètre: 0.7">(),
    Ansi<"Dessin de J: bleu, nom au-dessous">(),
    Ansi<"K point libre sur le segment [CG]">(),
    Ansi<"Objet libre K, paramètre: 0.8">(),
    Ansi<"Dessin de K: bleu, nom à droite, nom au-dessus">(),
};
constexpr std::string_view kObjets32[] = {
    Ansi<"P milieu du segment [AB]">(),
    Ansi<"Dessin de P: bleu">(),
    Ansi<"Q milieu du segment [AC]">(),
    Ansi<"Dessin de Q: bleu, nom au-dessous">(),
    Ansi<"R point libre dans le plan ACD">(),
    Ansi<"Objet libre R, paramètres: 0.3, 0.5">(),
    Ansi<"Dessin de R: bleu">(),
};
constexpr std::string_view kObjets33[] = {
    Ansi<"P point libre sur la droite (AB)">(),
    Ansi<"Objet libre P, paramètre: 0.3">(),
    Ansi<"Dessin de P: bleu, nom au-dessous">(),
    Ansi<"Q point libre sur la droite (BS)">(),
    Ansi<"Objet libre Q, paramètre: 0.2">(),
    Ansi<"Dessin de Q: bleu, nom à droite">(),
    Ansi<"R point libre sur la droite (SC)">(),
    Ansi<"Objet libre R, paramètre: 0.5">(),
    Ansi<"Dessin de R: bleu, nom à droite">(),
};
constexpr std::string_view kObjets34[] = {
    Ansi<"I milieu du segment [EF]">(),
    Ansi<"Dessin de I: bleu">(),
};
constexpr std::string_view kObjets35[] = {
    Ansi<"P milieu du segment [AD]">(),
    Ansi<"Dessin de P: bleu">(),
    Ansi<"R milieu du segment [CD]">(),
    Ansi<"Dessin de R: bleu, nom au-dessous">(),
    Ansi<"Q point libre dans le plan ABC">(),
    Ansi<"Objet libre Q, paramètres: 0.2, 0.3">(),
    Ansi<"Dessin de Q: bleu">(),
};
constexpr std::string_view kObjets36[] = {
    Ansi<"M point libre sur le segment [SC]">(),
    Ansi<"Objet libre M, paramètre: 0.8">(),
    Ansi<"Dessin de M: bleu, nom à droite">(),
    Ansi<"m point libre sur la droite (AB)">(),
    Ansi<"Objet libre m, paramètre: 1.8">(),
    Ansi<"Dessin de m: non dessiné">(),
    Ansi<"d droite parallèle à (BC) passant par m">(),
    Ansi<"Dessin de d: bleu">(),
};
struct TVignette {
  std::string_view echelle;
  std::uint8_t vue;   // 1..8
  std::uint8_t bloc;  // 1..14
  std::span<const std::string_view> objets;
};
constexpr std::array<TVignette, kNombreSituations> kVignettes = {{
    {"0.1", 1, 1, kObjets1},  // 1
    {"0.1", 2, 2, kObjets2},  // 2
    {"0.1", 2, 2, kObjets3},  // 3
    {"0.1", 3, 3, kObjets4},  // 4
    {"0.1", 3, 4, {}},  // 5
    {"0.1", 3, 3, {}},  // 6
    {"0.1", 2, 2, kObjets7},  // 7
    {"0.1", 2, 2, kObjets8},  // 8
    {"0.07", 3, 4, kObjets9},  // 9
    {"0.1", 4, 5, {}},  // 10
    {"0.06", 3, 4, kObjets11},  // 11
    {"0.1", 2, 2, kObjets12},  // 12
    {"0.07", 2, 6, kObjets13},  // 13
    {"0.08", 5, 7, kObjets14},  // 14
    {"0.06", 3, 8, {}},  // 15
    {"0.1", 1, 9, kObjets16},  // 16
    {"0.1", 1, 9, kObjets17},  // 17
    {"0.06", 3, 4, kObjets18},  // 18
    {"0.06", 3, 4, kObjets19},  // 19
    {"0.06", 3, 8, {}},  // 20
    {"0.06", 3, 8, kObjets21},  // 21
    {"0.07", 6, 10, kObjets22},  // 22
    {"0.13", 7, 11, kObjets23},  // 23
    {"0.1", 2, 2, kObjets24},  // 24
    {"0.07", 4, 5, kObjets25},  // 25
    {"0.06", 3, 8, kObjets26},  // 26
    {"0.1", 8, 12, kObjets27},  // 27
    {"0.1", 3, 4, {}},  // 28
    {"0.1", 3, 4, {}},  // 29
    {"0.1", 2, 2, kObjets30},  // 30
    {"0.06", 3, 13, kObjets31},  // 31
    {"0.1", 2, 2, kObjets32},  // 32
    {"0.07", 4, 14, kObjets33},  // 33
    {"0.06", 3, 4, kObjets34},  // 34
    {"0.1", 2, 2, kObjets35},  // 35
    {"0.07", 4, 5, kObjets36},  // 36
}};

// The titles of the cells: stars, then three lines.
constexpr std::array<TTitresVignette, kNombreSituations> kTitres = {{
    {Ansi<"*">(), {}, Ansi<"I~Î[AB] J~Î[AC]">(), Ansi<"(IJ)~Ç(BCD)">()},  // 1
    {Ansi<"*">(), {}, Ansi<"I~Î[AB] J~Î[AC]">(), Ansi<"K~Î[AD](IJK)~Ç(BCD)">()},  // 2
    {Ansi<"*">(), {}, Ansi<"I~Î(ACD)">(), Ansi<"(BAI)~Ç(BCD)">()},  // 3
    {Ansi<"*">(), {}, Ansi<"I~Î(SCD)">(), Ansi<"(ASI)~Ç(ABC)">()},  // 4
    {Ansi<"*">(), {}, {}, Ansi<"(ECB)~Ç(ACF)">()},  // 5
    {Ansi<"*">(), {}, {}, Ansi<"(SAB)~Ç(SDC)">()},  // 6
    {Ansi<"*">(), {}, Ansi<"I~Î[AB] J~Î(ACD)">(), Ansi<"(IJ)~Ç(BCD)">()},  // 7
    {Ansi<"*">(), {}, Ansi<"I~Î(ABC) J~Î(ACD)">(), Ansi<"(IJ)~Ç(BCD)">()},  // 8
    {Ansi<"*">(), {}, {}, Ansi<"I~Î[CG] (AI)~Ç(EFG)">()},  // 9
    {Ansi<"*">(), {}, {}, Ansi<"(SAB)~Ç(SDC)">()},  // 10
    {Ansi<"*">(), {}, Ansi<"I milieu de [EF]">(), Ansi<"(HIB)~Ç(ABCD)">()},  // 11
    {Ansi<"*">(), Ansi<"P milieu de [AD] Q~Î(ABC)">(), Ansi<"R milieu de [CD]">(), Ansi<"(PQR) ~Ç (ABC)">()},  // 12
    {Ansi<"*">(), Ansi<"I~Î[AB] J~Î[AC]">(), Ansi<"K~Î[AD] (IJ)//(BC)">(), Ansi<"(IJK)~Ç(BCD)">()},  // 13
    {Ansi<"*">(), Ansi<"A'~Î[AE] D'~Î[DH]">(), Ansi<"P//(AB)par(A'D')">(), Ansi<"P~Ç(ABCD)">()},  // 14
    {Ansi<"**">(), {}, {}, Ansi<"(ADG)~Ç(BED)">()},  // 15
    {Ansi<"*">(), Ansi<" ">(), Ansi<"P~Î[AD] Q~Î(BCFE)">(), Ansi<"(PQ)~Ç(ABC)">()},  // 16
    {Ansi<"**">(), Ansi<" ">(), Ansi<"P~Î(BCFE) Q~Î(ABDE)">(), Ansi<"(PQ)~Ç(ABC)">()},  // 17
    {Ansi<"**">(), {}, Ansi<"I~Î[AD] J~Î[AB]">(), Ansi<"K~Î[AE](IJK)~Ç(DCGH)">()},  // 18
    {Ansi<"**">(), {}, Ansi<"I~Î[AD] J~Î[AB]">(), Ansi<"K~Î[AE] (CG)~Ç(IJK)">()},  // 19
    {Ansi<"**">(), {}, {}, Ansi<"(EDB)~Ç(DCGH)">()},  // 20
    {Ansi<"***">(), {}, Ansi<"I~Î[AE]">(), Ansi<"(IC)~Ç(DBG)">()},  // 21
    {Ansi<"***">(), {}, Ansi<"I~Î[SA] J~Î[SB]">(), Ansi<"K~Î[SC](SD)~Ç(IJK)">()},  // 22
    {Ansi<"***">(), Ansi<"P~Î(ABC)">(), Ansi<"Q~Î(ACD) R~Î(ABD)">(), Ansi<"(PQR)~Ç(BCD)">()},  // 23
    {Ansi<"**">(), Ansi<"M~Î[BC], P//(AB) et">(), Ansi<"(CD) passant par M">(), Ansi<"P~Ç(ACD)">()},  // 24
    {Ansi<"**">(), Ansi<"M~Î[SC] d//(BC)">(), Ansi<"d~Ì(ABCD) P=(M,d)">(), Ansi<"P~Ç(SAB)">()},  // 25
    {Ansi<"**">(), {}, Ansi<"M~Î[AD] N~Î(BCGF)">(), Ansi<"(MN)~Ç(EFGH)">()},  // 26
    {Ansi<"***">(), Ansi<"M~Î(AE)">(), Ansi<"d~Ì(ABCD) P=plan(M,d)">(), Ansi<"P~Ç(FC)">()},  // 27
    {Ansi<"*">(), {}, {}, Ansi<"(AG)~Ç(EHB)">()},  // 28
    {Ansi<"*">(), {}, {}, Ansi<"(AG)~Ç(DBE)">()},  // 29
    {Ansi<"**">(), {}, Ansi<"I~Î(ABC) J~Î(ACD)">(), Ansi<"(AID)~Ç(ABJ)">()},  // 30
    {Ansi<"***">(), Ansi<"I~Î]AD[ J~Î]AB[">(), Ansi<"K~Î]CG[">(), Ansi<"(IJK)~Ç(EFG)">()},  // 31
    {Ansi<"**">(), Ansi<"P milieu de [AB] ">(), Ansi<"Q milieu de [AC]">(), Ansi<"R~Î(ACD),(PQR)~Ç(BCD)">()},  // 32
    {Ansi<"***">(), {}, Ansi<"P~Î(AB) Q~Î(BS)">(), Ansi<"R~Î(SC) (SD)~Ç(PQR)">()},  // 33
    {Ansi<"*">(), Ansi<"I milieu de [EF]">(), Ansi<"section du cube">(), Ansi<"par (HIB)">()},  // 34
    {Ansi<"*">(), Ansi<"P milieu de [AD] Q~Î(ABC)">(), Ansi<"R milieu de [CD]">(), Ansi<"section par (PQR)">()},  // 35
    {Ansi<"**">(), Ansi<"M~Î[SC] d//(BC)">(), Ansi<"d~Ì(ABCD) P=(M,d)">(), Ansi<"section par P">()},  // 36
}};

constexpr std::string_view kSupprimerVue0 = "Supprimer Cm0";
constexpr std::string_view kSupprimerVue1 = "Supprimer Cm1";

bool DansSituations(int situation) { return situation >= 1 && situation <= kNombreSituations; }

std::size_t Indice(int situation) { return static_cast<std::size_t>(situation - 1); }

}  // namespace

const TEnonce& EnonceSituation(int situation) {
  static constexpr TEnonce vide{};
  return DansSituations(situation) ? kEnonces[Indice(situation)] : vide;
}

TAnglesVue AnglesVue(int situation) {
  return DansSituations(situation) ? kAngles[Indice(situation)] : TAnglesVue{};
}

std::uint8_t GenreAttendu(int situation) {
  return DansSituations(situation) ? kGenres[Indice(situation)] : 0;
}

std::vector<std::string_view> LignesApresSucces(int situation) {
  std::vector<std::string_view> lignes = LignesDesGroupes<TLignesApresSucces>(kApresSucces, situation);
  if (lignes.empty()) return lignes;
  // The memorised views go with the blocking: one for a point, two for a line.
  if (GenreAttendu(situation) == kGenrePoint) lignes.push_back(kSupprimerVue0);
  if (GenreAttendu(situation) == kGenreDroite) {
    lignes.push_back(kSupprimerVue0);
    lignes.push_back(kSupprimerVue1);
  }
  return lignes;
}

std::string_view LigneCompteRendu(int situation) {
  return DansSituations(situation) ? kLignesCompteRendu[Indice(situation)] : std::string_view{};
}

std::vector<TLigneTexte> LignesRegle(int situation) {
  std::vector<TLigneTexte> lignes = LignesDeSituation(kRegles, situation, 0);
  if (DansSituations(situation) && kRangBlocVariables[Indice(situation)] > 0)
    AjouteBloc(lignes, BlocVariables(), kRangBlocVariables[Indice(situation)], 0);
  return lignes;
}

std::vector<TLigneTexte> LignesAide(int situation) { return LignesDeSituation(kAides, situation, 11); }

std::string TexteVignette(int situation) {
  std::string texte;
  if (!DansSituations(situation)) return texte;
  const TVignette& v = kVignettes[Indice(situation)];
  const auto ajoute = [&texte](std::string_view ligne) {
    texte += ligne;
    texte += "\r\n";
  };
  ajoute(std::string(Ansi<"Uxyz par rapport à la petite dimension de la fenêtre: ">()) +
         std::string(v.echelle));
  ajoute(kVues[static_cast<std::size_t>(v.vue - 1)]);
  const TBlocVignette& bloc = kBlocs[static_cast<std::size_t>(v.bloc - 1)];
  for (std::string_view ligne : bloc.lignes) {
    for (const auto& [ancienne, nouvelle] : bloc.remplacements)
      if (!ancienne.empty() && ligne == ancienne) ligne = nouvelle;
    ajoute(ligne);
  }
  for (std::string_view ligne : v.objets) ajoute(ligne);
  ajoute(Ansi<"Parties cachées en pointillé">());
  return texte;
}

TTitresVignette LignesVignette(int situation) {
  return DansSituations(situation) ? kTitres[Indice(situation)] : TTitresVignette{};
}

}  // namespace velmaris::intersections
