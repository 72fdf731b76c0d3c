/*
 * Copies a figure's state into a list of named byte strings, so that two figures, or one figure at
 * two moments, can be compared and the first differing field named. The constructor does all the
 * reading, through four helpers: Octets for plain fields, Bloc for an owned block, Table for an
 * array of owned blocks and Texte for an optional string. Each helper call appends one entry to
 * noms_ and one to champs_, so an index means the same field in both. Comparison then works on the
 * copies alone.
 */
#pragma once

// The bytes of a figure record, field by field, with the blocks it owns by their contents:
// two records with equal fingerprints hold the same figure. Padding between the fields is
// left out; the padding inside a field's own record travels with the field's bytes.

#include <cstring>
#include <string>
#include <vector>

#include "record/polygon_point_records.h"
#include "record/solid_records.h"
#include "record/figure_record.h"

namespace trigonel::test {

// Holds copies only, so the figure may be changed or destroyed once the fingerprint is taken.
class EmpreinteFigure {
 public:
  // A field added to TFigure takes part in comparisons only once it is listed here. The order of
  // the calls is the order in which PremiereDifference looks for a difference. The indexes
  // indexNoms and indexDependants are not listed: they speed up lookups that a figure without them
  // answers the same way.
  explicit EmpreinteFigure(const TFigure& f) {
    // The counts come before the tables, so a figure with one more object is reported as differing
    // in nbObjets rather than in NomsObjets or EntreesObjets.
    Octets("nbObjets", f.nbObjets);
    Octets("dernierReel", f.dernierReel);
    Octets("dernierPointLieu", f.dernierPointLieu);
    Octets("dernierParent", f.dernierParent);
    Octets("dernierCreneau", f.dernierCreneau);
    Octets("derniereConstante", f.derniereConstante);
    Octets("derniereReference", f.derniereReference);
    Octets("dernierOctetCode", f.dernierOctetCode);
    Octets("dernierCaractereNom", f.dernierCaractereNom);
    Octets("vue", f.vue);
    Octets("versionTexte", f.versionTexte);
    Octets("nomsPointsAffiches", f.nomsPointsAffiches);
    Octets("nomCourt", f.nomCourt);
    Octets("cheminFichier", f.cheminFichier);
    Octets("pilotageActif", f.pilotageActif);
    Octets("fichierJournal", f.fichierJournal);
    Octets("flechePilotee", f.flechePilotee);
    Octets("comptesFleches", f.comptesFleches);
    Octets("texteRefuseGarde", f.texteRefuseGarde);
    // The tables are copied whole, including the slots past the fill marks. Leftover bytes there
    // count as a difference even when the objects in use are the same, so an undo must restore
    // them too if fingerprints are to match.
    Octets("NomsObjets", f.NomsObjets);
    Octets("ValeursObjets", f.ValeursObjets);
    Octets("ConstantesParametres", f.ConstantesParametres);
    Octets("ParentsObjets", f.ParentsObjets);
    Octets("CodesExpressions", f.CodesExpressions);
    Octets("ObjetsReferences", f.ObjetsReferences);
    Octets("CreneauxParametres", f.CreneauxParametres);
    Octets("EntreesObjets", f.EntreesObjets);
    Octets("optionsAutorisees", f.optionsAutorisees);
    Octets("optionsGrisees", f.optionsGrisees);
    Octets("selectionTrace", f.selectionTrace);
    Octets("modeTrace", f.modeTrace);
    Octets("traceALaDemande", f.traceALaDemande);
    Octets("repetitionsEnCours", f.repetitionsEnCours);
    Octets("modifiee", f.modifiee);
    Octets("rectangleClient", f.rectangleClient);
    Octets("largeurLogique", f.largeurLogique);
    Octets("hauteurLogique", f.hauteurLogique);
    Octets("objetGdiPeinture", f.objetGdiPeinture);
    Octets("dcPeinture", f.dcPeinture);
    Octets("plumeCreee", f.plumeCreee);
    Octets("fenetre", f.fenetre);
    Octets("monochrome", f.monochrome);
    Octets("filDeFer", f.filDeFer);
    Octets("nonValidesAutorises", f.nonValidesAutorises);
    Octets("nbSolidesOccultants", f.nbSolidesOccultants);
    Octets("cacheEnPointille", f.cacheEnPointille);
    Octets("remodelerTout", f.remodelerTout);
    Octets("reappliquerPlanIsole", f.reappliquerPlanIsole);
    Octets("objetPilote", f.objetPilote);
    Octets("directionsPilote", f.directionsPilote);
    Octets("commandeEnAttente", f.commandeEnAttente);
    Octets("derniereCommandeDialogue", f.derniereCommandeDialogue);
    Octets("objetRedefini", f.objetRedefini);
    Octets("couleurCourante", f.couleurCourante);
    Octets("styleCourant", f.styleCourant);
    Octets("occupe", f.occupe);
    Octets("occupeListe", f.occupeListe);
    Octets("modeClic", f.modeClic);
    Octets("fondBlanc", f.fondBlanc);
    Octets("uniteParDefaut", f.uniteParDefaut);
    Octets("repereParDefaut", f.repereParDefaut);
    Octets("degresParDefaut", f.degresParDefaut);
    Octets("impressionEnCours", f.impressionEnCours);
    Octets("parametresImpression", f.parametresImpression);
    Octets("mmImpression", f.mmImpression);
    Octets("largeurPageMm", f.largeurPageMm);
    Octets("hauteurPageMm", f.hauteurPageMm);
    Octets("copieEnCours", f.copieEnCours);
    Octets("parametresCopie", f.parametresCopie);
    Octets("mmCopie", f.mmCopie);
    Octets("doubleCadre", f.doubleCadre);
    Octets("doubleCadreActif", f.doubleCadreActif);
    Octets("hauteurAffichages", f.hauteurAffichages);
    Octets("grosCaracteres", f.grosCaracteres);
    Octets("importationActive", f.importationActive);
    Octets("annulationPossible", f.annulationPossible);
    Octets("retablissementPossible", f.retablissementPossible);
    Octets("historiqueActif", f.historiqueActif);
    Octets("etapeHistorique", f.etapeHistorique);
    Octets("periodeHorloge", f.periodeHorloge);
    Octets("periodeChangee", f.periodeChangee);
    Octets("horlogeActive", f.horlogeActive);
    Octets("touchesInterdites", f.touchesInterdites);
    Octets("cadrageBloque", f.cadrageBloque);
    Octets("touchesAuHote", f.touchesAuHote);
    Octets("planFace", f.planFace);
    Octets("etapesPlanFace", f.etapesPlanFace);
    Octets("planIsole", f.planIsole);
    Octets("coefficientsPlanIsole", f.coefficientsPlanIsole);
    Octets("planIsoleActif", f.planIsoleActif);
    Octets("planIsoleIllimite", f.planIsoleIllimite);
    Octets("planFaceMaintenu", f.planFaceMaintenu);
    Octets("limiterPlanIsole", f.limiterPlanIsole);
    Octets("miseAJourRestreinte", f.miseAJourRestreinte);
    Octets("objetsMisAJour", f.objetsMisAJour);
    Octets("calculLieuEnCours", f.calculLieuEnCours);
    Octets("flechesPiloteBloquees", f.flechesPiloteBloquees);
    Octets("plusMoinsBloques", f.plusMoinsBloques);
    Octets("exportationAutorisee", f.exportationAutorisee);
    Octets("changementVueAutorise", f.changementVueAutorise);
    Octets("demarrerGrosCaracteres", f.demarrerGrosCaracteres);
    Octets("exportationRotations", f.exportationRotations);
    Octets("importationRotations", f.importationRotations);
    // Owned blocks must not go through Octets: it would copy the pointer, and two figures with the
    // same contents in different blocks would then differ.
    Bloc("PointsLieux", f.PointsLieux);
    Bloc("texteRefuse", f.texteRefuse);
    // Passed as a raw pointer, null when there is no table, so that Table still adds its entry and
    // the later fields keep their index.
    Table("tablePointsPolygone", f.tablePointsPolygone ? &*f.tablePointsPolygone : nullptr);
    if (f.tableSolides) {
      Octets("tableSolides.occultants", f.tableSolides->occultants);
      Table("tableSolides.solides", &f.tableSolides->solides);
    } else {
      // A bare nullptr gives the compiler nothing to deduce T and N from, so they are spelled out.
      // This branch adds one entry where the other adds two; a figure with the table and one
      // without already differ at the first of them, bytes of occultants against an empty entry.
      Table<TSolid, kSolidesMax + 1>("tableSolides.solides", nullptr);
    }
    Texte("commentaire", f.commentaire);
    Texte("paragrapheDiffere", f.paragrapheDiffere);
  }

