/*
 * Turns a figure in memory into its text form, built as one string in which each line carries its
 * own leading line break. EcritTexteFigure creates a writer whose Ecrit runs the header, objects,
 * displays, commands, settings and end in that fixed order, all appending to the same buffer. The
 * free functions below build single lines and return an empty string when there is nothing to say,
 * which the writer then drops. A line that is too long does not stop the run: it is remembered,
 * and Ecrit rejects the whole text at the end. The mode flag decides whether displays and commands
 * are defined in sections of their own or among the other objects.
 */
#include "language/figure_text_writer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "common/numbers.h"
#include "common/resource_texts.h"
#include "record/engine_messages.h"
#include "record/message_parameters.h"
#include "record/reel.h"
#include "record/construction_catalogue.h"
#include "language/figure_menu_tree.h"
#include "record/object_entries.h"
#include "language/object_phrases.h"
#include "language/parameter_text.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

namespace c = constructions;

// Tested after a name is added, so a list line can run past this by the last name.
constexpr std::size_t kListeNomsMax = 60;
// Tested before an option number is added: a list of exactly 50 characters still takes one more
// number of up to 10 characters and its comma, 61 in all.
constexpr std::size_t kTravailOptionsMax = 50;

// Template and word ids of the figure text.
namespace id {
// The digit in the three kObjetLibre names counts the values after the object's name: one here,
// three for 2191, two for 2220.
constexpr unsigned kObjetLibre1 = 2190;
constexpr unsigned kObjetLibre3 = 2191;
constexpr unsigned kDessin = 2192;
constexpr unsigned kUxyz = 2193;
constexpr unsigned kRotations = 2194;
constexpr unsigned kVersion = 2195;
constexpr unsigned kObjetPilote = 2197;
constexpr unsigned kHauteurAffichages = 2198;
constexpr unsigned kBloques = 2199;
constexpr unsigned kAccesInterdit = 2200;
constexpr unsigned kProteges = 2201;
constexpr unsigned kRepereDefaut = 2202;
constexpr unsigned kUniteDefaut = 2203;
constexpr unsigned kDessinsLimites = 2204;
constexpr unsigned kPilotageBoucle = 2205;
constexpr unsigned kEntete = 2206;
constexpr unsigned kNomsNonAffiches = 2208;
constexpr unsigned kPositionAffichage = 2209;
constexpr unsigned kParametresCommande = 2210;
constexpr unsigned kCommentaire = 2211;
constexpr unsigned kPasPilotage = 2213;
constexpr unsigned kOptionsInterdites = 2214;
constexpr unsigned kHeure = 2215;
constexpr unsigned kDegresDefaut = 2216;
constexpr unsigned kFilDeFer = 2218;
constexpr unsigned kCachePointille = 2219;
constexpr unsigned kObjetLibre2 = 2220;
constexpr unsigned kRepereAffiche = 2221;
constexpr unsigned kPositionRxyz = 2222;
constexpr unsigned kDoubleCadre = 2223;
constexpr unsigned kImpression = 2224;
constexpr unsigned kCopie = 2225;
constexpr unsigned kProjectionOblique = 2226;
constexpr unsigned kParametresProjection = 2227;
constexpr unsigned kPlanFace = 2228;
constexpr unsigned kPlanIsoleDefaut = 2229;
constexpr unsigned kPlanIsole = 2230;
constexpr unsigned kPlanFaceMaintenu = 2231;
constexpr unsigned kPasRotation = 2232;
constexpr unsigned kFin = 2233;
constexpr unsigned kChangementVue = 2234;
// Heads the first line of the trace selection; any further lines of the same list use
// kSuiteSelectionTrace.
constexpr unsigned kSelectionTrace = 2235;
constexpr unsigned kImportation = 2236;
constexpr unsigned kSuiteSelectionTrace = 2237;
constexpr unsigned kSaufRedefinition = 2242;
constexpr unsigned kRappelLimite = 2243;
constexpr unsigned kExportationInterdite = 2244;
constexpr unsigned kColler = 2245;
constexpr unsigned kALaPlace = 2246;
constexpr unsigned kALaPlaceEnGrand = 2247;
constexpr unsigned kGrosCaracteres = 2250;
constexpr unsigned kImportationRotations = 2291;
constexpr unsigned kExportationRotations = 2293;

constexpr unsigned kNonDessine = 2340;
constexpr unsigned kPointsNonLies = 2341;
constexpr unsigned kModifiable = 2344;
constexpr unsigned kNonModifiable = 2345;
constexpr unsigned kParArc = 2347;
constexpr unsigned kParCercle = 2348;
constexpr unsigned kParSegment = 2349;
constexpr unsigned kParRepereDemiDroite = 2350;
constexpr unsigned kParUxyz = 2351;
constexpr unsigned kParRepereDroite = 2353;
constexpr unsigned kPointsLies = 2357;
constexpr unsigned kMarqueFine = 2359;
constexpr unsigned kMarqueEpaisse = 2360;
constexpr unsigned kLargeurImage = 2361;
constexpr unsigned kUniteUxyz = 2362;
constexpr unsigned kNoirEtBlanc = 2363;
constexpr unsigned kCouleur = 2364;

constexpr unsigned kOpaque = 2324;
constexpr unsigned kMarqueNonDessinee = 2325;
constexpr unsigned kNomNonDessine = 2326;
constexpr unsigned kTirete = 2327;
constexpr unsigned kTraitEpais = 2328;
constexpr unsigned kNonGradue = 2329;
constexpr unsigned kMarquesNumeriques = 2330;
constexpr unsigned kQuadrillage = 2331;
constexpr unsigned kNomAGauche = 2336;
constexpr unsigned kNomAuDessus = 2337;
constexpr unsigned kNomAuDessous = 2338;
constexpr unsigned kNomADroite = 2339;
}  // namespace id

