// Every kind of window of the program opened the way a pupil opens it (a menu item of the
// menu bar, a toolbar button clicked, a key sent to the window that has the focus) and closed
// the way a pupil closes it (the window's own command or button, Escape or Enter, or the close
// button of its frame), in the Qt backend, without a single warning from Qt on the console and
// with nothing left on the screen after. The offscreen platform's own notes on what it cannot
// do (raise, grab the mouse...) are not the program's faults.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/editors/comment_window.h"
#include "framework/figure_host/figure_annex_windows.h"
#include "framework/base/file_chooser.h"
#include "framework/figure_host/formula_list.h"
#include "framework/base/help_viewer.h"
#include "framework/figure_host/input_box.h"
#include "framework/base/page_sets.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_strings.h"
#include "framework/pupil_work/report_window.h"
#include "framework/editors/search_edit_window.h"
#include "framework/figure_host/style_palette.h"
#include "framework/base/styled_dialogs.h"
#include "framework/program/toolbar.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "framework/program/tutor_main_window.h"
#include "module_harness.h"
#include "modules/list_page.h"
#include "modules/situation_module.h"
#include "platform/cp1252.h"
#include "platform/qt_backend.h"
#include "platform/qt_text.h"
#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"

namespace {

using platform::Ansi;
using tutor_test::ArticleDuChemin;
using Chemin = std::vector<std::string_view>;

std::vector<std::string>* avertissements = nullptr;

void NoteAvertissement(QtMsgType type, const QMessageLogContext&, const QString& texte) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (texte.startsWith("This plugin does not support")) return;
  if (avertissements) avertissements->push_back(texte.toStdString());
}

// The test's clock, with the platform's message boxes shown for real, so that they are
// closed by a key as a pupil closes them.
class BoitesReelles : public tutor_test::HorlogeDeTest {
 public:
  explicit BoitesReelles(platform::Backend& qt) : HorlogeDeTest(qt), qt_(qt) {}
  int ShowMessageBox(platform::Hwnd h, std::string_view texte, std::string_view titre, unsigned style) override {
    return qt_.ShowMessageBox(h, texte, titre, style);
  }

 private:
  platform::Backend& qt_;
};

// Notes each window that is shown, by its caption: a window that comes and goes within one
// command (the print's abort window) is seen too.
class TemoinAffichages : public QObject {
 public:
  std::vector<std::string> montrees;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
      montrees.push_back(static_cast<QWidget*>(o)->windowTitle().toStdString());
    return false;
  }
};

// A click of the left button in a window at a point of its client area.
struct Clic {
  QWidget* fenetre;
  QPoint point;
  Qt::KeyboardModifiers modificateurs = Qt::NoModifier;
};

// How a pupil opens a window: a menu item of the main window's bar, a toolbar button, or a
// key sent to the window that has the focus (the click, when set, comes first).
struct Geste {
  Chemin menu;
  std::uint16_t outil = 0;
  int touche = 0;
  Qt::KeyboardModifiers modificateurs = Qt::NoModifier;
  std::function<Clic()> clique = nullptr;
};

// How a pupil closes it.
enum class Par {
  Commande,  // an item of the window's own menu bar
  Bouton,    // one of its buttons, clicked
  Echap,     // Escape, sent to the window that has the focus
  Cadre,     // the close button of the frame: QWidget::close() on the top-level window
  Ailleurs,  // a click elsewhere
};

struct CasFenetre {
  const char* nom;
  Geste ouvre;
  // The window as the program holds it, nullptr once it has gone.
  std::function<QWidget*()> fenetre;
  Par ferme;
  Chemin commande = {};                                 // Par::Commande
  std::function<QAbstractButton*()> bouton = nullptr;  // Par::Bouton
  std::function<Clic()> ailleurs = nullptr;            // Par::Ailleurs
};

// A modal dialog: opened, then ended by a key while it runs. A file chooser is cancelled by
// the dialogs' journal, which notes its caption.
struct CasDialogue {
  const char* nom;
  Geste ouvre;
  std::function<bool(QWidget*)> estDuGenre;
  Qt::Key touche;
  std::string legendeChoix = {};
};

class WindowSmoke : public tutor_test::ModuleHarness {
 protected:
  void SetUp() override {
    platform::qt::Install(qt_test::Application());
    qt_ = &platform::CurrentBackend();
    ModuleHarness::SetUp();
    boites_.emplace(*qt_);
    platform::InstallBackend(&*boites_);
    avertissements = &vus_;
    precedent_ = qInstallMessageHandler(NoteAvertissement);
    qApp->installEventFilter(&temoin_);
    QObject::connect(&repondeur_, &QTimer::timeout, [this] { RepondModal(); });
    repondeur_.start(5);
  }
  void TearDown() override {
    repondeur_.stop();
    qApp->removeEventFilter(&temoin_);
    platform::InstallBackend(&*horloge);
    ModuleHarness::TearDown();
    boites_.reset();
    qInstallMessageHandler(precedent_);
    avertissements = nullptr;
    for (const std::string& v : vus_) ADD_FAILURE() << "Qt said: " << v;
    for (const std::string& m : inattendus_) ADD_FAILURE() << "unexpected dialog: " << m;
  }

