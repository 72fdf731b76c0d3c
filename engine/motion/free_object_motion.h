#pragma once

// How the free objects of a figure move while a test is repeated, an animation runs or an
// expression is searched: the lists of objects to move, the movement schedule (random draws
// or steps toward targets) and the random agitation. Nothing here recomputes the figure:
// the caller writes or keeps the moved values, then recomputes the dependants.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "motion/test_records.h"
#include "record/figure_record.h"

namespace trigonel {

// At most this many free objects are moved at once (kObjetsAMouvoirMax) and this many
// positions lead to a target.
inline constexpr std::size_t kPositionsMax = 50;
inline constexpr std::size_t kValeursMouvantesMax = 3;

// The names of the free objects to move. nombre 255 means there is no list: the text was
// empty or held an empty element.
inline constexpr std::uint8_t kSansListe = 255;
struct TListeAMouvoir {
  std::array<std::string, kObjetsAMouvoirMax> noms;
  std::uint8_t nombre = 0;
};

// The place of the name in the list, -1 when it is not there; a missing list names nothing.
int PlaceDansListe(const TListeAMouvoir& liste, std::string_view nom);

// From the names of the text (';' between them), those of free objects, in object order;
// a name given twice is listed twice.
void ChoisitObjetsAMouvoir(const TFigure& figure, std::string_view texte, TListeAMouvoir& liste);
// Every free object but those the text names, in object order, at most 20.
void ListeObjetsLibresNonFixes(const TFigure& figure, std::string_view exclus, TListeAMouvoir& liste);

// Draw kinds of a moving value: the value drawn from r in [0, 1).
namespace tirage {
inline constexpr std::uint8_t kCentre50 = 1;        // r x 100 - 50
inline constexpr std::uint8_t kFraction = 2;        // r
inline constexpr std::uint8_t kAngle = 3;           // r x 2pi - pi
inline constexpr std::uint8_t kEntier50 = 4;        // an integer in -50 .. 49
inline constexpr std::uint8_t kPositif50 = 5;       // r x 50
inline constexpr std::uint8_t kLongitude = 6;       // r x 360 - 180 degrees
inline constexpr std::uint8_t kLatitude = 7;        // r x 180 - 90 degrees
}  // namespace tirage

// One free object of a schedule: which of its values move (0-based offsets among its
// values) and, for each, its draw kind or, toward a target, how many positions lead there.
struct TEntreeMouvement {
  TNumeroObjet objet = 0;
  std::uint8_t nombre = 0;
  std::array<std::uint8_t, kValeursMouvantesMax> decalages{};
  std::array<std::uint8_t, kValeursMouvantesMax> modes{};
  std::array<std::array<Reel6, kPositionsMax>, kValeursMouvantesMax> positions{};
};

struct TPlanMouvement {
  std::array<TEntreeMouvement, kObjetsAMouvoirMax> entrees{};
  std::uint8_t nombre = 0;
};

// Targets of a schedule: for the j-th name of the moved list, a point name, or for a
// variable a number object or an expression. presentes 0: random draws, no targets.
struct TPositionsFinales {
  std::uint8_t presentes = 0;
  std::array<std::string, kObjetsAMouvoirMax> cibles;
  std::uint8_t etapes = 0;
  std::array<std::uint8_t, kObjetsAMouvoirMax> sensPositif{};
};

// The schedule of the free objects of the list (every free object when there is no list).
// A target that cannot be read or reached clears cibles.presentes and ends the call: the
// entries built before it stay and plan.nombre keeps its old value.
void DeplaceObjetsLibres(TFigure& figure, const TListeAMouvoir& liste, Reel6 reel, TPlanMouvement& plan,
                         TPositionsFinales& cibles, std::uint8_t& pause);

// Interpolation types toward a target, by the kind of the moving values.
namespace interpolation {
inline constexpr std::uint8_t kLineaire = 1;
inline constexpr std::uint8_t kFraction = 2;
inline constexpr std::uint8_t kAngle = 3;
inline constexpr std::uint8_t kEntier = 4;
inline constexpr std::uint8_t kPositif = 5;
inline constexpr std::uint8_t kSphere = 6;
}  // namespace interpolation

// The positions of each moving value of the entry, from its present value to its target in
// etapes steps; angles go round the positive way when sensPositif is 1, else the negative way.
void InterpolePositions(const TFigure& figure, std::uint8_t type, const std::array<Reel6, kValeursMouvantesMax>& cibles,
                        std::uint8_t etapes, std::uint8_t sensPositif, TEntreeMouvement& entree);

// floor(b / a), for a at least 1.
Reel6 QuotientEntier(Reel6 a, Reel6 b);

// The pause (hundredths of a second) of an animation of a single object toward a target.
std::uint8_t PauseSelonCode(std::uint8_t construction, std::uint8_t pause);

// New values for the moving values of the schedule, drawn by their kinds, written into the
// figure.
void TireParametresAleatoires(TFigure& figure, const TPlanMouvement& plan);

// The running direction of the j-th object is the first byte of its pair; the agitation
// flips it at each bounce, and it lasts from call to call.
using TDirections = std::array<std::array<std::int8_t, 2>, kObjetsAMouvoirMax>;
using TBascules = std::array<std::uint8_t, kObjetsAMouvoirMax>;
using TNiveaux = std::array<std::int32_t, kObjetsAMouvoirMax>;

// +1 or -1 with equal chance.
int SigneAleatoire();
// A random sign for the first byte of each of the first n pairs, then for the second bytes.
void TireDirections(unsigned nombre, TDirections& directions);

// The step divisor of an agitation level: 50 at level 1 down to 3 at level 10, 2 otherwise.
std::int32_t DiviseurAgitation(std::int32_t niveau);

// A small step for every free object of the list: a random one where bascule1 is set, else
// along its running direction; where bascule2 is set the object is kept in the window. The
// moved objects join the set. bascule2 is the caller's working copy: an object that is
// outside the window is let free (0) until it comes back in, then kept in again when
// bascule2Sauve holds 1.
void AgiteObjetsLibres(TFigure& figure, const TListeAMouvoir& liste, const TNiveaux& niveaux, TEnsemble& deplaces,
                       TDirections& directions, const TBascules& bascule1, TBascules& bascule2,
                       const TBascules& bascule2Sauve);

// The object's values 1 to 3 lie outside the view's range or project outside the client
// area; x and y receive the projection when it was made.
bool EstObjetHorsFenetre(const TFigure& figure, TNumeroObjet objet, std::int32_t& x, std::int32_t& y);
// The same once what moves with the object is recomputed; the figure is put back afterwards.
bool EstHorsFenetreApresPilotage(TFigure& figure, TNumeroObjet objet);

}  // namespace trigonel