// Colour words of colour indices 0..15; 0 and 15 are never written.
constexpr std::array<unsigned, 16> kMotsCouleurs = {0,    2318, 2322, 2316, 2314, 2312, 2310, 2311,
                                                     2321, 2323, 2315, 2319, 2317, 2313, 2320, 0};
// Fill words of fill commands 32..36.
constexpr std::array<unsigned, 5> kMotsRemplissage = {id::kOpaque, 2332, 2333, 2334, 2335};

// Shared by the whole program. EcritTexteFigure copies it into the writer when it starts, so a
// change applies from the next text on.
bool modeTexteComplet = true;

// Copies at most N - 1 characters and then the closing zero, so a longer text is cut: "abcdef"
// into an array of 4 gives "abc". N must be at least 1, or N - 1 wraps round.
template <std::size_t N>
void CopieZero(std::string_view t, std::array<char, N>& destination) {
  const std::size_t n = std::min(t.size(), N - 1);
  std::copy_n(t.begin(), n, destination.begin());
  destination[n] = '\0';
}

// Tells which constructions count as surfaces. LigneDessin passes true, so that a polyhedron's net
// can have a fill word; Reglages passes false, so that a net never heads a list of limited
// drawings. The default branch takes a whole range of catalogue codes, so renumbering the
// catalogue changes the answer.
bool EstCodeSurface(unsigned code, bool avecPatron) {
  switch (code) {
    case c::kSectionPolyedrePlan: case c::kCerclePlanCentreRayon: case c::kCerclePlanCentrePoint:
    case c::kCercleCirconscrit: case c::kCercleInscrit: case c::kImagePolyedre: case c::kCercleAxePoint:
    case c::kPolygoneSommets: case c::kSphere: case c::kSectionSpherePlan:
    case c::kIntersectionPolyedreDemiEspace: case c::kIntersectionDeuxPolyedres: case c::kPolyedreSommets:
    case c::kCylindre: case c::kCone: case c::kTroncDeCone:
      return true;
    case c::kPatronPolyedre: return avecPatron;
    default: return code >= c::kImagePolygone && code <= c::kEnveloppeConvexePolygone;
  }
}

bool DansGenres(std::uint8_t genre, std::initializer_list<std::uint8_t> genresAdmis) {
  for (std::uint8_t g : genresAdmis)
    if (g == genre) return true;
  return false;
}

std::string Mot(unsigned chaine) { return common::ChaineRessource(chaine); }

// The break comes before the line, not after it, so lines are simply appended to one another. The
// indent must not be negative, since it is converted to an unsigned length.
std::string Ligne(unsigned modele, const std::vector<std::string>& valeurs, int indent) {
  return "\r\n" + std::string(static_cast<std::size_t>(indent), ' ') + RemplitModele(modele, valeurs);
}

// The value of a datum text, as the host's value requests compute it.
bool ValeurDonnee(TFigure& figure, const std::string& texte, std::uint8_t contexte, Reel6& valeur) {
  // Zero means success, so it has to be set before the call for the test below to mean anything.
  std::uint16_t erreur = 0;
  CALCULVALEURDONNEE(&figure, texte, contexte, valeur, erreur);
  return erreur == 0;
}

// Good for one text only: Ecrit moves the buffer out, and a refused line is never reset. It keeps
// a reference to the figure, which must therefore outlive it.
class Ecriture {
 public:
  Ecriture(TFigure& f, bool complet) : f_(f), complet_(complet) {}

  bool Ecrit(std::string& texte);
  // The start of the first line too long to be read back; empty when none.
  const std::string& LigneRefusee() const { return ligneRefusee_; }

 private:
  void Ajoute(const std::string& ligne) {
    // A line break, an indent, then the line itself, which the reader must take whole.
    std::size_t debut = 2;
    while (debut < ligne.size() && ligne[debut] == ' ') ++debut;
    // The break and the indent do not count, and a line of exactly kLigneEcriteMax characters
    // still passes. Only the first offender is kept, by its first 40 characters, for the error
    // message; the text goes on growing and is refused in Ecrit.
    if (ligne.size() - debut > kLigneEcriteMax && ligneRefusee_.empty()) ligneRefusee_ = ligne.substr(debut, 40);
    texte_ += ligne;
  }
  // One break is enough for a blank line, because the next line brings its own.
  void Vide() { texte_ += "\r\n"; }
  void Ligne(unsigned modele, const std::vector<std::string>& valeurs, int indent = 0) {
    // The qualification is needed: inside the class the plain name finds this member, which hides
    // the free function.
    Ajoute(trigonel::Ligne(modele, valeurs, indent));
  }
  void LigneSeule(unsigned modele) { Ajoute("\r\n" + Mot(modele)); }
  // An empty string is how the line builders say that everything is at its default.
  void LigneSi(const std::string& ligne) {
    if (!ligne.empty()) Ajoute(ligne);
  }
  std::string Nom(TNumeroObjet n) const { return LitNomObjet(n, f_); }
  std::string NomEcrit(TNumeroObjet n) const { return LitNomEcrit(n, f_); }
  const TObjectEntry& E(unsigned n) const { return f_.EntreesObjets[n]; }
  TNumeroObjet N(unsigned n) const { return static_cast<TNumeroObjet>(n); }