  // Compares the names as well as the bytes, and the number of entries with them.
  friend bool operator==(const EmpreinteFigure&, const EmpreinteFigure&) = default;

  // The first field whose bytes differ, empty when none do.
  std::string PremiereDifference(const EmpreinteFigure& autre) const {
    // Stops at the shorter list, since the two may differ in length by the entry for occultants.
    // The name returned is the one this fingerprint holds at that index, not the other's.
    for (std::size_t i = 0; i < champs_.size() && i < autre.champs_.size(); ++i)
      if (champs_[i] != autre.champs_[i]) return noms_[i];
    return champs_.size() == autre.champs_.size() ? std::string() : std::string("(field count)");
  }

 private:
  // T is deduced from a reference, so an array keeps its full type and sizeof(T) covers all its
  // elements. Suited to fields that hold their data in place.
  template <typename T>
  void Octets(const char* nom, const T& x) {
    const auto* p = reinterpret_cast<const unsigned char*>(&x);
    noms_.emplace_back(nom);
    champs_.emplace_back(p, p + sizeof(T));
  }
  // A null block leaves an empty entry; a block present gives a 1 followed by the sizeof(T) bytes
  // it points to.
  template <typename T>
  void Bloc(const char* nom, const TBloc<T>& b) {
    noms_.emplace_back(nom);
    champs_.emplace_back();
    if (!b) return;
    const auto* p = reinterpret_cast<const unsigned char*>(b.get());
    champs_.back().push_back(1);
    champs_.back().insert(champs_.back().end(), p, p + sizeof(T));
  }
  // A table of owned records, slot by slot.
  template <typename T, std::size_t N>
  void Table(const char* nom, const std::array<TBloc<T>, N>* table) {
    noms_.emplace_back(nom);
    champs_.emplace_back();
    if (table == nullptr) return;
    // This reference stays valid because only the inner vector grows below; adding an entry to
    // champs_ here could move it.
    std::vector<unsigned char>& octets = champs_.back();
    octets.push_back(1);
    for (const TBloc<T>& b : *table) {
      // The flag is written for empty slots too, so the position of a record counts. Three slots
      // with only the second filled give 1 for the table, then 0, 1, the record's bytes, 0.
      octets.push_back(b ? 1 : 0);
      if (!b) continue;
      const auto* p = reinterpret_cast<const unsigned char*>(b.get());
      octets.insert(octets.end(), p, p + sizeof(T));
    }
  }
  void Texte(const char* nom, const std::optional<std::string>& t) {
    noms_.emplace_back(nom);
    champs_.emplace_back();
    if (!t) return;
    // The leading 1 tells an empty text from an absent one: absent gives no bytes, empty gives
    // just 1, and "ab" gives 1, 97, 98.
    champs_.back().push_back(1);
    champs_.back().insert(champs_.back().end(), t->begin(), t->end());
  }

  // Parallel to champs_: a helper must append to both, even for a null value, or
  // PremiereDifference would name the wrong field.
  std::vector<std::string> noms_;
  std::vector<std::vector<unsigned char>> champs_;
};

}  // namespace trigonel::test