  // A modal dialog that runs is ended with the key asked for, once; any other is noted as
  // unexpected and ended with Escape.
  void RepondModal() {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || m == modal_.data() || !m->isVisible() || dynamic_cast<velmaris::TStyledMessageDialog*>(m) ||
        dynamic_cast<velmaris::TFileChooser*>(m))
      return;
    modal_ = m;
    if (toucheModale_) {
      // Judged now: the dialog may live on the stack of the command that runs it.
      genreVu_ = genreAttendu_ && genreAttendu_(m);
      nomModal_ = typeid(*m).name();
      QTest::keyClick(m, *toucheModale_);
      toucheModale_.reset();
    } else {
      inattendus_.push_back(std::string(typeid(*m).name()) + " " + m->windowTitle().toStdString());
      QTest::keyClick(m, Qt::Key_Escape);
    }
  }

  static QMenuBar* BarreDe(QWidget* w) {
    auto* cadre = qobject_cast<QMainWindow*>(w ? w->window() : nullptr);
    return cadre ? cadre->menuBar() : nullptr;
  }
  void Choisit(QMenuBar* barre, const Chemin& chemin) {
    ASSERT_NE(barre, nullptr);
    QList<QAction*> niveau = barre->actions();
    QAction* a = nullptr;
    for (std::string_view nom : chemin) {
      a = ArticleDuChemin(niveau, {nom});
      if (!a) break;
      niveau = a->menu() ? a->menu()->actions() : QList<QAction*>();
    }
    ASSERT_NE(a, nullptr) << std::string(chemin.back());
    ASSERT_TRUE(a->isEnabled()) << std::string(chemin.back());
    a->trigger();
    Settle();
  }
  void Choisit(std::initializer_list<std::string_view> chemin) { Choisit(Barre(), Chemin(chemin)); }

  // The toolbar's button of that command, clicked in the middle of its rectangle.
  void CliqueOutil(std::uint16_t commande) {
    velmaris::TToolbar* barre = Principale()->BarreOutils;
    for (const auto& o : barre->Outils)
      if (o->APourCommande(commande)) {
        const auto* b = static_cast<const velmaris::TToolButton*>(o.get());
        QTest::mouseClick(barre, Qt::LeftButton, {},
                          QPoint((b->Rectangle.left + b->Rectangle.right) / 2, (b->Rectangle.top + b->Rectangle.bottom) / 2));
        Settle();
        return;
      }
    ADD_FAILURE() << "no toolbar button for " << commande;
  }

  static QWidget* Focus() {
    if (QWidget* f = QApplication::focusWidget()) return f;
    return QApplication::activeWindow();
  }
  void Touche(int touche, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* f = Focus();
    ASSERT_NE(f, nullptr) << "no window has the focus";
    if (!(m & Qt::ControlModifier)) {
      QTest::keyClick(f, static_cast<Qt::Key>(touche), m);
      Settle();
      return;
    }
    // Ctrl goes down and is handled before the key comes, as when a pupil holds it: the figure
    // drops the key-downs still queued when it handles one.
    QTest::keyPress(f, Qt::Key_Control);
    Settle();
    const QString texte = touche == Qt::Key_Plus ? QStringLiteral("+") : QString();
    QKeyEvent appui(QEvent::KeyPress, touche, m, texte);
    QApplication::sendEvent(f, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, m, texte);
    QApplication::sendEvent(f, &relache);
    Settle();
    QTest::keyRelease(f, Qt::Key_Control);
    Settle();
  }

  static void Clique(const Clic& c) {
    QTest::mouseClick(c.fenetre, Qt::LeftButton, c.modificateurs, c.point);
    Settle();
  }

  void Fait(const Geste& g) {
    if (!g.menu.empty()) Choisit(Barre(), g.menu);
    if (g.outil) CliqueOutil(g.outil);
    if (g.clique) Clique(g.clique());
    if (g.touche) Touche(g.touche, g.modificateurs);
  }

  // The top-level windows on the screen.
  static std::set<QWidget*> Visibles() {
    std::set<QWidget*> v;
    for (QWidget* w : velmaris::FenetresDeTache())
      if (w->isVisible()) v.insert(w);
    return v;
  }
  static void Ramasse() {
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
  }

  // The window manager gives the activation back to the main window once a window has gone;
  // the offscreen platform leaves the task without an active window.
  void RendActivation() {
    if (QApplication::activeWindow()) return;
    Principale()->Cadre()->activateWindow();
    Settle();
  }

  void Ouvre(const CasFenetre& c) {
    Fait(c.ouvre);
    QWidget* w = c.fenetre();
    ASSERT_NE(w, nullptr) << c.nom << " did not open";
    EXPECT_TRUE(w->window()->isVisible()) << c.nom << " is not shown";
  }

  void Ferme(const CasFenetre& c) {
    QWidget* w = c.fenetre();
    ASSERT_NE(w, nullptr) << c.nom;
    const QPointer<QWidget> fenetre = w;
    const QPointer<QWidget> cadre = w->window();
    switch (c.ferme) {
      case Par::Commande: Choisit(BarreDe(w), c.commande); break;
      case Par::Bouton: {
        QAbstractButton* b = c.bouton();
        ASSERT_NE(b, nullptr) << c.nom << ": no button";
        QTest::mouseClick(b, Qt::LeftButton);
        break;
      }
      case Par::Echap: Touche(Qt::Key_Escape); break;
      case Par::Cadre: cadre->close(); break;
      case Par::Ailleurs: Clique(c.ailleurs()); break;
    }
    Ramasse();
    RendActivation();
    EXPECT_EQ(c.fenetre(), nullptr) << c.nom << " is still held";
    EXPECT_TRUE(!fenetre || !fenetre->isVisible()) << c.nom << " is still shown";
  }

  // Opens and closes each window in turn; each leaves the screen as it found it.
  void Parcourt(const std::vector<CasFenetre>& cas) {
    for (const CasFenetre& c : cas) {
      SCOPED_TRACE(c.nom);
      const std::set<QWidget*> avant = Visibles();
      Ouvre(c);
      if (HasFatalFailure()) return;
      Ferme(c);
      if (HasFatalFailure()) return;
      EXPECT_EQ(Visibles(), avant) << c.nom << " left a window behind";
    }
  }

  void Parcourt(const std::vector<CasDialogue>& cas) {
    for (const CasDialogue& c : cas) {
      SCOPED_TRACE(c.nom);
      const std::set<QWidget*> avant = Visibles();
      const std::size_t choix = Journal().choix.size();
      if (c.legendeChoix.empty()) AttendModal(c.estDuGenre, c.touche);
      Fait(c.ouvre);
      Ramasse();
      RendActivation();
      if (c.legendeChoix.empty()) {
        EXPECT_FALSE(toucheModale_) << c.nom << " did not run";
        EXPECT_TRUE(genreVu_) << c.nom << " is a " << nomModal_;
      } else {
        ASSERT_EQ(Journal().choix.size(), choix + 1) << c.nom << " did not run";
        EXPECT_EQ(Journal().choix.back(), c.legendeChoix);
      }
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.nom << " is still running";
      EXPECT_EQ(Visibles(), avant) << c.nom << " left a window behind";
    }
  }

  // The next modal dialog must be of that kind, and is ended with that key.
  void AttendModal(std::function<bool(QWidget*)> genre, Qt::Key touche) {
    genreAttendu_ = std::move(genre);
    genreVu_ = false;
    nomModal_.clear();
    toucheModale_ = touche;
  }

  // The figure menus in the main window's bar.
  int MenusFigure() const {
    const QList<QAction*> articles = Barre()->actions();
    return static_cast<int>(std::count_if(articles.begin(), articles.end(), [](QAction* a) {
      return QString(a->text()).remove('&') == QStringLiteral("Menu de la figure");
    }));
  }

  velmaris::TSituationModuleWindow* Module() const {
    return dynamic_cast<velmaris::TSituationModuleWindow*>(Exercice());
  }
  velmaris::TTutorFigureWindow* Figure() const { return Module() ? Module()->FenetreFigure.data() : nullptr; }

  // The intersections module, its description passed with SUITE, situation 1 chosen in the
  // list: its figure window has the focus.
  void OuvreSituationUn() {
    Choisit({"Exercices", Ansi<"exercices classiques d'intersection">()});
    ASSERT_TRUE(Module());
    CliqueOutil(velmaris::kCommandeSuite);
    const platform::Point c = velmaris::CoinCellule(1);
    QTest::mouseClick(Module(), Qt::LeftButton, {}, QPoint(c.x + 100, c.y + 80));
    Settle();
    ASSERT_TRUE(Figure());
    ASSERT_EQ(Module()->Situation()->Situation, 1);
    EXPECT_EQ(MenusFigure(), 1) << "the figure menu once in the bar";
    QTest::mouseClick(Figure(), Qt::LeftButton, {}, QPoint(8, 8));
    Settle();
  }

  platform::Backend* qt_ = nullptr;
  std::optional<BoitesReelles> boites_;
  std::vector<std::string> vus_;
  std::vector<std::string> inattendus_;
  QtMessageHandler precedent_ = nullptr;
  TemoinAffichages temoin_;
  QTimer repondeur_;
  std::optional<Qt::Key> toucheModale_;
  QPointer<QWidget> modal_;
  std::function<bool(QWidget*)> genreAttendu_;
  bool genreVu_ = false;
  std::string nomModal_;
};

