#include "language/text_execution.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "draw/trace_modes.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "record/construction_catalogue.h"
#include "record/engine_state.h"
#include "language/figure_lifecycle.h"
#include "language/figure_commands.h"
#include "language/figure_loading.h"
#include "language/line_matching.h"
#include "language/line_support.h"
#include "record/object_entries.h"
#include "language/object_line_requests.h"
#include "language/object_texts.h"
#include "language/text_line_handlers.h"
#include "platform/timer.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

constexpr std::string_view kCleFin = "Fin de la figure";

constexpr unsigned kStyleDessine = 38;
constexpr unsigned kStyleNonDessine = 37;

bool EstObjetModele(unsigned modele) {
  return modele == 2000 || (modele >= 2003 && modele <= 2189) || modele == 2296;
}

void Repeint(TFigure& figure, const TParsedLine& line) {
  if (line.redessine != 0) TourneVueEtRepeint(figure, 1, 0, 0, 0);
}

void RedessineSiDemande(TFigure& figure, const TParsedLine& line) {
  if (line.redessine != 0) REDESSINEBRUTAL(figure);
}

void DemarreHorloge(TFigure& figure) {
  if (!figure.fenetre) return;
  platform::SetTimer(figure.fenetre, kTimerHorloge, figure.periodeHorloge);
  figure.horlogeActive = 1;
  PosteCommandeFigure(figure, commande::kHorloge);
}

// The frame Rxyz shown or not: the style word alone while reading a text, the full switch
// with its redraw when the line is drawn at once.
void AfficheRepere(TFigure& figure, const TParsedLine& line, bool affiche) {
  TStyleWord& s = figure.EntreesObjets[1].style;
  if (line.redessine == 0) {
    AppliqueCodeStyle(affiche ? kStyleDessine : kStyleNonDessine, s);
  } else if (EstDessine(s) != affiche) {
    BasculeRepereRxyz(figure);
  }
}

