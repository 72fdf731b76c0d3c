/*
 * Carries out assignments to free objects given as text. Each public function resolves the names
 * and values first, then hands a position or a number to Affecte, which converts it to free
 * parameters and writes them. Nothing in the figure's free parameters is written until all the
 * texts have been read and the conversion has succeeded. The error word is cleared on entry, and a
 * caller may treat a value other than 0 as a failure.
 */
#include "language/free_object_assignments.h"

#include <string>

#include "draw/moved_objects_update.h"
#include "common/text_editing.h"
#include "compute/construction_geometry.h"
#include "record/message_parameters.h"
#include "record/construction_catalogue.h"
#include "language/line_support.h"
#include "language/free_object_assignment.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/object_names.h"

namespace trigonel {

namespace {

constexpr std::size_t kTexteValeurMax = 80;

std::string_view Nom(std::string_view nom) { return nom.substr(0, kNomRechercheMax); }

// The free object to move: an existing object of the genre, which must be free.
bool LitObjetLibre(TFigure& figure, std::uint8_t genre, std::string_view nom, std::uint8_t niveau, TNumeroObjet& n,
                   std::uint16_t& erreur) {
  // EstErreurLigne separates failures from lesser codes. A lesser code is cleared here, because
  // callers take a nonzero error word for a refusal.
  LitReferenceObjet(figure, genre, Nom(nom), niveau, n, erreur);
  if (EstErreurLigne(erreur)) return false;
  erreur = 0;
  if (EstObjetLibre(figure.EntreesObjets[n])) return true;
  ParametreMessage1.affecte(Nom(nom));
  erreur = message_ligne::kPasLibre;
  return false;
}

// A lesser code may remain in erreur on success; Affecte clears it when it starts the conversion.
bool LitValeur(TFigure& figure, std::string_view texte, std::uint8_t niveau, Reel6& v, std::uint16_t& erreur) {
  texte = texte.substr(0, kTexteValeurMax);
  ValeurDonnee(figure, texte, niveau, v, erreur);
  if (!EstErreurLigne(erreur)) return true;
  ParametreMessage1.affecte(texte);
  return false;
}

// The last step of the three assignments: texte is the wish as it was typed, used only for the
// message.
void Affecte(TFigure& figure, TNumeroObjet n, Reel6 x, Reel6 y, Reel6 z, std::string_view texte, bool redessine,
             std::uint16_t& erreur) {
  std::array<Reel6, kValeursLibresMax> valeurs{};
  AffecteObjetLibre(figure, n, x, y, z, valeurs, erreur);
  if (erreur != 0) {
    // AffecteObjetLibre has just put the object's name in this parameter; the wished text takes
    // its place.
    ParametreMessage1.affecte(texte);
    return;
  }
  TEnsemble objet;
  objet.set(n);
  EcritParametresLibres(figure, objet, valeurs, redessine);
}

}  // namespace

void AffecteVariableLibre(TFigure& figure, std::string_view nom, std::string_view valeur, std::uint8_t niveau,
                          bool redessine, std::uint16_t& erreur) {
  erreur = 0;
  TNumeroObjet n = 0;
  Reel6 v = 0;
  if (!LitObjetLibre(figure, genres::kReel, nom, niveau, n, erreur) || !LitValeur(figure, valeur, niveau, v, erreur))
    return;
  Affecte(figure, n, v, 0, 0, valeur, redessine, erreur);
}

// The target may be a free or a constructed point; its coordinates are copied once. The moved
// point still has to accept them: on a segment from (0,0,0) to (4,0,0), a target at (1,0,0) gives
// the fraction 0.25, while (1,1,0) is refused.
void AffectePointSurPoint(TFigure& figure, std::string_view nom, std::string_view cible, std::uint8_t niveau,
                          bool redessine, std::uint16_t& erreur) {
  erreur = 0;
  TNumeroObjet n = 0;
  if (!LitObjetLibre(figure, genres::kPoint, nom, niveau, n, erreur)) return;
  TNumeroObjet m = 0;
  LitNomPoint(figure, Nom(cible), niveau, m, erreur);
  if (EstErreurLigne(erreur)) return;
  erreur = 0;
  Affecte(figure, n, LitReelObjet1(m, figure), LitReelObjet2(m, figure), LitReelObjet3(m, figure), cible, redessine,
          erreur);
}

// The frame is read before the point, so when both names are wrong the frame's error is the one
// reported. The coordinates are then read in order, stopping at the first bad one.
void AffectePointParCoordonnees(TFigure& figure, std::string_view nom, std::string_view repere,
                                const std::array<std::string_view, 3>& coordonnees, std::uint8_t niveau,
                                bool redessine, std::uint16_t& erreur) {
  erreur = 0;
  TNumeroObjet r = 0;
  LitReferenceObjet(figure, genres::kRepere, Nom(repere), niveau, r, erreur);
  if (EstErreurLigne(erreur)) return;
  erreur = 0;
  TNumeroObjet n = 0;
  if (!LitObjetLibre(figure, genres::kPoint, nom, niveau, n, erreur)) return;
  std::array<Reel6, 3> uvw{};
  for (std::size_t k = 0; k < 3; ++k)
    if (!LitValeur(figure, coordonnees[k], niveau, uvw[k], erreur)) return;
  Reel6 x = 0, y = 0, z = 0;
  // The support test works in space coordinates, so the frame coordinates are converted first,
  // even for a point that is stored in a frame of its own.
  ConvertitRepereVersEspace(figure, r, uvw[0], uvw[1], uvw[2], x, y, z);
  Affecte(figure, n, x, y, z, coordonnees[0], redessine, erreur);
}

}  // namespace trigonel