  // The names, ", " between them, on lines of the template: a line is written once its list
  // passes 60 characters.
  void Listes(const std::vector<std::string>& noms, unsigned premier, unsigned suivants);
  template <typename Choix>
  void ListeObjets(unsigned depuis, unsigned modele, Choix choix, bool ecrits = true) {
    std::vector<std::string> noms;
    for (TNumeroObjet n : Ordre(depuis))
      if (choix(E(n))) noms.push_back(ecrits ? NomEcrit(n) : Nom(n));
    // Leaves before the blank line is added, so a setting that applies to no object leaves no
    // trace in the text.
    if (noms.empty()) return;
    Vide();
    Listes(noms, modele, modele);
  }
  // The objects from `depuis` on in the order the written text defines them, which is the
  // order of their numbers once it is read back: lists follow it, so that the text read
  // back writes the same lists.
  std::vector<TNumeroObjet> Ordre(unsigned depuis) const;
  // A zero second entry means that the plane is given by one object. Otherwise three names are
  // joined without a separator, so A, B and C give "ABC".
  std::string NomsPlan(const std::array<TNumeroObjet, 3>& plan) const {
    std::string t = Nom(plan[0]);
    if (plan[1] != 0) t += Nom(plan[1]) + Nom(plan[2]);
    return t;
  }

  void EnTete();
  void Objets();
  void Affichages();
  void Commandes();
  void Reglages();
  void Fin();

  TFigure& f_;
  bool complet_;
  std::string texte_;
  // Doubles as the failure flag: non-empty means that the text must be refused.
  std::string ligneRefusee_;
};

std::vector<TNumeroObjet> Ecriture::Ordre(unsigned depuis) const {
  std::vector<TNumeroObjet> ordre;
  // Predefined objects come first and in number order in both modes, since they have no defining
  // phrase that could move them.
  for (unsigned n = depuis; n < kPremierObjetUtilisateur && n <= f_.nbObjets; ++n) ordre.push_back(N(n));
  const auto section = [&](auto dans) {
    // Starting no lower than the first user object keeps the predefined ones, already added, from
    // appearing twice.
    for (unsigned n = std::max<unsigned>(depuis, kPremierObjetUtilisateur); n <= f_.nbObjets; ++n)
      if (dans(E(n).genre)) ordre.push_back(N(n));
  };
  // These three passes must match the order in which Objets, Affichages and Commandes write the
  // phrases. A point, a display and a second point, numbered in that order, come out as point,
  // point, display.
  if (complet_) {
    section([](std::uint8_t g) { return g != genres::kAffichage && g != genres::kCommande; });
    section([](std::uint8_t g) { return g == genres::kAffichage; });
    section([](std::uint8_t g) { return g == genres::kCommande; });
  } else {
    section([](std::uint8_t) { return true; });
  }
  return ordre;
}

void Ecriture::Listes(const std::vector<std::string>& noms, unsigned premier, unsigned suivants) {
  std::string liste;
  unsigned modele = premier;
  for (const std::string& nom : noms) {
    if (!liste.empty()) liste += ", ";
    liste += nom;
    // The test follows the append, so a name is never split: a list of 58 characters that takes ",
    // AB" reaches 62 and is written whole. At exactly 60 it still takes another name.
    if (liste.size() > kListeNomsMax) {
      Ligne(modele, {liste});
      liste.clear();
      modele = suivants;
    }
  }
  // Writes what is left after the last full line; an empty list of names writes nothing at all.
  if (!liste.empty()) Ligne(modele, {liste});
}

void Ecriture::EnTete() {
  // Assigns rather than appends, so this step has to run before all the others.
  texte_ = Mot(id::kEntete);
  Ligne(id::kVersion, {std::to_string(f_.versionTexte)});
  Vide();
  const TView& v = f_.vue;
  Ligne(id::kUxyz, {common::ChaineDeReel(v.uxyzFenetre)});
  Ligne(id::kRotations,
        {TexteDegres(v.rotationVerticale), TexteDegres(v.rotationHorizontale), TexteDegres(v.rotationFrontale)});
  // An origin within 0.01 of the window's middle in both directions counts as the default: 0.505
  // is left out, while 0.52 in either direction writes both values.
  if (std::fabs(v.positionOrigineX - 0.5) > 0.01 || std::fabs(v.positionOrigineY - 0.5) > 0.01)
    Ligne(id::kPositionRxyz,
          {common::ChaineDeReelExposant(v.positionOrigineX, 4), common::ChaineDeReelExposant(v.positionOrigineY, 4)});
  if (v.projectionOblique != 0) LigneSeule(id::kProjectionOblique);
  // The default of both parameters is -0.3, hence the added 0.3: -0.3005 is off by 0.0005 and is
  // left out, -0.31 is written.
  if (std::fabs(v.parametresOblique[0] + 0.3) > 0.001 || std::fabs(v.parametresOblique[1] + 0.3) > 0.001)
    Ligne(id::kParametresProjection, {common::ChaineDeReelExposant(v.parametresOblique[0], 4),
                                      common::ChaineDeReelExposant(v.parametresOblique[1], 4)});
  if (EstDessine(E(1).style)) LigneSeule(id::kRepereAffiche);
  // These predefined objects have no phrase, so their drawing lines stand here without an indent,
  // and only when the style departs from the default.
  for (unsigned n = 7; n <= 10; ++n) LigneSi(LigneDessin(f_, N(n)));
  if (f_.nbObjets > kObjetsPredefinis) Vide();
}