// The lines that act on the figure record alone; false for a template that is none of them.
bool ExecuteActionSimple(TFigure& figure, TParsedLine& line) {
  TEtatMoteur& moteur = Moteur();
  switch (line.modele) {
    case 2207: PosteCommandeFigure(figure, commande::kGrosCaracteres, true); break;
    case 2208:
      if (figure.nomsPointsAffiches == 1) {
        figure.nomsPointsAffiches = 0;
        RedessineSiDemande(figure, line);
      }
      break;
    case 2272:
      if (figure.nomsPointsAffiches == 0) {
        figure.nomsPointsAffiches = 1;
        RedessineSiDemande(figure, line);
      }
      break;
    case 2216: figure.degresParDefaut = 1; break;
    case 2217: figure.cadrageBloque = 1; break;
    case 2271: figure.cadrageBloque = 0; break;
    case 2218:
      figure.filDeFer = 1;
      Repeint(figure, line);
      break;
    case 2219:
      figure.cacheEnPointille = 1;
      Repeint(figure, line);
      break;
    case 2286:
      figure.filDeFer = 0;
      figure.cacheEnPointille = 0;
      Repeint(figure, line);
      break;
    case 2289:
      figure.filDeFer = 0;
      figure.cacheEnPointille = 1;
      Repeint(figure, line);
      break;
    case 2221: AfficheRepere(figure, line, true); break;
    case 2287: AfficheRepere(figure, line, false); break;
    case 2231:
    case 2288:
      figure.planFaceMaintenu = line.modele == 2231 ? 1 : 0;
      PosteCommandeFigure(figure, commande::kPlanFaceMaintenu);
      break;
    case 2234: figure.changementVueAutorise = 0; break;
    case 2290: figure.changementVueAutorise = 1; break;
    case 2236:
    case 2279: {
      const std::uint8_t voulu = line.modele == 2236 ? 1 : 0;
      if (figure.importationActive != voulu) {
        figure.importationActive = voulu;
        PosteCommandeFigure(figure, commande::kImportation);
      }
      break;
    }
    case 2244: figure.exportationAutorisee = 0; break;
    case 2280: figure.exportationAutorisee = 1; break;
    case 2248: figure.nonValidesAutorises = 0; break;
    case 2249: figure.nonValidesAutorises = 1; break;
    case 2250:
      figure.grosCaracteres = 1;
      figure.demarrerGrosCaracteres = 1;
      break;
    case 2251:
    case 2252:
      if (!moteur.demarrageImmediat) {
        line.resultat = kLigneDifferee;
      } else if (figure.modeTrace == 0 && figure.traceALaDemande == 0) {
        if (line.modele == 2251) {
          DemarreModeTrace(figure);
          PosteCommandeFigure(figure, commande::kModeTrace);
        } else {
          DemarreModeTraceALaDemande(figure);
          PosteCommandeFigure(figure, commande::kModeTraceALaDemande);
        }
      }
      break;
    case 2255:
      if (!moteur.demarrageImmediat) line.resultat = kLigneDifferee;
      else if (figure.horlogeActive == 0) DemarreHorloge(figure);
      break;
    case 2256:
      if (!moteur.demarrageImmediat) line.resultat = kLigneDifferee;
      else PosteCommandeFigure(figure, commande::kCommentaire, true);
      break;
    case 2264: PosteCommandeFigure(figure, commande::kHistorique, true); break;
    case 2266:
      if (figure.modeTrace != 0 || figure.traceALaDemande != 0) {
        QuitteModesTrace(figure);
        PosteCommandeFigure(figure, commande::kModeTrace);
      }
      break;
    case 2267:
      DemarreModeTrace(figure);
      PosteCommandeFigure(figure, commande::kModeTrace);
      break;
    case 2268:
      DemarreModeTraceALaDemande(figure);
      PosteCommandeFigure(figure, commande::kModeTraceALaDemande);
      break;
    case 2269:
      if (figure.horlogeActive == 0) DemarreHorloge(figure);
      break;
    case 2270:
      if (figure.horlogeActive != 0 && figure.fenetre) {
        platform::KillTimer(figure.fenetre, kTimerHorloge);
        figure.horlogeActive = 0;
        PosteCommandeFigure(figure, commande::kHorloge);
      }
      break;
    case 2291: figure.importationRotations = 1; break;
    case 2292: figure.importationRotations = 0; break;
    case 2293: figure.exportationRotations = 1; break;
    case 2294: figure.exportationRotations = 0; break;
    default: return false;
  }
  return true;
}

