/*
 * Edits a figure's text, of which the edit control holds one page at a time while Texte holds the
 * whole. What the user types reaches the whole text through RemetPage, so an operation that
 * changes page, saves, prints or runs the text calls it first and gives up if it refuses;
 * MontrePage then fills the control again from Texte. Unsaved changes are the control's own flag
 * together with Modifie, which remembers them when the control is refilled. The phrase list is a
 * popup that talks to the editor through WM_COMMAND messages. Menu commands arrive in Commande,
 * and searches cross page ends through ZonePagesEditeur.
 */
#include "framework/editors/figure_text_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <optional>

#include "common/files.h"
#include "common/menus.h"
#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "framework/editors/editor_texts.h"
#include "framework/editors/figure_text_files.h"
#include "framework/base/file_chooser.h"
#include "framework/editors/find_replace.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_strings.h"
#include "framework/base/styled_dialogs.h"
#include "framework/editors/text_printout.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/window.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

constexpr std::uint16_t kDialogueCharger = 32520;
constexpr std::uint16_t kDialogueEnregistrerSous = 32521;

constexpr unsigned kTitreFichierIntrouvable = 6216;
constexpr unsigned kFichierIntrouvable = 6217;

// The paging items, in their order on the menu bar.
constexpr unsigned kArticlesPages[] = {texte::kPagePrecedente, texte::kPageSuivante,
                                       texte::kPremierePage, texte::kDernierePage};

void Exclamation(const std::string& texte, unsigned idTitre) {
  common::AfficheBoiteStyle(texte, common::ChaineRessource(idTitre), platform::MB_ICONEXCLAMATION);
}

void SignaleTropLong() {
  common::AfficheBoiteStyle(
      platform::Ansi<"Le texte est trop long : une page tient au plus 19999 caractères\net le "
                     "texte entier au plus 60000.\nRaccourcissez-le.">(),
      platform::Ansi<"Texte trop long">(), platform::MB_ICONEXCLAMATION);
}

// A text with every line break as CR LF, as the edit control gives it back.
std::string FinsDeLigneEdition(std::string_view texte) {
  // Text without a line break needs no conversion. Otherwise the round trip through the editor's
  // form makes the breaks uniform.
  if (texte.find_first_of("\r\n") == std::string_view::npos) return std::string(texte);
  return DepuisEditeur(VersEditeur(texte));
}

}  // namespace

TPhraseListWindow::TPhraseListWindow(TFigureTextWindow* editeur, std::string_view legende,
                                     const std::vector<std::string>& lignes)
    : TutorWindow(editeur, GenreFenetre::Popup), Liste(new QListWidget(this)), editeur_(editeur) {
  platform::SetWindowText(hwnd(), legende);
  setWindowTitle(platform::ToQString(legende));
  Liste->setProperty("id", 200);
  Liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  for (const std::string& ligne : lignes) Liste->addItem(platform::ToQString(ligne));
  Liste->setGeometry(0, 0, width(), height());
  // The row travels in the high word of lParam and the low word stays 0, because a low word other
  // than 0 would make the editor take the message for a control's notification.
  connect(Liste, &QListWidget::itemDoubleClicked, this, [this] {
    platform::SendMessage(editeur_->hwnd(), platform::WM_COMMAND, kCommandeInserePhrase,
                          platform::MakeLong(0, static_cast<std::uint16_t>(Liste->currentRow())));
  });
  QWidget* cadre = editeur->Cadre();
  const QRect r = cadre ? cadre->frameGeometry() : QRect();
  const int ecran = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  // The list opens at the right edge of the editor's frame and moves left in steps of 45 until at
  // least 45 pixels fit on the screen: with a width of 1024, an edge at 1000 is over 979 and
  // becomes 955.
  int x = r.x() + r.width();
  while (x > ecran - 45) x -= 45;
  PlaceFenetreAvecLegende(this, x, r.y() + 16, 200, 188);
}