void Ecriture::Objets() {
  for (unsigned n = kPremierObjetUtilisateur; n <= f_.nbObjets; ++n) {
    const TObjectEntry& e = E(n);
    // In full mode the later sections write these phrases; without the skip they would be defined
    // twice.
    if (complet_ && (e.genre == genres::kAffichage || e.genre == genres::kCommande)) continue;
    Ajoute("\r\n" + EcritPhraseObjet(f_, N(n)));
    // The value and step lines belong to the phrase just written, so they must follow it directly.
    if (EstObjetLibre(e)) {
      LigneSi(LigneParametresObjetLibre(f_, N(n)));
      LigneSi(LignePasPilotage(f_, N(n)));
    }
    if (EstDessinable(e)) LigneSi(LigneDessin(f_, N(n)));
  }
}

void Ecriture::Affichages() {
  bool affichages = false;
  for (unsigned n = kPremierObjetUtilisateur; n <= f_.nbObjets; ++n) affichages = affichages || E(n).genre == genres::kAffichage;
  // Displays are written even without a display zone: a full text must hold every object.
  if (f_.hauteurAffichages <= 0 && !(complet_ && affichages)) return;
  Vide();
  // A height of zero or less means no display zone. In full mode the phrases are then still
  // written, but neither the height nor the positions.
  if (f_.hauteurAffichages > 0) Ligne(id::kHauteurAffichages, {std::to_string(f_.hauteurAffichages)});
  for (unsigned n = kPremierObjetUtilisateur; n <= f_.nbObjets; ++n) {
    if (E(n).genre != genres::kAffichage) continue;
    // Outside full mode Objets has already written the phrase and the drawing line, and only the
    // position remains.
    if (complet_) {
      Ajoute("\r\n" + EcritPhraseObjet(f_, N(n)));
      if (EstDessinable(E(n))) LigneSi(LigneDessin(f_, N(n)));
    }
    if (f_.hauteurAffichages > 0)
      Ligne(id::kPositionAffichage,
            {Nom(N(n)), common::ChaineDeReel(LitReelObjet1(N(n), f_)), common::ChaineDeReel(LitReelObjet2(N(n), f_))},
            3);
  }
}

void Ecriture::Commandes() {
  bool commandes = false;
  for (unsigned n = kPremierObjetUtilisateur; n <= f_.nbObjets; ++n) commandes = commandes || E(n).genre == genres::kCommande;
  if (!commandes) return;
  Vide();
  for (unsigned n = kPremierObjetUtilisateur; n <= f_.nbObjets; ++n) {
    const TObjectEntry& e = E(n);
    if (e.genre != genres::kCommande) continue;
    if (complet_) Ajoute("\r\n" + EcritPhraseObjet(f_, N(n)));
    // The content of these two constructions is in their stored reals, so it is written in full
    // under the name.
    if (e.construction == c::kVueMemorisee || e.construction == c::kAffectationsMemorisees) {
      std::string valeurs;
      // The reals are numbered from 1. They are joined by single spaces on one line, which is not
      // split as Listes would do.
      for (unsigned k = 1; k <= e.nbReels; ++k) {
        if (k > 1) valeurs += ' ';
        valeurs += common::ChaineDeReel(LitReelObjet(k, N(n), f_));
      }
      Ligne(id::kParametresCommande, {Nom(N(n)), valeurs}, 3);
    }
  }
}