void ExecuteModele(TFigure& figure, TParsedLine& line) {
  const unsigned modele = line.modele;
  if (EstObjetModele(modele)) {
    CreeObjetDapresPhrase(line, figure);
    return;
  }
  if (ExecuteActionSimple(figure, line)) return;
  switch (modele) {
    // View, projection, page and clock lines.
    case 2193: TraiteLigneUxyz(figure, line); break;
    case 2194: TraiteLigneRotations(figure, line); break;
    case 2222: TraiteLignePositionRxyz(figure, line); break;
    case 2227: TraiteLigneParametresProjection(figure, line); break;
    case 2228: TraiteLignePlanDeFaceParDefaut(figure, line); break;
    case 2229: TraiteLignePlanIsoleParDefaut(figure, line); break;
    case 2230: TraiteLignePlanIsole(figure, line); break;
    case 2284: TraiteLigneNePlusIsoler(figure, line); break;
    case 2232: TraiteLignePasRotation(figure, line); break;
    case 2198: TraiteLigneHauteurAffichages(figure, line); break;
    case 2223: TraiteLigneDoubleCadre(figure, line); break;
    case 2224: TraiteLigneImpression(figure, line); break;
    case 2225: TraiteLigneCopieAjustee(figure, line); break;
    case 2215: TraiteLigneHeure(figure, line); break;
    case 2226:
    case 2285:
      TraiteLigneProjection(figure, line, modele == 2226);
      PosteCommandeFigure(figure, commande::kProjection);
      break;
    // Object state and list lines.
    case 2199: TraiteLigneObjetsBloques(figure, line); break;
    case 2200: TraiteLigneAccesInterdit(figure, line); break;
    case 2201: TraiteLigneObjetsProteges(figure, line); break;
    case 2242: TraiteLigneProtegerSaufRedefinition(figure, line); break;
    case 2243: TraiteLigneRappelLimite(figure, line); break;
    case 2258: TraiteLigneAutoriserAcces(figure, line); break;
    case 2259: TraiteLigneDeproteger(figure, line); break;
    case 2265:
    case 2275: TraiteLigneAutoriserPiloter(figure, line); break;
    case 2205: TraiteLignePilotageEnBoucle(figure, line); break;
    case 2235: TraiteLigneSelectionTrace(figure, line); break;
    case 2237: TraiteLigneSuiteSelectionTrace(figure, line); break;
    case 2204: TraiteLigneDessinsLimites(figure, line); break;
    case 2273: TraiteLigneDessiner(figure, line); break;
    case 2274: TraiteLigneGommer(figure, line); break;
    case 2257: TraiteLigneSupprimer(figure, line); break;
    case 2260: TraiteLigneRenommer(figure, line); break;
    case 2245: TraiteLigneColler(figure, line); break;
    case 2214: TraiteLigneOptionsInterdites(figure, line); break;
    case 2276: TraiteLigneAutoriserOptions(figure, line); break;
    // Style, replacement-text and display lines.
    case 2192:
    case 2295: AppliqueDessin(figure, line); break;
    case 2001:
    case 2002:
    case 2246:
    case 2247: TraiteLigneALaPlace(figure, line); break;
    case 2209: TraiteLignePositionAffichage(figure, line); break;
    // Free-object, assignment and command lines.
    case 2190:
    case 2191:
    case 2220: TraiteLigneObjetLibre(figure, line); break;
    case 2197: TraiteLigneObjetLibreActif(figure, line); break;
    case 2213: TraiteLignePasDePilotage(figure, line); break;
    case 2261: TraiteLigneAffecterVariable(figure, line); break;
    case 2262: TraiteLigneAffecterPoint(figure, line); break;
    case 2263: TraiteLigneAffecterCoordonnees(figure, line); break;
    case 2210: TraiteLigneParametresCommande(figure, line); break;
    case 2281: TraiteLigneExecuterCommandes(figure, line); break;
    case 2282: TraiteLigneExecuterTouche(figure, line); break;
    case 2253: TraiteLigneDemarrerTouche(figure, line); break;
    case 2254: TraiteLigneDemarrerCommandes(figure, line); break;
    // Result codes of the text execution.
    case 2211: line.resultat = kCommentaireAtteint; break;
    case 2238: line.resultat = kDescriptionInterface; break;
    case 2239: line.resultat = kDebutDeBloc; break;
    // Accepted without any action: 2195, 2196, 2202, 2203, 2206, 2212, 2233, 2240, 2277,
    // 2278, 2283.
    default: break;
  }
}

// The deferred paragraph is a run of lines, each after CR LF.
void AjouteLigneDifferee(std::string& differe, std::string_view ligne) {
  differe += "\r\n";
  differe += ligne;
}

std::string_view SansBlancsFinaux(std::string_view ligne, bool tabulations) {
  while (!ligne.empty() && (ligne.back() == ' ' || (tabulations && ligne.back() == '\t'))) ligne.remove_suffix(1);
  return ligne;
}

// The first CR or LF at or after i, or the end: two searches for one character each, which
// go faster than a test of every character.
std::size_t FinDeLigne(std::string_view texte, std::size_t i) {
  const std::size_t lf = texte.find('\n', i);
  const std::size_t bout = lf == std::string_view::npos ? texte.size() : lf;
  const std::size_t cr = texte.substr(i, bout - i).find('\r');
  return cr == std::string_view::npos ? bout : i + cr;
}