Lresult TPhraseListWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_SIZE:
      Liste->setGeometry(0, 0, platform::LoWord(lParam), platform::HiWord(lParam));
      return DefaultProc(message, wParam, lParam);
    case platform::WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) != platform::SC_CLOSE) return DefaultProc(message, wParam, lParam);
      // The editor closes its open list on this command, whichever command had opened it. The
      // list's platform window is destroyed during the call, so nothing of it is used afterwards.
      platform::SendMessage(editeur_->hwnd(), platform::WM_COMMAND, texte::kPhrasesDeCreation, 0);
      return 0;
    case platform::WM_CLOSE:
      // DefaultProc turns the system command Close into WM_CLOSE, and here it goes the other way.
      // The case above must therefore handle that command itself, or the two would send each other
      // messages without end.
      return Send(platform::WM_SYSCOMMAND, platform::SC_CLOSE, 0);
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

TFigureTextWindow::TFigureTextWindow(TutorWindow* parent, std::string_view titre, std::string_view texte)
    : TSearchEditWindow(parent, titre), titre_(titre) {
  // The breaks are made uniform before the length is measured, since a lone LF grows by one byte:
  // "a\nb" goes from 3 to 4.
  std::string complet = FinsDeLigneEdition(texte);
  if (complet.size() > kTexteCompletMax) {
    // The figure's writer never gives that much; should it, the cut is told.
    complet.resize(kTexteCompletMax);
    SignaleTropLong();
  }
  Texte.Charge(complet);

  using platform::AppendMenu;
  using platform::MF_STRING;
  auto article = [](platform::Hmenu menu, unsigned id) {
    AppendMenu(menu, MF_STRING, id, common::ChaineRessource(id));
  };
  const platform::Hmenu fichier = platform::CreatePopupMenu();
  AppendMenu(fichier, MF_STRING, kCommandeNouveau, "&Nouveau");
  AppendMenu(fichier, MF_STRING, kCommandeOuvrir, "&Ouvrir..");
  AppendMenu(fichier, MF_STRING, kCommandeEnregistrerSous, "Enregistrer &sous...");
  article(fichier, texte::kImprimerTexte);
  AppendMenu(fichier, platform::MF_SEPARATOR, 0u, "");
  article(fichier, texte::kInsererFichier);
  article(fichier, texte::kEnregistrerSelection);
  AppendMenu(menu_, platform::MF_POPUP, fichier, "&Fichier");
  AjouteMenusEdition(menu_, false);
  article(menu_, texte::kExecuterTexte);
  // A text of one page gets no paging items. AjouteArticlesPages puts them in once the text grows;
  // articlesPages_ keeps them from being added twice.
  if (Texte.Pagine) {
    for (unsigned id : kArticlesPages) article(menu_, id);
    articlesPages_ = true;
  }
  const platform::Hmenu aide = platform::CreatePopupMenu();
  for (unsigned id : {texte::kAideEditeur, texte::kPhrasesDeCreation, texte::kAutresPhrases,
                      texte::kElementsDePhrases})
    article(aide, id);
  AppendMenu(menu_, platform::MF_POPUP, aide, common::ChaineRessource(texte::kMenuPointInterrogation));
  platform::SetMenu(hwnd(), menu_);
  // The flag is cleared after the fill, so that loading the text does not count as a change by the
  // user.
  FixeTexteEditeur(Texte.TextePage);
  FixeEditeurModifie(false);
}

// The list keeps a plain pointer to this editor, so it is deleted at once, while the editor's
// members still exist. Deleting null does nothing when no list is open.
TFigureTextWindow::~TFigureTextWindow() { delete FenetrePhrases.data(); }

void TFigureTextWindow::SetupWindow() { ActualiseArticlesPages(); }

void TFigureTextWindow::AjusteTailleEditeur() { AjusteTaille(70, 48, 18, 48); }

// Puts the control's text back into the whole text. False means that the text is too long and that
// the user has been told; callers must then leave the page where it is, or the typing on it would
// be lost.
bool TFigureTextWindow::RemetPage() {
  const std::string page = TexteEditeur();
  if (!Texte.RemetPage(page)) {
    SignaleTropLong();
    return false;
  }
  // The control's flag is carried over to Modifie before it is cleared, so a change on one page is
  // still known after another page is shown.
  Modifie = Modifie || EditeurModifie();
  FixeEditeurModifie(false);
  return true;
}