template <typename T>
bool Est(QWidget* w) {
  return dynamic_cast<T*>(w) != nullptr;
}

TEST_F(WindowSmoke, TheMainWindowsWindowsOpenAndCloseWithoutAWarning) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  EXPECT_FALSE(p->FenetreTitre) << "the title picture stayed after the opening";
  // Each module opened from the menu closes the one before, the guided example's figure window
  // still open when it goes.
  for (const char* module : {"exemple guidé", "exercices classiques d'intersection", "autres constructions"}) {
    const std::string nom = platform::Utf8ToCp1252(module);
    Choisit({"Exercices", nom});
    ASSERT_TRUE(p->FenetreModule) << module;
  }
  platform::SendMessage(p->hwnd(), velmaris::WM_FERMEMODULE, 0, 0);
  Settle();
  EXPECT_FALSE(p->FenetreModule);

  auto boutonPages = [](QPointer<velmaris::TPagedWindow>& f) {
    return [&f]() -> QAbstractButton* { return f ? f->Bouton() : nullptr; };
  };
  Parcourt(std::vector<CasFenetre>{
      {"general help", {{"Aide", Ansi<"Aide générale">()}}, [p] { return p->FenetreAide.data(); }, Par::Cadre},
      {"about box", {{"?", "A propos..."}}, [p] { return p->FenetreAPropos.data(); }, Par::Cadre},
      {"work state", {{}, velmaris::kCommandeEtatTravail}, [p] { return p->FenetreEtatTravail.data(); },
       Par::Bouton, {}, boutonPages(p->FenetreEtatTravail)},
      {"report", {{}, velmaris::kCommandeCompteRendu}, [p] { return p->FenetreCompteRendu.data(); },
       Par::Commande, {"Fichier compte rendu", "Fermer le compte rendu"}},
      {"report by its frame", {{}, velmaris::kCommandeCompteRendu}, [p] { return p->FenetreCompteRendu.data(); },
       Par::Cadre},
  });
  Parcourt(std::vector<CasDialogue>{
      {"memory state", {{"?", Ansi<"Etat de la mémoire">()}}, Est<QMessageBox>, Qt::Key_Return},
      {"load a work", {{"Fichier", "Charger un travail"}}, nullptr, Qt::Key_Escape, "Charger"},
  });
}