// Settings are compared with their defaults and written only when they differ, so a plain figure
// adds little here. Flags that are normally on, such as the display of point names, get their line
// when they are zero.
void Ecriture::Reglages() {
  const auto bouclables = [](const TObjectEntry& e) {
    return (e.construction == c::kEntierLibreIntervalle || e.construction == c::kReelLibreIntervalle) &&
           EstPiloteEnBoucle(e);
  };
  ListeObjets(kPremierObjetUtilisateur, id::kPilotageBoucle, bouclables, false);
  ListeObjets(kPremierObjetUtilisateur, id::kBloques, [](const TObjectEntry& e) { return EstLibreBloque(e); }, false);
  if (f_.objetPilote != 0) {
    Vide();
    Ligne(id::kObjetPilote, {Nom(f_.objetPilote)});
  }

  std::vector<std::string> selection;
  for (TNumeroObjet n : Ordre(kPremierObjetUtilisateur))
    if (f_.selectionTrace.test(n)) selection.push_back(NomEcrit(n));
  if (!selection.empty()) {
    Vide();
    Listes(selection, id::kSelectionTrace, id::kSuiteSelectionTrace);
  }

  bool limites = false;
  // Looks for at least one limited drawing first, so that the blank line and the nested loops are
  // skipped in the usual case.
  for (unsigned n = 4; n <= f_.nbObjets; ++n) limites = limites || (EstDessinable(E(n)) && E(n).convexe != 0);
  if (limites) {
    Vide();
    const std::vector<TNumeroObjet> dessinables = Ordre(4);
    // The lines are grouped by limiting surface: for each one, the inner loop gathers the drawable
    // objects whose convexe field holds its number. Both loops follow the reading order.
    for (TNumeroObjet i : Ordre(1)) {
      if (!EstCodeSurface(E(i).construction, false)) continue;
      std::string noms;
      for (TNumeroObjet n : dessinables) {
        if (!EstDessinable(E(n)) || E(n).convexe != i) continue;
        if (!noms.empty()) noms += ", ";
        noms += NomEcrit(n);
      }
      if (!noms.empty()) Ligne(id::kDessinsLimites, {NomEcrit(i), noms});
    }
  }

  std::array<std::string, 4> cadre;
  for (std::size_t k = 0; k < 4; ++k) cadre[k] = common::ChaineDeReel(f_.doubleCadre[k]).substr(0, 10);
  // The comparison is made on the shortened texts that would be written, not on the numbers. One
  // differing value is enough to write all four.
  if (cadre != std::array<std::string, 4>{"0.1", "0.1", "0.9", "0.9"}) {
    Vide();
    Ligne(id::kDoubleCadre, {cadre[0], cadre[1], cadre[2], cadre[3]});
  }
  // The first letter chooses colour or black and white, the second the unit, and anything but 'C'
  // and 'U' takes the other word. "CU" with 50 gives colour, the Uxyz unit and 50; a size below 1
  // means that nothing is set.
  const auto impression = [&](const TChaine<2>& p, std::int16_t mm, unsigned modele) {
    if (mm < 1) return;
    const std::string_view t = p.texte();
    Vide();
    Ligne(modele, {Mot(!t.empty() && t[0] == 'C' ? id::kCouleur : id::kNoirEtBlanc),
                   Mot(t.size() > 1 && t[1] == 'U' ? id::kUniteUxyz : id::kLargeurImage), std::to_string(mm)});
  };
  impression(f_.parametresImpression, f_.mmImpression, id::kImpression);
  impression(f_.parametresCopie, f_.mmCopie, id::kCopie);
  // Only a user object is worth naming here; a predefined one, or zero, counts as the default. The
  // same holds for the unit below.
  if (f_.repereParDefaut > kObjetsPredefinis) {
    Vide();
    Ligne(id::kRepereDefaut, {Nom(f_.repereParDefaut)});
  }
  if (f_.uniteParDefaut > kObjetsPredefinis) {
    Vide();
    Ligne(id::kUniteDefaut, {Nom(f_.uniteParDefaut)});
  }
  if (f_.degresParDefaut != 0) {
    Vide();
    LigneSeule(id::kDegresDefaut);
  }
  if (f_.vue.pasRotationClavier != 5) {
    Vide();
    Ligne(id::kPasRotation, {common::ChaineDeReel(f_.vue.pasRotationClavier)});
  }

  // Objects with one of the two special protections are kept out of this list, because the lists
  // that follow name them with their own wording.
  ListeObjets(kPremierObjetUtilisateur, id::kProteges, [](const TObjectEntry& e) {
    return EstProtege(e) && !EstProtegeRappelLimite(e) && !EstProtegeSaufRedefinition(e);
  });
  ListeObjets(kPremierObjetUtilisateur, id::kRappelLimite, [](const TObjectEntry& e) { return EstProtegeRappelLimite(e); });
  ListeObjets(kPremierObjetUtilisateur, id::kSaufRedefinition,
              [](const TObjectEntry& e) { return EstProtegeSaufRedefinition(e); });
  // Starts at 1, unlike the lists above, because access to predefined objects can be forbidden
  // too.
  ListeObjets(1, id::kAccesInterdit, [](const TObjectEntry& e) { return EstAccesInterdit(e); });

  if (f_.importationActive != 0) LigneSeule(id::kImportation);
  if (f_.importationRotations != 0) LigneSeule(id::kImportationRotations);
  if (f_.exportationRotations != 0) LigneSeule(id::kExportationRotations);
  if (f_.filDeFer != 0) LigneSeule(id::kFilDeFer);
  if (f_.cacheEnPointille != 0) LigneSeule(id::kCachePointille);
  if (f_.nomsPointsAffiches == 0) LigneSeule(id::kNomsNonAffiches);

  if (f_.planFace[0] != 0) {
    Vide();
    Ligne(id::kPlanFace, {NomsPlan(f_.planFace), std::to_string(f_.etapesPlanFace)});
  }
  // The same three fields serve both cases: an active isolated plane is written as such, an
  // inactive one that is still set as the default for later.
  if (f_.planIsoleActif != 0) {
    Vide();
    Ligne(id::kPlanIsole, {NomsPlan(f_.planIsole)});
  } else if (f_.planIsole[0] != 0) {
    Vide();
    Ligne(id::kPlanIsoleDefaut, {NomsPlan(f_.planIsole)});
  }
  if (f_.planFaceMaintenu != 0) LigneSeule(id::kPlanFaceMaintenu);
  if (f_.exportationAutorisee == 0) LigneSeule(id::kExportationInterdite);
  if (f_.changementVueAutorise == 0) LigneSeule(id::kChangementVue);
  if (f_.periodeHorloge != 100) {
    Vide();
    Ligne(id::kHeure, {std::to_string(f_.periodeHorloge)});
  }

  // Lets the blank line be written once, just before the first pasted point, and not at all when
  // there is none. It is set again for the next list.
  bool premier = true;
  for (unsigned n = kPremierObjetUtilisateur; n <= f_.nbObjets; ++n) {
    if (E(n).construction != c::kPointLibreEspace || E(n).collage == 0) continue;
    if (premier) Vide();
    premier = false;
    Ligne(id::kColler, {Nom(N(n)), Nom(E(n).collage)});
  }
  premier = true;
  for (unsigned n = kPremierObjetUtilisateur; n <= f_.nbObjets; ++n) {
    if (E(n).genre != genres::kPoint) continue;
    const std::string apres = LitTexteApresNom(N(n), f_);
    if (apres.empty()) continue;
    if (premier) Vide();
    premier = false;
    std::string masque = apres;
    // Semicolons are stored as byte 255, so the written text holds no plain semicolon from this
    // string: "a;b" becomes a, that byte, b.
    std::replace(masque.begin(), masque.end(), ';', static_cast<char>(255));
    // For a point, the style mark that means numbered graduations on a frame selects the wording
    // for large text.
    Ligne(EstNumerote(E(n).style) ? id::kALaPlaceEnGrand : id::kALaPlace, {Nom(N(n)), masque});
  }

  TForbiddenOptionsList options;
  RemplitListeOptionsInterdites(f_, options);
  if (options.nbLignes > 0) {
    Vide();
    // These lines already begin with their own line break, so they go to Ajoute as they are; each
    // ends at the zero that CopieZero stored.
    for (unsigned k = 0; k < options.nbLignes; ++k) Ajoute(std::string(options.lignes[k].data()));
  }
  if (f_.demarrerGrosCaracteres != 0) LigneSeule(id::kGrosCaracteres);
}