// The next line of the deferred paragraph from position i; false at its end.
bool LitLigneDifferee(std::string_view texte, std::size_t& i, std::string_view& ligne) {
  for (;;) {
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t' || texte[i] == '\r' || texte[i] == '\n')) ++i;
    if (i >= texte.size()) return false;
    const std::size_t debut = i;
    while (i < texte.size() && texte[i] != '\r' && texte[i] != '\n') ++i;
    ligne = SansBlancsFinaux(texte.substr(debut, i - debut), false);
    if (ligne.empty() || ligne.front() == '%') continue;
    ligne = SansBlancsFinaux(ligne.substr(0, ligne.find('%')), true);
    if (!ligne.empty()) return true;
  }
}

// "Fin de la figure" ends a text only where it begins a line (after blanks and one quote at
// most): a display text, a replacement text or a remark may hold the same words.
bool EstLigneFin(std::string_view texte, std::size_t pos) {
  const auto blancs = [&] {
    while (pos > 0 && (texte[pos - 1] == ' ' || texte[pos - 1] == '\t')) --pos;
  };
  blancs();
  if (pos > 0 && (texte[pos - 1] == '"' || texte[pos - 1] == '\'')) --pos;
  blancs();
  return pos == 0 || texte[pos - 1] == '\r' || texte[pos - 1] == '\n';
}

// The first or the last end line of a text; npos when it has none.
std::size_t ChercheLigneFin(std::string_view texte, bool derniere) {
  if (derniere) {
    for (std::size_t p = texte.rfind(kCleFin); p != std::string_view::npos; p = p > 0 ? texte.rfind(kCleFin, p - 1) : std::string_view::npos)
      if (EstLigneFin(texte, p)) return p;
  } else {
    for (std::size_t p = texte.find(kCleFin); p != std::string_view::npos; p = texte.find(kCleFin, p + 1))
      if (EstLigneFin(texte, p)) return p;
  }
  return std::string_view::npos;
}

// Where the text stops for an end line at `fin`: before the line breaks ahead of it.
std::size_t CoupureAvant(std::string_view texte, std::size_t fin) {
  if (fin == std::string_view::npos) return texte.size();
  while (fin > 0 && (texte[fin - 1] == '\r' || texte[fin - 1] == '\n')) --fin;
  return fin;
}

// The work records of the lines, kept from one line to the next. A line may execute other
// lines (commands), so each depth takes a record of its own.
class RecordLigne {
 public:
  RecordLigne() {
    auto& libres = Libres();
    if (libres.empty()) {
      record_ = std::make_unique<TParsedLine>();
    } else {
      record_ = std::move(libres.back());
      libres.pop_back();
      record_->Reinitialise();
    }
  }
  ~RecordLigne() { Libres().push_back(std::move(record_)); }
  RecordLigne(const RecordLigne&) = delete;
  RecordLigne& operator=(const RecordLigne&) = delete;

  TParsedLine& operator*() { return *record_; }

 private:
  static std::vector<std::unique_ptr<TParsedLine>>& Libres() {
    thread_local std::vector<std::unique_ptr<TParsedLine>> libres;
    return libres;
  }
  std::unique_ptr<TParsedLine> record_;
};

std::uint16_t ExecutionFichier(TFigure& figure, const char* texte) {
  return ExecuteTexteFigure(figure, texte != nullptr ? std::string_view(texte) : std::string_view(), 1);
}

}  // namespace