TEST_F(WindowSmoke, TheReportPrintsToAFileWithItsAbortWindowGoneAfter) {
  QTemporaryDir dossier;
  const std::string pdf = (std::filesystem::path(dossier.path().toStdString()) / "rapport.pdf").string();
  ::setenv("VELMARIS_PRINT_PDF", pdf.c_str(), 1);
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  CliqueOutil(velmaris::kCommandeCompteRendu);
  ASSERT_TRUE(p->FenetreCompteRendu);
  const std::set<QWidget*> avant = Visibles();
  Choisit(BarreDe(p->FenetreCompteRendu), {"Fichier compte rendu", "Imprimer le compte rendu"});
  Ramasse();
  ::unsetenv("VELMARIS_PRINT_PDF");
  EXPECT_NE(std::find(temoin_.montrees.begin(), temoin_.montrees.end(), "Impression"), temoin_.montrees.end());
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(Visibles(), avant) << "the abort window stayed";
  Choisit(BarreDe(p->FenetreCompteRendu), {"Fichier compte rendu", "Fermer le compte rendu"});
  Ramasse();
  EXPECT_FALSE(p->FenetreCompteRendu);
}

TEST_F(WindowSmoke, TheSituationsAndFigureWindowsOpenAndCloseWithoutAWarning) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  OuvreSituationUn();
  ASSERT_FALSE(HasFatalFailure());
  velmaris::TSituationModuleWindow* m = Module();
  velmaris::TTutorFigureWindow* f = Figure();
  const std::set<QWidget*> depart = Visibles();

  auto figureCliquee = [f] { return Clic{f, QPoint(8, 8)}; };
  const Chemin figure = {"Menu de la figure"};
  auto dans = [&figure](std::initializer_list<std::string_view> suite) {
    Chemin c = figure;
    c.insert(c.end(), suite);
    return c;
  };
  auto boutonListe = [](velmaris::TFormulaListWindow* const& l, std::string_view texte) {
    return [&l, texte]() -> QAbstractButton* {
      if (!l) return nullptr;
      for (QPushButton* b : l->boutons)
        if (b->text() == platform::ToQString(texte)) return b;
      return nullptr;
    };
  };
  Parcourt(std::vector<CasFenetre>{
      {"exercise help", {{"Aide", "Aide exercice"}}, [m] { return m->FenetreAide; }, Par::Cadre},
      {"program help", {{"Aide", "Aide OrbivalW"}}, [] { return velmaris::VisionneuseAide(); }, Par::Cadre},
      {"theorems", {{"Aide", Ansi<"Théorèmes utiles">()}}, [p] { return p->FenetreTheoremes.data(); }, Par::Cadre},
      {"rules", {{Ansi<"Règle du jeu">()}}, [m] { return m->FenetreRegle; }, Par::Cadre},
      {"work state", {{}, velmaris::kCommandeEtatTravail}, [p] { return p->FenetreEtatTravail.data(); }, Par::Cadre},
      {"report", {{}, velmaris::kCommandeCompteRendu}, [p] { return p->FenetreCompteRendu.data(); },
       Par::Commande, {"Fichier compte rendu", "Fermer le compte rendu"}},
      {"figure help", {{}, 0, Qt::Key_F1, {}, figureCliquee}, [] { return velmaris::VisionneuseAide(); }, Par::Cadre},
      {"reminders", {{}, 0, Qt::Key_F2, {}, figureCliquee}, [f] { return f->fenetreRappel; }, Par::Echap},
      {"reminders by their frame", {{}, 0, Qt::Key_F2, {}, figureCliquee}, [f] { return f->fenetreRappel; }, Par::Cadre},
      {"history", {dans({"Divers", "Historique"})}, [f] { return f->fenetreHistorique; }, Par::Bouton, {},
       [f]() -> QAbstractButton* {
         auto* h = dynamic_cast<velmaris::THistoryWindow*>(f->fenetreHistorique);
         return h ? h->boutonAnnuler : nullptr;
       }},
      {"style palette", {dans({"Divers", "Style crayon"})}, [f] { return f->fenetreStyle; }, Par::Bouton, {},
       [f]() -> QAbstractButton* {
         auto* s = dynamic_cast<velmaris::TStyleWindow*>(f->fenetreStyle);
         return s ? s->Bouton(velmaris::kIdStyleFermer) : nullptr;
       }},
      {"projection settings", {dans({"Vues", Ansi<"Paramètres de projection">()})}, [f] { return f->boiteSaisie; },
       Par::Echap},
      {"creation input box", {dans({Ansi<"Créer">(), "Point", "Milieu"})}, [f] { return f->boiteSaisie; }, Par::Echap},
      {"formula list", {dans({"Editer", Ansi<"Copier rappels sélectionnés">()})}, [f] { return f->listeSelection; },
       Par::Bouton, {}, boutonListe(f->listeSelection, "Annuler")},
      {"piloting list", {dans({"Piloter", "Piloter au clavier"})}, [f] { return f->listeSelection; }, Par::Echap},
      {"trace selection", {dans({"Afficher", Ansi<"Sélection trace">()})}, [f] { return f->listeSelection; },
       Par::Bouton, {}, boutonListe(f->listeSelection, "Annuler")},
      {"deletion list", {dans({"Divers", "Supprimer"})}, [f] { return f->listeSelection; }, Par::Cadre},
      {"renaming box", {dans({"Divers", "Renommer"})}, [f] { return f->boiteSaisie; }, Par::Cadre},
      {"modify by Ctrl M", {{}, 0, Qt::Key_M, Qt::ControlModifier, figureCliquee}, [f] { return f->boiteSaisie; },
       Par::Echap},
      {"comment editor", {dans({"Editer", "Editer commentaire"})}, [f] { return f->editeurCommentaire; }, Par::Cadre},
      {"rotation step", {{}, 0, Qt::Key_Plus, Qt::ControlModifier, figureCliquee}, [f] { return f->fenetrePas; }, Par::Echap},
      {"object information", {{}, 0, 0, {}, [f] {
         // Where the figure drew its point A.
         const trigonel::TFigure& fig = *f->figure;
         const trigonel::TDessinPoint* p = nullptr;
         for (unsigned n = trigonel::kPremierObjetDessine; n <= fig.nbObjets && fig.tableDessins; ++n)
           if (trigonel::LitNomObjet(static_cast<trigonel::TNumeroObjet>(n), fig) == "A")
             p = trigonel::CorpsDessin<trigonel::TDessinPoint>(
                 fig.tableDessins->dessins[n - trigonel::kPremierObjetDessine].get());
         return Clic{f, p ? QPoint(p->x, p->y) : QPoint(), Qt::ControlModifier};
       }},
       [f] { return f->fenetreInfo; }, Par::Cadre},
      {"hint zone", {{}, 0, 0, {}, [m] {
         const velmaris::TZone* z = m->Exercice ? m->Exercice->Zone(1) : nullptr;
         const platform::Rect r = z ? z->Sensible : platform::Rect{};
         return Clic{m, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2)};
       }},
       [m] { return m->ZoneOuverte; }, Par::Ailleurs, {}, nullptr, [m] { return Clic{m, QPoint(4, 4)}; }},
  });
  Parcourt(std::vector<CasDialogue>{
      {"load a work", {{"Fichier", "Charger un travail"}}, nullptr, Qt::Key_Escape, "Charger"},
      {"save the work as", {{"Fichier", "Sauver le travail SOUS"}}, nullptr, Qt::Key_Escape, "Sauver le travail dans : "},
      // Without a selection or a piloted object, a box tells why.
      {"trace mode refused", {dans({"Afficher", "Mode trace (bascule)"})}, Est<QMessageBox>, Qt::Key_Return},
      {"piloting settings refused", {dans({"Piloter", Ansi<"Modifier paramètres de pilotage au clavier">()})},
       Est<QMessageBox>, Qt::Key_Escape},
  });
  EXPECT_EQ(Visibles(), depart);

  // The history walked to its last step with Ok: the window goes, the figure is whole again.
  Choisit(Barre(), dans({"Divers", "Historique"}));
  for (int pas = 0; pas < 60 && f->fenetreHistorique; ++pas) {
    auto* h = dynamic_cast<velmaris::THistoryWindow*>(f->fenetreHistorique);
    ASSERT_NE(h, nullptr);
    QTest::mouseClick(h->boutonOk, Qt::LeftButton);
    Ramasse();
  }
  EXPECT_EQ(f->fenetreHistorique, nullptr) << "the history did not end";
  EXPECT_EQ(f->figure->historiqueActif, 0);
  QAction* menuFigure = ArticleDuChemin(Barre()->actions(), {"Menu de la figure"});
  EXPECT_TRUE(menuFigure && menuFigure->isEnabled()) << "the figure menu stayed grey";
  RendActivation();
  EXPECT_EQ(Visibles(), depart);

  // A free point M built with the input box, chosen for piloting by a click in its list and
  // Enter: '+' then shows the piloting step in its small window, which Escape closes.
  Choisit(Barre(), dans({Ansi<"Créer">(), "Point", "Point libre", "dans l'espace"}));
  ASSERT_TRUE(f->boiteSaisie);
  f->boiteSaisie->activateWindow();
  QTest::mouseClick(f->boiteSaisie->champs[0], Qt::LeftButton);
  QTest::keyClicks(f->boiteSaisie->champs[0], "M");
  QTest::keyClick(f->boiteSaisie->champs[0], Qt::Key_Return);
  Ramasse();
  ASSERT_EQ(f->boiteSaisie, nullptr) << "the point was refused";
  RendActivation();
  Choisit(Barre(), dans({"Piloter", "Piloter au clavier"}));
  ASSERT_TRUE(f->listeSelection);
  QListWidget* objets = f->listeSelection->listeBoite;
  for (int i = 0; i < objets->count() && f->listeSelection->donneesMarquees.none(); ++i) {
    QTest::mouseClick(objets->viewport(), Qt::LeftButton, {}, objets->visualItemRect(objets->item(i)).center());
    Settle();
  }
  ASSERT_TRUE(f->listeSelection->donneesMarquees.any()) << "no object to pilot";
  QTest::keyClick(f->listeSelection, Qt::Key_Return);
  Ramasse();
  EXPECT_EQ(f->listeSelection, nullptr);
  ASSERT_NE(f->figure->objetPilote, 0);
  RendActivation();
  Parcourt(std::vector<CasFenetre>{
      {"piloting step", {{}, 0, Qt::Key_Plus, {}, figureCliquee}, [f] { return f->fenetrePas; }, Par::Echap},
  });

  // The program's own dialogs, answered with a key: the question of the Abandon button
  // answered Non, the verdict on the answer not built yet closed with Enter.
  struct CasQuestion {
    std::uint16_t outil;
    const char* touches;
    const char* titre;
  };
  for (const CasQuestion& q : {CasQuestion{velmaris::kCommandeAbandon, "n", "Demande d'ABANDON"},
                               CasQuestion{velmaris::kCommandeSuite, "\r", "Analyse de votre figure"}}) {
    SCOPED_TRACE(q.titre);
    const std::size_t vus = Journal().vus.size();
    Journal().touches = q.touches;
    CliqueOutil(q.outil);
    Ramasse();
    RendActivation();
    ASSERT_EQ(Journal().vus.size(), vus + 1);
    EXPECT_EQ(Journal().vus.back().titre, q.titre);
    EXPECT_TRUE(Journal().touches.empty()) << "not answered by its key";
    EXPECT_EQ(velmaris::DialogueStyleOuvert(), nullptr);
    EXPECT_EQ(Figure(), f) << "the situation goes on";
    EXPECT_EQ(Visibles(), depart);
  }
  Journal().touches.clear();

  // The input box's own windows: the object list of its R button and the help of its Aide
  // button; then the box closed by its Annuler button.
  Choisit(Barre(), dans({Ansi<"Créer">(), "Point", "Milieu"}));
  ASSERT_TRUE(f->boiteSaisie);
  auto boutonBoite = [f](int i) {
    return [f, i] {
      QWidget* b = f->boiteSaisie ? f->boiteSaisie->boutons[static_cast<std::size_t>(i)] : nullptr;
      return Clic{b, b ? b->rect().center() : QPoint()};
    };
  };
  Parcourt(std::vector<CasFenetre>{
      {"objects of the box", {{}, 0, 0, {}, boutonBoite(1)}, [f] { return f->listeSelection; }, Par::Bouton, {},
       boutonListe(f->listeSelection, "Annuler")},
      {"help of the box", {{}, 0, 0, {}, boutonBoite(2)}, [] { return velmaris::VisionneuseAide(); }, Par::Cadre},
  });
  Ferme({"the box", {}, [f] { return f->boiteSaisie; }, Par::Bouton, {},
         [f]() -> QAbstractButton* { return f->boiteSaisie ? f->boiteSaisie->boutons[3] : nullptr; }});
  EXPECT_EQ(Visibles(), depart);
}