// Overwrites what the control holds, so RemetPage must have succeeded before, unless the old text
// is meant to go.
void TFigureTextWindow::MontrePage() {
  ActualiseArticlesPages();
  FixeTexteEditeur(Texte.TextePage);
  FixeEditeurModifie(false);
  SelectionneTexte(0, 0);
}

// An empty DebutApresPage means that no page follows, and an empty FinAvantPage that none
// precedes; the two items for that direction are greyed.
void TFigureTextWindow::ActualiseArticlesPages() {
  if (!articlesPages_) return;
  auto fixe = [this](unsigned id, bool actif) {
    if (actif)
      common::ActiveArticleMenu(menu_, id);
    else
      common::GriseArticleMenu(menu_, id);
  };
  fixe(texte::kPageSuivante, Texte.DebutApresPage.has_value());
  fixe(texte::kDernierePage, Texte.DebutApresPage.has_value());
  fixe(texte::kPagePrecedente, Texte.FinAvantPage.has_value());
  fixe(texte::kPremierePage, Texte.FinAvantPage.has_value());
  platform::DrawMenuBar(hwnd());
}

void TFigureTextWindow::AjouteArticlesPages() {
  if (articlesPages_) return;
  // Positions count from 0, so the four items take places 4 to 7, ahead of the help menu. The
  // number depends on what the constructor puts before them and must change with it.
  unsigned position = 4;
  for (unsigned id : kArticlesPages)
    platform::InsertMenu(menu_, position++, platform::MF_BYPOSITION | platform::MF_STRING, id,
                         common::ChaineRessource(id));
  articlesPages_ = true;
  platform::DrawMenuBar(hwnd());
}

std::string TFigureTextWindow::DonneTexteComplet() {
  // TexteComplet does not follow the typing by itself, so the page on screen is put back first.
  RemetPage();
  return Texte.TexteComplet;
}

// mouvement is the TTextePagine method that loads the wanted page. If the current page is refused,
// the editor stays on it with its text untouched.
void TFigureTextWindow::ChangePage(void (TTextePagine::*mouvement)()) {
  if (!RemetPage()) return;
  (Texte.*mouvement)();
  MontrePage();
}

void TFigureTextWindow::MontreLigne(int n) {
  if (!RemetPage()) return;
  const std::size_t debut = Texte.DebutPage();
  const TTextePagine::Selection s = Texte.MontreLigne(n);
  // The control is refilled only when the page has moved or its text differs; for a line already
  // on screen, changing the selection is enough.
  if (Texte.DebutPage() != debut || TexteEditeur() != Texte.TextePage) MontrePage();
  // A line that the page ends in the middle of its CR LF runs to the page's end.
  SelectionneTexte(s.debut, s.fin);
}

void TFigureTextWindow::FixeNomFichier(std::string_view nom) {
  NomFichier = nom;
  const std::string legende = LegendeEditeur(titre_, NomFichier);
  platform::SetWindowText(hwnd(), legende);
  // The platform window and the Qt frame each have a title of their own, so both are set.
  if (Cadre()) Cadre()->setWindowTitle(platform::ToQString(legende));
}