std::uint16_t ExecutePhrase(TFigure& figure, std::string_view ligne, bool redessine, std::uint8_t niveau) {
  RecordLigne record;
  TParsedLine& line = *record;
  line.niveauAcces = niveau;
  line.redessine = redessine ? 1 : 0;
  std::string_view texte = ligne;
  if (!texte.empty() && (texte.front() == '"' || texte.front() == '\'')) {
    texte.remove_prefix(1);
    if (!texte.empty() && (texte.back() == '"' || texte.back() == '\'')) texte.remove_suffix(1);
  }
  // Two apostrophes in a row stand for a double quote.
  if (texte.find("''") == std::string_view::npos) {
    line.ligne.assign(texte);
  } else {
    line.ligne.clear();
    for (std::size_t i = 0; i < texte.size(); ++i) {
      if (texte[i] == '\'' && i + 1 < texte.size() && texte[i + 1] == '\'') {
        line.ligne += '"';
        ++i;
      } else {
        line.ligne += texte[i];
      }
    }
  }
  AnalysePhrase(line);
  if (line.resultat != kLigneExecutee) return line.resultat;
  ExecuteModele(figure, line);
  return line.resultat;
}

void CreeObjetDapresPhrase(TParsedLine& line, TFigure& figure) {
  line.codeConstruction = LitCodeDePhrase(line.modele == 2296 ? 2114 : line.modele);
  if (line.codeConstruction == constructions::kTexte) {
    // The displayed text as typed, with its blanks and case; a ';' in it travels masked so
    // that it stays inside its datum.
    std::string texte = TexteApresDeuxPoints(line);
    common::MasquePointsVirgules(texte);
    line.Creneau(1) = std::move(texte);
  }
  JointCreneaux(line);
  std::string nom;
  // An object's angle unit is its own: the figure's default unit follows the default-angle
  // line alone. The writer puts commands after the other objects and that line after them
  // all, so the last unit of a written text need not be the figure's default.
  const std::uint8_t degresParDefaut = figure.degresParDefaut;
  const std::uint16_t resultat =
      PrepareDemandeCreation(figure, line.donnees, line.niveauAcces, line.codeConstruction, nom);
  figure.degresParDefaut = degresParDefaut;
  if (resultat != 0) {
    line.resultat = kCreationEchouee;
    return;
  }
  line.nomNouvelObjet = std::move(nom);
  RedessineSiDemande(figure, line);
}

void MontrePhraseIncorrecte(std::string_view ligne) {
  common::AfficheBoite(ligne, common::ChaineRessource(message_ligne::kTitrePhraseIncorrecte));
}

std::uint16_t ExecuteTexteFigure(TFigure& figure, std::string_view texte, std::uint8_t niveau) {
  // The executed part stops before the line breaks ahead of the first end line. The comment
  // block runs to the last one: the writer puts it at the very end, and a comment may hold
  // the same words as any free text.
  const std::size_t premiereFin = ChercheLigneFin(texte, false);
  const std::size_t derniereFin = ChercheLigneFin(texte, true);
  const std::string_view t = texte.substr(0, CoupureAvant(texte, premiereFin));

  std::string differe;
  std::uint16_t compteur = 1;
  std::size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    if (c == '\r' || (c == '\n' && (i == 0 || t[i - 1] != '\r'))) {
      if (compteur < 0xFFFF) ++compteur;
      ++i;
      continue;
    }
    if (c == '\n' || c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    const std::size_t debut = i;
    i = FinDeLigne(t, i);
    const std::string_view ligne = SansBlancsFinaux(t.substr(debut, i - debut), false);
    if (ligne.size() > kLigneTexteMax) {
      MontrePhraseIncorrecte(ligne.substr(0, kLigneTexteMax));
      return compteur;
    }
    if (ligne.front() == '%') {
      AjouteLigneDifferee(differe, ligne);
      continue;
    }
    const std::uint16_t resultat = ExecutePhrase(figure, ligne, false, niveau);
    if (resultat == kLigneExecutee) continue;
    if (resultat == kLigneDifferee) {
      AjouteLigneDifferee(differe, ligne);
      continue;
    }
    if (resultat == kCommentaireAtteint) {
      // The comment starts after the line break that ends the "Commentaire" line. A block
      // with nothing but line breaks before the end line is empty and dropped.
      const std::size_t finCommentaire = CoupureAvant(texte, derniereFin);
      std::size_t debutCommentaire = i;
      if (debutCommentaire < texte.size() && texte[debutCommentaire] == '\r') ++debutCommentaire;
      if (debutCommentaire < texte.size() && texte[debutCommentaire] == '\n') ++debutCommentaire;
      if (debutCommentaire < finCommentaire)
        figure.commentaire = std::string(texte.substr(debutCommentaire, finCommentaire - debutCommentaire));
      else if (derniereFin == std::string_view::npos)
        figure.commentaire.reset();
      break;
    }
    if (resultat == kDescriptionInterface) break;
    MontrePhraseIncorrecte(ligne);
    return compteur;
  }
  if (!differe.empty()) figure.paragrapheDiffere = std::move(differe);
  return 0;
}