TEST_F(WindowSmoke, TheCommentEditorsSearchesAndTheCommentWindowOpenAndClose) {
  ASSERT_TRUE(Demarre());
  OuvreSituationUn();
  ASSERT_FALSE(HasFatalFailure());
  velmaris::TTutorFigureWindow* f = Figure();
  Choisit({"Menu de la figure", "Editer", "Editer commentaire"});
  auto* editeur = dynamic_cast<velmaris::TCommentWindow*>(f->editeurCommentaire);
  ASSERT_NE(editeur, nullptr);
  // The editor's own menu bar: the search dialogs are its.
  for (const char* article : {"Trouver...", "Remplacer..."}) {
    SCOPED_TRACE(article);
    AttendModal(Est<velmaris::TSearchBox>, Qt::Key_Escape);
    Choisit(BarreDe(editeur), {"Chercher", article});
    Ramasse();
    EXPECT_FALSE(toucheModale_);
    EXPECT_TRUE(genreVu_) << nomModal_;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  // A comment typed and handed to the figure: the editor goes, F3 shows the comment.
  editeur->Editeur->setFocus();
  QTest::keyClicks(editeur->Editeur, "Le plan (IJK) coupe (BCD).");
  Choisit(BarreDe(editeur), {"Actualiser"});
  Ramasse();
  EXPECT_EQ(f->editeurCommentaire, nullptr);
  ASSERT_TRUE(f->figure->commentaire);
  QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(8, 8));
  Settle();
  Parcourt(std::vector<CasFenetre>{
      {"comment", {{}, 0, Qt::Key_F3, {}, [f] { return Clic{f, QPoint(8, 8)}; }}, [f] { return f->fenetreRappel; }, Par::Cadre},
  });

  // A changed comment closed by its frame: the question, answered Oui by Enter, drops the
  // change with the editor.
  const std::string comment = *f->figure->commentaire;
  Choisit({"Menu de la figure", "Editer", "Editer commentaire"});
  editeur = dynamic_cast<velmaris::TCommentWindow*>(f->editeurCommentaire);
  ASSERT_NE(editeur, nullptr);
  QTest::keyClicks(editeur->Editeur, " Faux.");
  AttendModal(Est<QMessageBox>, Qt::Key_Return);
  editeur->Cadre()->close();
  Ramasse();
  EXPECT_TRUE(genreVu_) << "no question: " << nomModal_;
  EXPECT_EQ(f->editeurCommentaire, nullptr);
  EXPECT_EQ(*f->figure->commentaire, comment);
}

}  // namespace