void Ecriture::Fin() {
  if (f_.paragrapheDiffere) {
    Vide();
    // Added without Ajoute, as is the comment below: the limit on line length does not apply to
    // them, but their size counts towards the total.
    texte_ += *f_.paragrapheDiffere;
  }
  Vide();
  if (f_.commentaire) {
    // The reader ends the comment before the line breaks ahead of the end line, so trailing
    // line breaks cannot be kept; a comment of line breaks alone is none.
    std::string_view commentaire = *f_.commentaire;
    while (!commentaire.empty() && (commentaire.back() == '\r' || commentaire.back() == '\n'))
      commentaire.remove_suffix(1);
    if (!commentaire.empty()) {
      texte_ += "\r\n" + Mot(id::kCommentaire) + "\r\n";
      texte_ += commentaire;
    }
  }
  // The end line is the last thing in the text, with no line break after it.
  texte_ += "\r\n" + Mot(id::kFin);
}

bool Ecriture::Ecrit(std::string& texte) {
  EnTete();
  Objets();
  Affichages();
  Commandes();
  Reglages();
  Fin();
  // Both limits are checked only once everything is built. On failure the caller's string is
  // emptied, so a partial text cannot be taken for a full one.
  if (!ligneRefusee_.empty() || texte_.size() > kTexteFigureMax) {
    texte.clear();
    return false;
  }
  texte = std::move(texte_);
  return true;
}

}  // namespace

void InitialiseUniteEcriture() { modeTexteComplet = true; }
bool ModeTexteComplet() { return modeTexteComplet; }
void FixeModeTexteComplet(bool complet) { modeTexteComplet = complet; }

// Returns false with an empty text when a line or the whole is too long, and shows the reason only
// if asked.
bool EcritTexteFigure(TFigure& figure, std::string& texte, bool montreMessage) {
  Ecriture ecriture(figure, modeTexteComplet);
  if (ecriture.Ecrit(texte)) return true;
  if (montreMessage) {
    // The parameter must be set before the message is shown. An empty refused line means that the
    // total length was the problem; if both limits were passed, the line is reported.
    ParametreMessage1.affecte(ecriture.LigneRefusee());
    AfficheMessageErreur(ecriture.LigneRefusee().empty() ? kMessageTexteTropLong : kMessageLigneTropLongue);
  }
  return false;
}

// Angles up to 720 degrees either way are kept as they are, so 400 stays 400. Beyond that whole
// turns are dropped and the sign is kept: 725 gives 5, -725 gives -5.
Reel6 RotationVueReduite(Reel6 degres) { return std::fabs(degres) > 720 ? std::fmod(degres, 360) : degres; }