std::uint16_t ExecuteParagrapheDiffere() {
  TEtatMoteur& moteur = Moteur();
  TFigure* figure = moteur.figureParagrapheDiffere;
  if (figure == nullptr || !figure->paragrapheDiffere) return 0;
  // A copy: a line may change the figure's own paragraph.
  const std::string paragraphe = *figure->paragrapheDiffere;
  std::size_t i = 0;
  std::string_view ligne;
  while (LitLigneDifferee(paragraphe, i, ligne)) {
    if (ExecutePhrase(*figure, ligne, false, 1) != kLigneExecutee) {
      MontrePhraseIncorrecte(ligne);
      break;
    }
  }
  moteur.figureParagrapheDiffere = nullptr;
  return 0;
}

void AjouteLigneCommentaire(TFigure& figure, std::string_view ligne) {
  // The comment is the text under the "Commentaire" line, which the writer puts before it:
  // a header kept in the comment would be written twice.
  if (!figure.commentaire) figure.commentaire.emplace();
  *figure.commentaire += ligne.substr(0, common::kLongueurTexte);
  *figure.commentaire += "\r\n";
}

void InitialiseUniteExecution() {
  Moteur().demarrageImmediat = true;
  Moteur().figureParagrapheDiffere = nullptr;
  InstalleExecutionTexteFigure(&ExecutionFichier);
}

}  // namespace trigonel

// Exports.
namespace trigonel {

namespace {

std::uint16_t ExecuteLigneHote(TFigure* figure, const std::string& ligne, std::uint8_t niveau, bool redessine) {
  if (figure == nullptr) return kPhraseIncorrecte;
  const std::uint16_t resultat = ExecutePhrase(*figure, ligne, redessine, niveau);
  if (resultat != kLigneExecutee && resultat != kCommentaireAtteint) MontrePhraseIncorrecte(ligne);
  return resultat;
}

}  // namespace

std::uint16_t EXECUTELIGNEFIGURE(TFigure* figure, const std::string& ligne, std::uint8_t niveau) {
  return ExecuteLigneHote(figure, ligne, niveau, false);
}

std::uint16_t EXECUTELIGNEFIGUREETREDESSINE(TFigure* figure, const std::string& ligne, std::uint8_t niveau) {
  return ExecuteLigneHote(figure, ligne, niveau, true);
}

std::uint16_t EXECUTETEXTEFIGURE(TFigure* figure, const char* texte, std::uint8_t niveau) {
  if (figure == nullptr) return 1;
  return ExecuteTexteFigure(*figure, texte != nullptr ? std::string_view(texte) : std::string_view(), niveau);
}

std::uint16_t EXECUTEPARAGRAPHEAEXECUTIONDIFFEREE() { return ExecuteParagrapheDiffere(); }

void AJOUTELIGNECOMMENTAIRE(TFigure* figure, const std::string& ligne) {
  if (figure != nullptr) AjouteLigneCommentaire(*figure, ligne);
}

std::uint16_t RENOMMEVU(TFigure* figure, std::uint8_t niveau, const std::string& liste) {
  if (figure == nullptr) return kPhraseIncorrecte;
  return RenommeObjetsSauvegarde(*figure, niveau, liste);
}

}  // namespace trigonel