namespace {

// A window opened around the figure and still open when the pupil presses SUITE, or chooses
// another module: it goes, and the figure menu is as it was before it opened.
TEST_F(WindowSmoke, WindowsAroundTheFigureGoWithSuiteOrAnotherModule) {
  ASSERT_TRUE(Demarre());
  const std::set<QWidget*> depart = Visibles();
  struct Cas {
    const char* nom;
    Geste ouvre;
    QWidget* (*fenetre)(velmaris::TTutorFigureWindow*);
  };
  const Cas cas[] = {
      {"no window", {}, [](velmaris::TTutorFigureWindow* f) -> QWidget* { return f; }},
      {"reminders", {{}, 0, Qt::Key_F2}, [](velmaris::TTutorFigureWindow* f) -> QWidget* { return f->fenetreRappel; }},
      {"history", {{"Menu de la figure", "Divers", "Historique"}},
       [](velmaris::TTutorFigureWindow* f) -> QWidget* { return f->fenetreHistorique; }},
      {"style palette", {{"Menu de la figure", "Divers", "Style crayon"}},
       [](velmaris::TTutorFigureWindow* f) -> QWidget* { return f->fenetreStyle; }},
      {"input box", {{"Menu de la figure", Ansi<"Créer">(), "Point", "Milieu"}},
       [](velmaris::TTutorFigureWindow* f) -> QWidget* { return f->boiteSaisie; }},
      {"formula list", {{"Menu de la figure", "Editer", Ansi<"Copier rappels sélectionnés">()}},
       [](velmaris::TTutorFigureWindow* f) -> QWidget* { return f->listeSelection; }},
      {"comment editor", {{"Menu de la figure", "Editer", "Editer commentaire"}},
       [](velmaris::TTutorFigureWindow* f) -> QWidget* { return f->editeurCommentaire; }},
      {"rotation step", {{}, 0, Qt::Key_Plus, Qt::ControlModifier},
       [](velmaris::TTutorFigureWindow* f) -> QWidget* { return f->fenetrePas; }},
  };
  // SUITE closes them and gives the figure its menu back; the verdict is closed with Enter.
  OuvreSituationUn();
  ASSERT_FALSE(HasFatalFailure());
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("SUITE with ") + c.nom);
    velmaris::TTutorFigureWindow* f = Figure();
    const std::set<QWidget*> avant = Visibles();
    Clique({f, QPoint(8, 8)});
    Fait(c.ouvre);
    const QPointer<QWidget> fenetre = c.fenetre(f);
    ASSERT_TRUE(fenetre) << c.nom << " did not open";
    Journal().touches = "\r";
    CliqueOutil(velmaris::kCommandeSuite);
    Ramasse();
    RendActivation();
    Journal().touches.clear();
    ASSERT_EQ(Figure(), f) << "the situation goes on";
    EXPECT_EQ(f->figure->historiqueActif, 0) << "the figure still shows a step of its history";
    if (fenetre != f) {
      EXPECT_TRUE(!fenetre || !fenetre->isVisible()) << c.nom << " stayed";
    }
    EXPECT_EQ(Visibles(), avant) << c.nom << " left a window behind";
    ASSERT_EQ(MenusFigure(), 1);
    QAction* menu = ArticleDuChemin(Barre()->actions(), {"Menu de la figure"});
    EXPECT_TRUE(menu && menu->isEnabled()) << "the figure menu stayed grey";
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    OuvreSituationUn();
    ASSERT_FALSE(HasFatalFailure());
    velmaris::TTutorFigureWindow* f = Figure();
    Fait(c.ouvre);
    const QPointer<QWidget> fenetre = c.fenetre(f);
    ASSERT_TRUE(fenetre) << c.nom << " did not open";
    const QPointer<velmaris::TTutorFigureWindow> figure = f;
    Choisit({"Exercices", "autres constructions"});
    Ramasse();
    EXPECT_FALSE(figure);
    EXPECT_EQ(MenusFigure(), 0) << "the figure menu stayed in the bar";
    EXPECT_TRUE(!fenetre || !fenetre->isVisible()) << c.nom << " stayed";
    EXPECT_EQ(Visibles(), depart) << c.nom << " left a window behind";
  }
}

}  // namespace

