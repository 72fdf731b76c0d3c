/*
 * Reads names, parents and freedom of objects out of the figure record without changing it. Names
 * come either from an object's text or, for objects named by their points, from a recursion
 * through the first two parents. The comparisons repeat the same rules on the stored text so that
 * a search need not build a string for each object.
 */
#include "record/object_accessors.h"

#include <algorithm>

#include "record/construction_catalogue.h"

namespace trigonel {

bool EstObjetLibre(const TObjectEntry& e) { return AProprieteConstruction(e.construction, kLibre); }

bool EstLibreBloque(const TObjectEntry& e) { return EstObjetLibre(e) && (e.EtatObjet & etat::kBloque) != 0; }

TNumeroObjet LitParentObjet(unsigned j, TNumeroObjet n, const TFigure& figure) {
  // Parent positions count from 1, so j = 1 reads at indiceParents itself. With indiceParents 0
  // and j = 1 the index is 0, which the next line turns into "no parent". The object number n is
  // not checked here.
  const std::size_t i = figure.EntreesObjets[n].indiceParents + j - 1;
  return i >= 1 && i <= kParentsMax ? figure.ParentsObjets[i] : 0;
}

TNumeroObjet LitParentObjet1(TNumeroObjet n, const TFigure& figure) { return LitParentObjet(1, n, figure); }
TNumeroObjet LitParentObjet2(TNumeroObjet n, const TFigure& figure) { return LitParentObjet(2, n, figure); }

std::string LitNomObjet(TNumeroObjet n, const TFigure& figure) {
  if (n == 0 || n > figure.nbObjets) return {};
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (EstNommeParSesPoints(e.construction)) {
    const TNumeroObjet a = LitParentObjet1(n, figure);
    const TNumeroObjet b = LitParentObjet2(n, figure);
    // The parents of a well-formed figure come before the object; anything else has no name.
    std::string nom;
    // Asking for a smaller number at each step makes the recursion end. A missing parent is 0,
    // passes this test and adds an empty name.
    if (a < n) nom += LitNomObjet(a, figure);
    if (b < n) nom += LitNomObjet(b, figure);
    return CoupeNom(std::move(nom));
  }
  std::string_view texte = LitTexteObjet(n, figure);
  const std::size_t blanc = texte.find(' ');
  if (blanc != std::string_view::npos) texte = texte.substr(0, blanc);
  return CoupeNom(std::string(texte));
}

std::string LitNomAffiche(TNumeroObjet n, const TFigure& figure) {
  if (n != 0 && n <= figure.nbObjets && figure.EntreesObjets[n].genre == genres::kVecteur)
    return CoupeNom("vec(" + LitNomObjet(n, figure) + ")");
  return LitNomObjet(n, figure);
}

bool NomObjetEst(TNumeroObjet n, const TFigure& figure, std::string_view nom) {
  if (n == 0 || n > figure.nbObjets) return nom.empty();
  if (EstNommeParSesPoints(figure.EntreesObjets[n].construction)) return LitNomObjet(n, figure) == nom;
  std::string_view texte = LitTexteObjet(n, figure);
  // A name without blanks, shorter than the cut, is the text's when the text starts with it
  // and goes on with a blank or not at all.
  if (!nom.empty() && nom.size() < kNomObjetMax && nom.find(' ') == std::string_view::npos)
    return TexteCommenceParNom(texte, nom);
  // Reached for an empty name, one with a blank or one of 80 characters or more. The text is cut
  // as LitNomObjet cuts it, so a name with a blank matches nothing.
  const std::size_t blanc = texte.find(' ');
  if (blanc != std::string_view::npos) texte = texte.substr(0, blanc);
  return texte.substr(0, kNomObjetMax) == nom;
}

bool NomAfficheEst(TNumeroObjet n, const TFigure& figure, std::string_view nom) {
  // The prefix test is cheap and spares building the displayed name for most mismatches.
  if (n != 0 && n <= figure.nbObjets && figure.EntreesObjets[n].genre == genres::kVecteur)
    return nom.starts_with("vec(") && LitNomAffiche(n, figure) == nom;
  return NomObjetEst(n, figure, nom);
}

TNumeroObjet TrouveObjetDeGenre(std::string_view nom, std::uint8_t genre, const TFigure& figure) {
  nom = nom.substr(0, kNomRechercheMax);
  // Scans upwards, so the lowest number wins among equal names. The comparison is exact after the
  // cut: an object whose own name exceeds 10 characters is not found.
  for (unsigned n = 1; n <= figure.nbObjets; ++n) {
    const auto numero = static_cast<TNumeroObjet>(n);
    if (figure.EntreesObjets[numero].genre == genre && NomObjetEst(numero, figure, nom)) return numero;
  }
  return 0;
}

}  // namespace trigonel