// True means that the current text may be dropped: it is unchanged, it has just been saved, or the
// user answered No. Cancel, or a save that was given up, returns false and the caller must stop.
bool TFigureTextWindow::DemandeEnregistrement() {
  Modifie = Modifie || EditeurModifie();
  if (!Modifie) return true;
  const int reponse =
      platform::MessageBox(hwnd(), QuestionEnregistrement(NomFichier),
                           common::ChaineRessource(texte::kTexteModifie),
                           platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (reponse == platform::IDYES) return EnregistreTexte();
  return reponse == platform::IDNO;
}

void TFigureTextWindow::ProposeEnregistrementAvantFermeture() {
  Modifie = Modifie || EditeurModifie();
  if (!Modifie) return;
  // Without Annuler: the editor goes whatever the answer.
  std::string question = common::ChaineRessource(texte::kEnregistrer);
  if (!NomFichier.empty()) {
    const std::string change = common::ChaineRessource(texte::kTexteAChange);
    // Only the first line of the resource text follows the name; without a line break find gives
    // npos and substr keeps it all. The question itself comes after an empty line.
    question = "\"" + NomFichier + "\" " + change.substr(0, change.find('\n')) + "\n\n" + question;
  }
  if (platform::MessageBox(hwnd(), question, common::ChaineRessource(texte::kTexteModifie),
                           platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES)
    EnregistreTexte();
}

// True also when there is nothing to save. A changed text goes through the file dialog even if it
// already has a name.
bool TFigureTextWindow::EnregistreTexte() {
  Modifie = Modifie || EditeurModifie();
  return Modifie ? EnregistreTexteSous(Quoi::Tout) : true;
}

void TFigureTextWindow::NouveauTexte() {
  // Asked before anything is touched, so that Cancel leaves the text, its name and its flags as
  // they were.
  if (!DemandeEnregistrement()) return;
  FixeNomFichier("");
  PagineAvant = Texte.Pagine;
  Texte.Charge("");
  Modifie = false;
  // Also clears the control's own flag; Modifie alone would leave the old page's changes counted
  // against the new text.
  MontrePage();
}

std::string TFigureTextWindow::TexteSelectionne() const {
  const std::size_t debut = DebutSelection();
  // The offsets count within the page on screen, not within the whole text: a selection from 5 to
  // 9 gives 4 characters starting at offset 5.
  return TexteEditeur().substr(debut, FinSelection() - debut);
}

void TFigureTextWindow::ChoisitFichierTexte(Mode mode) {
  // An insertion keeps the current text, so only opening another file asks about unsaved changes.
  if (mode == Mode::Ouvrir && !DemandeEnregistrement()) return;
  // chemin goes into the dialog as a file pattern and comes back as the chosen path.
  std::string chemin = mode == Mode::Inserer ? "*.pr3" : "*.ofg";
  TFileChooser choix(Cadre(), kDialogueCharger, chemin, mode == Mode::Inserer ? 415 : 402);
  if (choix.Execute() != kBoutonOk) return;
  if (!common::FichierExiste(chemin)) {
    Exclamation(common::MessageParametre(kFichierIntrouvable, chemin), kTitreFichierIntrouvable);
    return;
  }
  // CheminFichier is what LitFichierTexte reads, so it is set before the attempt and keeps the
  // path even if reading fails. NomFichier, shown in the caption, changes only after a successful
  // opening.
  CheminFichier = chemin;
  if (mode == Mode::Ouvrir) {
    if (LitFichierTexte(Mode::Ouvrir)) FixeNomFichier(chemin);
  } else if (LitFichierTexte(Mode::Inserer)) {
    // Needed because an insertion into the whole text ends with MontrePage, which clears the
    // control's flag.
    Modifie = true;
  }
}

// Does not ask about unsaved changes; a successful load replaces the current text, so the caller
// has to settle that first.
bool TFigureTextWindow::ChargeFichierTexte(std::string_view chemin) {
  CheminFichier = chemin;
  if (!LitFichierTexte(Mode::Ouvrir)) return false;
  FixeNomFichier(chemin);
  return true;
}

bool TFigureTextWindow::LitFichierTexte(Mode mode) {
  const FichierTexteLu lu = velmaris::LitFichierTexte(CheminFichier);
  if (lu.etat == LectureTexte::TropGrand) {
    Exclamation(common::ChaineRessource(texte::kFichierTropGrand), texte::kChargementImpossible);
    return false;
  }
  if (lu.etat != LectureTexte::Lu) {
    Exclamation("Le fichier " + CheminFichier + std::string(platform::Ansi<"\nne peut pas être lu.">()),
                texte::kChargementImpossible);
    return false;
  }
  const std::string texte = FinsDeLigneEdition(lu.texte);
  if (mode == Mode::Ouvrir) {
    // The limit is checked again because uniform line breaks lengthen the text: a file of 59000
    // bytes with 2000 lone LFs becomes 61000. Nothing has been replaced so far, so a refusal keeps
    // the current text.
    if (texte.size() > kTexteCompletMax) {
      Exclamation(common::ChaineRessource(texte::kFichierTropGrand), texte::kChargementImpossible);
      return false;
    }
    PagineAvant = Texte.Pagine;
    Texte.Charge(texte);
    Modifie = false;
    if (Texte.Pagine) AjouteArticlesPages();
    MontrePage();
    SelectionneTexte(0, 0);
    return true;
  }

  // If the user declines, the selected text stays and the file goes in at the start of the
  // selection.
  if (DebutSelection() != FinSelection() &&
      platform::MessageBox(platform::Hwnd(), common::ChaineRessource(texte::kRemplacerSelection),
                           common::ChaineRessource(texte::kTitreInsertion),
                           platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_TASKMODAL) ==
          platform::IDYES)
    RemplaceSelection("");
  // After a replacement the selection is empty and its start is the place where the text was
  // removed, so both answers give the insertion point here.
  const std::size_t curseur = DebutSelection();
  SelectionneTexte(curseur, curseur);
  // The page is put back after the removal, so that the size check below does not count the
  // replaced text and the offsets match the control.
  if (!RemetPage()) return false;
  if (Texte.TexteComplet.size() + texte.size() > kTexteCompletMax) {
    Exclamation(common::ChaineRessource(texte::kInsertionTropLongue), texte::kErreurInsertion);
    return false;
  }
  if (!Texte.Pagine && Texte.TexteComplet.size() + texte.size() <= kTaillePage) {
    // The page takes it all: the edit control inserts it, so that it can be undone.
    RemplaceSelection(texte);
    SelectionneTexte(curseur, curseur);
    return true;
  }
  // Into the whole text, and the page rebuilt from its start.
  const std::size_t position = Texte.DebutPage() + curseur;
  // curseur counts from the start of the page: on a page that begins at 15000, a cursor at 200
  // means offset 15200 of the whole text.
  Texte.TexteComplet.insert(position, texte);
  // ChargePageSuivante loads from DebutApresPage, so pointing it at the current page's own start
  // reloads this page with the inserted text instead of moving on.
  Texte.DebutApresPage = Texte.DebutPage();
  // The text has just outgrown a single page, so paging is switched on and its menu items are
  // added before the page is loaded.
  if (!Texte.Pagine && Texte.TexteComplet.size() > kTaillePage) {
    PagineAvant = false;
    Texte.Pagine = true;
    AjouteArticlesPages();
  }
  Texte.ChargePageSuivante();
  MontrePage();
  SelectionneTexte(curseur, curseur);
  return true;
}

// Keeps offering the file dialog until the text is written, the user cancels, or the page is too
// long. A bad name, a protected file, a declined replacement and a failed write each lead back to
// the dialog.
bool TFigureTextWindow::EnregistreTexteSous(Quoi quoi) {
  const bool selection = quoi == Quoi::Selection;
  for (;;) {
    std::string chemin = selection ? "*.pr3" : "*.ofg";
    TFileChooser choix(Cadre(), kDialogueEnregistrerSous, chemin, selection ? 414 : 407);
    if (choix.Execute() != kBoutonOk) return false;
    // The cut to 255 characters comes before the checks, so the name that is checked is the one
    // that is written.
    chemin = chemin.substr(0, 255);
    // Reset on each round, since an earlier round may have agreed to replace a different file.
    RemplaceExistant = false;
    if (!common::EstNomFichierValide(chemin)) {
      Exclamation(common::MessageParametre(texte::kNomIncorrect, NomRefuse(chemin)),
                  texte::kErreurEnregistrement);
      continue;
    }
    const int genre = common::GenreFichier(chemin);
    if (genre == common::kFichierLectureSeule) {
      Exclamation(common::MessageParametre(texte::kFichierProtege, chemin), texte::kErreurEnregistrement);
      continue;
    }
    if (genre == common::kFichierModifiable) {
      // The second button is the default, so pressing Enter without reading does not replace the
      // file.
      if (platform::MessageBox(platform::Hwnd(), common::MessageParametre(texte::kFichierARemplacer, chemin),
                               chemin,
                               platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2 |
                                   platform::MB_TASKMODAL) != platform::IDYES)
        continue;
      RemplaceExistant = true;
    }
    CheminFichier = chemin;
    std::string texte;
    if (selection) {
      texte = TexteSelectionAEcrire(TexteSelectionne());
    } else {
      // Another file name would not help against a text that is too long, so this leaves the loop
      // instead of asking again.
      if (!RemetPage()) return false;
      texte = Texte.TexteComplet;
    }
    switch (velmaris::EcritFichierTexte(CheminFichier, texte, RemplaceExistant)) {
      case kTexteEcrit:
        // Saving a selection does not save the text, so its changes still count as unsaved.
        if (!selection) {
          FixeEditeurModifie(false);
          Modifie = false;
          FixeNomFichier(NomFichier);
        }
        return true;
      case kPlaceInsuffisanteTexte:
        Exclamation(common::ChaineRessource(texte::kDisquePlein), texte::kErreurEnregistrement);
        break;
      case kMemoireInsuffisanteTexte:
        Exclamation(common::ChaineRessource(texte::kMemoireInsuffisante), texte::kErreurEnregistrement);
        break;
      default:
        Exclamation(common::ChaineRessource(texte::kVerifiezLecteur), texte::kErreurEnregistrement);
        break;
    }
  }
}

void TFigureTextWindow::EnregistreSelection() {
  if (DebutSelection() == FinSelection()) {
    Exclamation(common::ChaineRessource(texte::kSelectionnerTexte), texte::kTitreErreurSimple);
    return;
  }
  EnregistreTexteSous(Quoi::Selection);
}

// Any of the three list commands closes an open list, even one that another command had opened; a
// second command is needed to show a different list.
void TFigureTextWindow::BasculeListePhrases(unsigned commande) {
  if (FenetrePhrases) {
    TPhraseListWindow* liste = FenetrePhrases;
    // The widget is deleted only some time after DestroyWindow, and until then the guarded pointer
    // would not be null. Clearing it first keeps a command that arrives in between from using the
    // dying list.
    FenetrePhrases = nullptr;
    platform::DestroyWindow(liste->hwnd());
    return;
  }
  const ListePhrases phrases = DonneListePhrases(commande);
  auto* liste = new TPhraseListWindow(this, phrases.legende, phrases.lignes);
  liste->MakeWindow();
  FenetrePhrases = liste;
}

void TFigureTextWindow::InserePhrase(int index) {
  // The row comes from a message, so it is checked against the list that is open now, which may be
  // gone or have fewer lines.
  if (!FenetrePhrases || index < 0 || index >= FenetrePhrases->Liste->count()) return;
  const std::string phrase =
      platform::FromQString(FenetrePhrases->Liste->item(index)->text()).substr(0, 255);
  RemplaceSelection(phrase);
}

void TFigureTextWindow::ImprimeTexte() {
  const std::string titre = platform::GetWindowText(hwnd()).substr(0, 63);
  const std::string selection = TexteSelectionne();
  // The selection was read from the control and the whole text comes from Texte, so the page must
  // be put back for the two to agree.
  if (!RemetPage()) return;
  TTextPrintout impression(titre, Texte.TexteComplet, selection);
  impression.Document = CheminFichier;
  // The print dialog offers the selection alone.
  Imprimante.Imprime(this, impression);
}

void TFigureTextWindow::RemplaceDansPages() {
  if (!DemandeReglages(kDialogueRemplacer)) return;
  Recherche.EstRemplacement = true;
  // A replacement in a paged text starts from the first page, wherever the user is. The current
  // page is put back first, because loading another one drops what the control holds.
  if (Texte.Pagine) {
    if (!RemetPage()) return;
    Texte.ChargePremierePage();
    MontrePage();
  }
  SelectionneTexte(0, 0);
  ExecuteRecherche();
}

namespace {

// The search on the edit control's page; a page that holds the motif no more hands over to
// the next one that does.
class ZonePagesEditeur : public TZoneEditeur {
 public:
  explicit ZonePagesEditeur(TFigureTextWindow& fenetre) : TZoneEditeur(fenetre), editeur_(fenetre) {}
  bool PasseAPageSuivante(const TSearchSettings& reglages) override {
    // The order matters: with no page after this one there is nothing to search, and
    // MotifApresPage looks in Texte, which has to hold the edits of this page first. False ends
    // the search on the current page.
    if (!editeur_.Texte.DebutApresPage || !editeur_.RemetPage() || !MotifApresPage(editeur_.Texte, reglages))
      return false;
    editeur_.Texte.ChargePageSuivante();
    editeur_.MontrePage();
    Selectionne(0, 0);
    // The zone still holds the text of the page before, so it is read again once the control shows
    // the new one.
    RelitTexte();
    return true;
  }

 private:
  TFigureTextWindow& editeur_;
};

}  // namespace

void TFigureTextWindow::ExecuteRecherche() {
  // A text of one page needs no page changes, so the ordinary search on the control is enough.
  if (!Texte.Pagine) {
    TSearchEditWindow::ExecuteRecherche();
    return;
  }
  ZonePagesEditeur zone(*this);
  LanceRecherche(zone);
}

Lresult TFigureTextWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  if (message == platform::WM_SETFOCUS) {
    // The window does not keep the focus for itself: it passes it to the edit control, so that
    // typing goes into the text.
    Editeur->setFocus();
    if (Cadre()) Cadre()->activateWindow();
    return 0;
  }
  return TSearchEditWindow::WindowProc(message, wParam, lParam);
}

// Returning 0 ends the command's route, even when the action was cancelled or refused. Commands
// not listed here go to the base class, which may pass them on.
std::optional<Lresult> TFigureTextWindow::Commande(unsigned id, Lparam lParam) {
  switch (id) {
    case texte::kExecuterTexte:
      // A text too long to be put back together is not run in its old state.
      if (RemetPage()) EnvoieAuParent(WM_REMPLACEFIGURE, 0, 0);
      return 0;
    case texte::kPageSuivante: ChangePage(&TTextePagine::ChargePageSuivante); return 0;
    case texte::kPagePrecedente: ChangePage(&TTextePagine::ChargePagePrecedente); return 0;
    case texte::kPremierePage: ChangePage(&TTextePagine::ChargePremierePage); return 0;
    case texte::kDernierePage: ChangePage(&TTextePagine::ChargeDernierePage); return 0;
    case texte::kPhrasesDeCreation:
    case texte::kAutresPhrases:
    case texte::kElementsDePhrases: BasculeListePhrases(id); return 0;
    // The high word carries the row that the phrase list sent on a double click.
    case kCommandeInserePhrase: InserePhrase(platform::HiWord(lParam)); return 0;
    case texte::kImprimerTexte: ImprimeTexte(); return 0;
    case texte::kAideEditeur:
      // The high word tells the parent which editor asks for help, while the low word 0 keeps the
      // message a menu command.
      EnvoieAuParent(platform::WM_COMMAND, kCommandeAideFigure, platform::MakeLong(0, kCommandeTexteFigure));
      return 0;
    case kCommandeRemplacer: RemplaceDansPages(); return 0;
    case kCommandeNouveau: NouveauTexte(); return 0;
    case kCommandeOuvrir: ChoisitFichierTexte(Mode::Ouvrir); return 0;
    case texte::kInsererFichier: ChoisitFichierTexte(Mode::Inserer); return 0;
    case kCommandeEnregistrer: EnregistreTexte(); return 0;
    case kCommandeEnregistrerSous: EnregistreTexteSous(Quoi::Tout); return 0;
    case texte::kEnregistrerSelection: EnregistreSelection(); return 0;
    default: return TSearchEditWindow::Commande(id, lParam);
  }
}

}  // namespace velmaris