namespace {

// The program quit with windows still open: every one goes with it.
TEST_F(WindowSmoke, QuittingClosesEveryWindow) {
  struct Cas {
    const char* nom;
    bool parLeCadre;  // else "Quitter" in the "Fichier" menu
  };
  for (const Cas& c : {Cas{"Quitter", false}, Cas{"the frame's close button", true}}) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(Demarre());
    OuvreSituationUn();
    ASSERT_FALSE(HasFatalFailure());
    velmaris::TTutorFigureWindow* f = Figure();
    Fait({{}, 0, Qt::Key_F1, {}, [f] { return Clic{f, QPoint(8, 8)}; }});
    // Back to the figure, whose menu the palette is in.
    Clique({f, QPoint(8, 8)});
    Fait({{"Menu de la figure", "Divers", "Style crayon"}});
    ASSERT_TRUE(f->fenetreStyle);
    ASSERT_TRUE(velmaris::VisionneuseAide());
    if (c.parLeCadre) {
      CliqueOutil(velmaris::kCommandeCompteRendu);
      ASSERT_TRUE(Principale()->FenetreCompteRendu);
      Principale()->Cadre()->close();
    } else {
      Choisit({"Fichier", "Quitter"});
    }
    Ramasse();
    EXPECT_FALSE(Principale()) << "the main window stayed";
    EXPECT_FALSE(velmaris::VisionneuseAide()) << "the help stayed";
    EXPECT_TRUE(Visibles().empty()) << Visibles().size() << " windows stayed";
    MainWindows::Ferme();
  }
}

}  // namespace
