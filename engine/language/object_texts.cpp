/*
 * Rewrites object texts inside the figure's shared character table and renames objects from a list
 * of old names, a ';' and new names. RenommeObjets pairs both halves by position, joins each new
 * name with the label the object already carries and hands the result to RemplaceTexteObjet, which
 * closes the gap of the old text and appends the new one. Name clashes are looked for once the
 * whole list is in place. As an error can come after some objects have changed,
 * RenommeObjetsSauvegarde runs the renaming over a backup of the figure.
 */
#include "language/object_texts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "record/message_parameters.h"
#include "record/construction_catalogue.h"
#include "record/datum_messages.h"
#include "language/creation_dialog.h"
#include "language/definition_lists.h"
#include "language/line_support.h"
#include "record/object_accessors.h"
#include "language/object_creation.h"
#include "record/object_entries.h"
#include "language/rollback_stack.h"

namespace trigonel {

// Positions in the table count from 1. With 12 characters in use and an old text of 3 at position
// 4, characters 7 to 12 move to 4 to 9, a text that began at 7 now begins at 4, and the new text
// starts at 10.
std::uint16_t RemplaceTexteObjet(TFigure& figure, TNumeroObjet n, std::string_view texte) {
  texte = texte.substr(0, kNomObjetMax);
  TObjectEntry& e = figure.EntreesObjets[n];
  const std::size_t ancien = e.longueurNom;
  // The old length is taken off first, so a text no longer than the old one fits even in a full
  // table.
  if (figure.dernierCaractereNom - ancien + texte.size() > kCaracteresNomsMax) {
    ParametreMessage1.efface();
    return message_ligne::kStructureSaturee;
  }
  // A new label keeps the name: the search by names can keep its index.
  const std::string_view avant = LitTexteObjet(n, figure);
  // Copied now, because the comparison at the end needs the old name after the table has been
  // overwritten.
  const std::string nomAvant(avant.substr(0, avant.find(' ')));
  if (ancien > 0) {
    const std::size_t debut = e.debutNom;
    // False when the old text is the last one in the table: nothing follows it, so only the end
    // index moves back.
    if (debut + ancien <= figure.dernierCaractereNom)
      std::copy(figure.NomsObjets.begin() + static_cast<std::ptrdiff_t>(debut + ancien),
                figure.NomsObjets.begin() + figure.dernierCaractereNom + 1,
                figure.NomsObjets.begin() + static_cast<std::ptrdiff_t>(debut));
    figure.dernierCaractereNom = static_cast<std::uint16_t>(figure.dernierCaractereNom - ancien);
    for (unsigned k = 1; k <= figure.nbObjets; ++k) {
      TObjectEntry& autre = figure.EntreesObjets[k];
      if (k != n && autre.longueurNom > 0 && autre.debutNom > debut)
        autre.debutNom = static_cast<std::uint16_t>(autre.debutNom - ancien);
    }
  }
  e.debutNom = static_cast<std::uint16_t>(figure.dernierCaractereNom + 1);
  e.longueurNom = static_cast<std::uint8_t>(texte.size());
  for (char c : texte) figure.NomsObjets[++figure.dernierCaractereNom] = c;
  MarqueTexteObjetChange(figure, texte.substr(0, texte.find(' ')) == nomAvant);
  return 0;
}

std::uint16_t ControleTexteApresNom(std::string_view nom, std::string_view texte) {
  // The explicit length 3 keeps the zero byte in the set; built from the literal alone, the view
  // would stop before it.
  if (texte.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    ParametreMessage1.efface();
    return message::kCaractereNonTransmissible;
  }
  if (nom.size() + 1 + texte.size() <= kNomObjetMax) return 0;
  // One character goes to the blank: a name of 10 leaves 69. The comparison comes first because
  // the unsigned subtraction would wrap for a name of 80 or more.
  const std::size_t place = kNomObjetMax > nom.size() + 1 ? kNomObjetMax - nom.size() - 1 : 0;
  ParametreMessage1.affecte(std::to_string(place));
  ParametreMessage2.affecte(nom);
  return message::kTexteAfficheTropLong;
}

namespace {

// A vector is also found by its plain name (v for vec(v)), which the reader gives no other
// object: 538 when the renamed object n and a vector share that name, else 0.
std::uint16_t VerifieNomSimpleVecteur(const TFigure& figure, TNumeroObjet n) {
  const bool vecteur = figure.EntreesObjets[n].genre == genres::kVecteur;
  const std::string nom = LitNomObjet(n, figure);
  for (unsigned j = 1; j <= figure.nbObjets; ++j) {
    const auto autre = static_cast<TNumeroObjet>(j);
    // Only a vector against a non-vector matters here; pairs of the same kind are passed over.
    if (autre == n || (figure.EntreesObjets[autre].genre == genres::kVecteur) == vecteur) continue;
    if ((vecteur ? LitNomAffiche(autre, figure) : LitNomObjet(autre, figure)) != nom) continue;
    ParametreMessage1.affecte(nom);
    return lecture::kObjetExistant;
  }
  return 0;
}

// The line of the creation dialog to put the caret on, when one is open.
void MarqueLigneErreur(TFigure& figure, std::uint8_t ligne) {
  if (figure.dialogue != nullptr) figure.dialogue->compteurs.ligneErreur = ligne;
}

}  // namespace

std::uint16_t RenommeObjets(TFigure& figure, std::uint8_t niveau, std::string_view liste) {
  const std::size_t pointVirgule = liste.find(';');
  const std::string_view anciens = liste.substr(0, pointVirgule);
  const std::string_view nouveaux = pointVirgule == std::string_view::npos ? std::string_view() : liste.substr(pointVirgule + 1);
  std::uint16_t resultat = 0;
  // Filled from index 1, while noms below starts at 0, hence objets[k] with noms[k - 1].
  TListeNumeros objets;
  LitListeRenommables(figure, anciens, niveau, objets, resultat);
  if (EstErreurLigne(resultat)) {
    MontreMessageLigne(resultat);
    MarqueLigneErreur(figure, 1);
    return resultat;
  }
  std::vector<std::string> noms;
  const std::string separes = NormaliseSeparateurs(nouveaux);
  for (std::size_t i = 0; i < separes.size();) {
    const std::size_t blanc = separes.find(' ', i);
    const std::size_t fin = blanc == std::string::npos ? separes.size() : blanc;
    // An empty piece between two blanks gives no name, so repeated blanks do not upset the count
    // compared below.
    if (fin > i) noms.push_back(separes.substr(i, std::min<std::size_t>(fin - i, kNomRechercheMax)));
    i = fin + 1;
  }
  if (noms.size() != objets.nombre) {
    MontreMessageLigne(message_ligne::kListesInegales);
    MarqueLigneErreur(figure, 2);
    return message_ligne::kListesInegales;
  }
  for (unsigned k = 1; k <= objets.nombre; ++k) {
    const TNumeroObjet n = objets[k];
    std::string texte = noms[k - 1];
    // Read before the replacement, which removes the old label along with the old name.
    const std::string label = LitTexteApresNom(n, figure);
    // A label that is the new name is no label: the point shows its name as before.
    if (!label.empty() && label != texte) {
      // The label goes with the new name whole, or the renaming is refused.
      if (const std::uint16_t r = ControleTexteApresNom(texte, label); r != 0) {
        MontreMessageLigne(r);
        MarqueLigneErreur(figure, 2);
        return r;
      }
      texte += ' ' + label;
    }
    if (const std::uint16_t r = RemplaceTexteObjet(figure, n, texte); r != 0) {
      MontreMessageLigne(r);
      MarqueLigneErreur(figure, 2);
      return r;
    }
    TObjectEntry& e = figure.EntreesObjets[n];
    if (e.construction == constructions::kDroiteDeuxPoints) {
      e.construction = constructions::kDroiteNommeeDeuxPoints;
      MarqueStructureChangee(figure);
    }
  }
  // Checking after the loop lets two objects swap names: with A and B renamed to B and A, both are
  // called B for a moment.
  if (const std::uint16_t r = VerifieNomsFigure(figure); r != 0) return r;
  for (unsigned k = 1; k <= objets.nombre; ++k)
    if (const std::uint16_t r = VerifieNomSimpleVecteur(figure, objets[k]); r != 0) {
      MontreMessageLigne(r);
      MarqueLigneErreur(figure, 2);
      return r;
    }
  return 0;
}

std::uint16_t RenommeObjetsSauvegarde(TFigure& figure, std::uint8_t niveau, std::string_view liste) {
  // The backup must be taken before the first change; each outcome below then disposes of it once,
  // and the figure counts as modified only on success.
  EmpileFigure(figure);
  const std::uint16_t resultat = RenommeObjets(figure, niveau, liste);
  if (resultat == 0) {
    OublieFigure();
    figure.modifiee = 1;
  } else {
    RestaureFigure(figure);
  }
  return resultat;
}

}  // namespace trigonel