std::string TexteDegres(Reel6 radians) {
  Reel6 degres = RotationVueReduite(radians * 180.0 / kPi);
  const Reel6 entier = std::round(degres);
  // Converting from radians leaves tiny errors, so a value within a millionth of a whole degree is
  // written as that whole number: 29.9999999 becomes 30.
  if (std::fabs(degres - entier) <= 1e-6) degres = entier;
  return common::ChaineDeReel(degres);
}

std::string LigneDessin(const TFigure& figure, TNumeroObjet n) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  const TStyleWord& s = e.style;
  std::vector<std::string> mots;
  const unsigned couleur = LitCouleurStyle(s);
  // The colour is used directly as an index, so it must stay within 0..15. Colour 4 is the default
  // of the predefined objects 7 to 10 and is not mentioned for them.
  if (kMotsCouleurs[couleur] != 0 && !(couleur == 4 && n >= 7 && n <= 10)) mots.push_back(Mot(kMotsCouleurs[couleur]));
  if (e.genre == genres::kPoint) {
    // Vertical and horizontal placement are independent, so a name can be both above and to the
    // left. Within each pair the first test wins.
    if (EstNomAuDessus(s)) mots.push_back(Mot(id::kNomAuDessus));
    else if (EstNomAuDessous(s)) mots.push_back(Mot(id::kNomAuDessous));
    if (EstNomADroite(s)) mots.push_back(Mot(id::kNomADroite));
    else if (EstNomAGauche(s)) mots.push_back(Mot(id::kNomAGauche));
    // A mark that is not drawn has no thickness word.
    if (!EstMarqueDessinee(s)) mots.push_back(Mot(id::kMarqueNonDessinee));
    else if (EstMarqueFine(s)) mots.push_back(Mot(id::kMarqueFine));
    else if (EstMarqueEpaisse(s)) mots.push_back(Mot(id::kMarqueEpaisse));
    if (!EstNomDessine(s)) mots.push_back(Mot(id::kNomNonDessine));
  }
  using namespace genres;
  if (DonneEpaisseurTrait(s) > 1 && DansGenres(e.genre, {kSegment, kDroite, kDemiDroite, kCercle, kArc, kPolyedre,
                                                          kPolygone, kCourbe, kSphere}))
    mots.push_back(Mot(id::kTraitEpais));
  // Dashes are written for fewer kinds than thickness: curves and spheres have no such word here.
  if (DonneStylePlume(s) == 1 && DansGenres(e.genre, {kSegment, kDroite, kDemiDroite, kCercle, kArc, kPolyedre, kPolygone}))
    mots.push_back(Mot(id::kTirete));
  if (EstCodeSurface(e.construction, true)) {
    const unsigned remplissage = LitCodeRemplissage(s);
    // The fill commands start at 32, so 34 picks entry 2 of the table, which is 2333. Other codes
    // have no word and are passed over.
    if (remplissage >= 32 && remplissage <= 36) mots.push_back(Mot(kMotsRemplissage[remplissage - 32]));
  }
  if (e.genre == kRepere) {
    // A grid makes the missing graduation irrelevant, so the word is written only when the frame
    // has neither.
    if (!EstGradue(s) && !EstQuadrille(s)) mots.push_back(Mot(id::kNonGradue));
    if (EstQuadrille(s)) mots.push_back(Mot(id::kQuadrillage));
    if (EstNumerote(s)) mots.push_back(Mot(id::kMarquesNumeriques));
  } else if (e.construction == c::kDroiteMunieRepere) {
    if (!EstGradue(s)) mots.push_back(Mot(id::kNonGradue));
    if (EstNumerote(s)) mots.push_back(Mot(id::kMarquesNumeriques));
  }
  // A curve states its linking either way, so it always gets a drawing line. Circles, arcs and
  // spheres mention it only when the points are not linked.
  if (e.genre == kCourbe) mots.push_back(Mot(EstPointsNonLies(s) ? id::kPointsNonLies : id::kPointsLies));
  else if (DansGenres(e.genre, {kCercle, kArc, kSphere}) && EstPointsNonLies(s)) mots.push_back(Mot(id::kPointsNonLies));
  if (!EstDessine(s)) mots.push_back(Mot(id::kNonDessine));
  if (mots.empty()) return {};
  std::string liste;
  for (const std::string& m : mots) liste += (liste.empty() ? "" : ", ") + m;
  // User objects are indented under their phrase; 7 to 10 have none and start at the margin.
  return Ligne(id::kDessin, {LitNomEcrit(n, figure), liste}, n >= 7 && n <= 10 ? 0 : 3);
}

// Where the free values are stored depends on the construction: from real 1 for a free point in
// space and for free numbers, from real 4 for the other points. Any other construction gives an
// empty string, which means no line.
std::string LigneParametresObjetLibre(const TFigure& figure, TNumeroObjet n) {
  const auto v = [&](unsigned k) { return common::ChaineDeReel(LitReelObjet(k, n, figure)); };
  const std::string nom = LitNomObjet(n, figure);
  switch (figure.EntreesObjets[n].construction) {
    case c::kPointLibreEspace: return Ligne(id::kObjetLibre3, {nom, v(1), v(2), v(3)}, 3);
    case c::kPointLibreCoordonneesEntieres: return Ligne(id::kObjetLibre3, {nom, v(4), v(5), v(6)}, 3);
    case c::kPointLibreDansPlan: case c::kPointLibreDansPolygone: case c::kPointLibreSurSphere:
      return Ligne(id::kObjetLibre2, {nom, v(4), v(5)}, 3);
    case c::kPointLibreSurSegment: case c::kPointLibreSurDemiDroite: case c::kPointLibreSurDroite:
    case c::kPointLibreSurCercle: case c::kPointLibreSurArc: case c::kPointLibreAbscisseEntiere:
      return Ligne(id::kObjetLibre1, {nom, v(4)}, 3);
    case c::kEntierLibreIntervalle: case c::kReelLibreIntervalle: case c::kReelLibre: case c::kEntierLibre:
      return Ligne(id::kObjetLibre1, {nom, v(1)}, 3);
    default: return {};
  }
}

std::string TextePasPilotage(TFigure& figure, TNumeroObjet n) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  const bool intervalle = e.construction == c::kEntierLibreIntervalle || e.construction == c::kReelLibreIntervalle;
  // The step is the third parameter of a number free in an interval and the first of any other
  // free object.
  std::string pas = FormeTexteParametre(figure, LitIndiceParametre(intervalle ? 3 : 1, n, figure), false);
  Reel6 valeur = 0;
  const Reel6 stockee = e.nbReels > 0 ? LitReelObjet(e.nbReels, n, figure) : 0;
  // The step's own text is preferred, unless the stored step is more than a tenth away from its
  // value. For "0.1", a stored 0.105 keeps the text, while 0.2 is written instead. A text that
  // cannot be evaluated is kept.
  if (ValeurDonnee(figure, pas, 2, valeur) && std::fabs(stockee - valeur) > std::fabs(valeur) / 10)
    pas = common::ChaineDeReel(stockee);
  return pas;
}

std::string LignePasPilotage(TFigure& figure, TNumeroObjet n) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  const std::uint8_t code = e.construction;
  const bool intervalle = code == c::kEntierLibreIntervalle || code == c::kReelLibreIntervalle;
  const std::string pas = TextePasPilotage(figure, n);

  // The default step depends on the construction; those not named below, such as free integers,
  // keep 1.
  std::string parDefaut = "1";
  if (code == c::kPointLibreSurSegment || code == c::kPointLibreSurCercle || code == c::kPointLibreSurArc ||
      code == c::kPointLibreDansPolygone)
    parDefaut = "0.01";
  else if (code == c::kPointLibreEspace || code == c::kPointLibreSurDemiDroite || code == c::kPointLibreSurDroite ||
           code == c::kPointLibreDansPlan || code == c::kReelLibreIntervalle || code == c::kReelLibre)
    parDefaut = "0.1";
  const bool autreReference = !intervalle && EstPasAutreReference(e);
  // The comparison is on text, so a step typed as "0.10" is written although it equals 0.1. A
  // default step is still written when it uses the other reference or is fixed.
  if (pas == parDefaut && !autreReference && !EstPasFixe(e)) return {};

  std::string mots;
  switch (code) {
    // The flag only says "not the usual reference", and the usual one varies: a segment steps by
    // its own length unless flagged, a half-line by Uxyz unless flagged.
    case c::kPointLibreSurSegment: mots = Mot(autreReference ? id::kParUxyz : id::kParSegment); break;
    case c::kPointLibreSurDemiDroite: mots = Mot(autreReference ? id::kParRepereDemiDroite : id::kParUxyz); break;
    case c::kPointLibreSurDroite: mots = Mot(autreReference ? id::kParRepereDroite : id::kParUxyz); break;
    case c::kPointLibreSurCercle: mots = Mot(autreReference ? id::kParUxyz : id::kParCercle); break;
    case c::kPointLibreSurArc: mots = Mot(autreReference ? id::kParUxyz : id::kParArc); break;
    default: break;
  }
  if (!mots.empty()) mots += ", ";
  mots += Mot(EstPasFixe(e) ? id::kNonModifiable : id::kModifiable);
  return Ligne(id::kPasPilotage, {LitNomObjet(n, figure), pas, mots}, 3);
}

void RemplitListeOptionsInterdites(const TFigure& figure, TForbiddenOptionsList& liste) {
  liste = TForbiddenOptionsList{};
  ListeOptionsInterdites(figure.optionsAutorisees, liste.nbOptions, liste.options);
  std::string travail;
  const auto vide = [&] {
    if (travail.empty()) return;
    // Each number is added with a comma after it, so the last comma goes before the line is built.
    if (travail.back() == ',') travail.pop_back();
    if (liste.nbLignes < liste.lignes.size()) CopieZero(Ligne(id::kOptionsInterdites, {travail}, 0), liste.lignes[liste.nbLignes++]);
    travail.clear();
  };
  for (unsigned k = 0; k < liste.nbOptions; ++k) {
    const std::string chemin = CheminOptionMenu(liste.options[k]);
    // An option that the menu cannot name cannot be written.
    if (chemin.empty()) continue;
    // Flushing before the append keeps each option number whole on one line.
    if (travail.size() > kTravailOptionsMax) vide();
    travail += chemin + ',';
  }
  // Writes the last, partly filled line; it does nothing when no option is forbidden.
  vide();
  CopieZero(travail, liste.travail);
}

}  // namespace trigonel
