// The figure window's own commands, driven under Qt: the check marks that follow the engine,
// the options it switches itself, the object lists and their answers, the trace modes, the
// recall and comment lists, saving, printing and the windows around the figure.
#include <QAbstractButton>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/menus.h"
#include "common/resource_texts.h"
#include "framework/program/exercise_window.h"
#include "framework/figure_host/figure_annex_windows.h"
#include "framework/figure_host/figure_printout.h"
#include "framework/figure_host/formula_list.h"
#include "framework/figure_host/input_box.h"
#include "framework/base/private_messages.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "modules/situation_scripts.h"
#include "platform/clipboard.h"
#include "platform/cp1252.h"
#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "scribano/scribano.h"
#include "script_figure_window.h"
#include "stand_in_main_window.h"

namespace {

using platform::Lparam;
using platform::Wparam;
using velmaris::TFigureHostWindow;
using velmaris::TFormulaListWindow;

std::string U(std::string_view utf8) { return platform::Utf8ToCp1252(utf8); }

struct Recu {
  Wparam wParam;
  Lparam lParam;
  friend bool operator==(const Recu&, const Recu&) = default;
};

// A main window that keeps the figure-menu requests, and the set lent with 1024.
class Principale : public velmaris::TutorWindow {
 public:
  explicit Principale(QWidget* parent) : TutorWindow(parent, velmaris::GenreFenetre::Enfant) {}
  std::vector<Recu> recus;
  std::vector<common::EnsembleOctets> grisees;
  std::vector<Wparam> Etats() const {
    std::vector<Wparam> e;
    for (const Recu& r : recus) e.push_back(r.wParam);
    return e;
  }

 protected:
  platform::Lresult WindowProc(unsigned message, Wparam wParam, Lparam lParam) override {
    if (message == velmaris::WM_MENUFIGURE) {
      recus.push_back({wParam, lParam});
      if (wParam == 1024)
        if (const auto* e = velmaris::RecordPrete<common::EnsembleOctets>(lParam)) grisees.push_back(*e);
    }
    return DefaultProc(message, wParam, lParam);
  }
};

// A window standing in for the windows other parts of the program build.
class Annexe : public velmaris::TutorWindow {
 public:
  explicit Annexe(QWidget* parent) : TutorWindow(parent, velmaris::GenreFenetre::Popup) {}
};

// The figure window with doubles of the windows built elsewhere.
class Hote : public velmaris::TTutorFigureWindow {
 public:
  using TTutorFigureWindow::TTutorFigureWindow;
  struct Info {
    std::string texte;
    int genre;
  };
  std::vector<Info> infos;
  std::string texteEdite, nomEdite, texteRendu, commentaireEdite, titreCommentaire;
  std::vector<int> lignesMontrees;

  velmaris::TutorWindow* CreeFenetreInfo(const std::string& texte, int genre, int, int) override {
    infos.push_back({texte, genre});
    return Ouvre();
  }
  velmaris::TutorWindow* CreeEditeurTexte(const std::string& texte, const std::string& nom) override {
    texteEdite = texte;
    nomEdite = nom;
    return Ouvre();
  }
  std::string TexteEditeur() override { return texteRendu; }
  void MontreLigneEditeur(int ligne) override { lignesMontrees.push_back(ligne); }
  velmaris::TutorWindow* CreeEditeurCommentaire(const std::string& titre, const std::string& c) override {
    titreCommentaire = titre;
    commentaireEdite = c;
    return Ouvre();
  }
  std::string TexteCommentaire() override { return texteRendu; }

 private:
  velmaris::TutorWindow* Ouvre() {
    auto* w = new Annexe(this);
    w->MakeWindow();
    return w;
  }
};

// A printer that counts its pages and keeps its document's title.
class ImprimanteEnregistreuse : public velmaris::PiloteImprimante {
 public:
  platform::Hdc CreeContexte() override {
    ++contextes;
    if (absente) return {};
    return platform::CreateDeviceDC(platform::MakeNullDevice());
  }
  int DebutDocument(platform::Hdc, std::string_view t) override {
    titres.emplace_back(t);
    return 1;
  }
  int DebutPage(platform::Hdc) override {
    ++pages;
    return 1;
  }
  int FinPage(platform::Hdc) override { return 1; }
  int FinDocument(platform::Hdc) override { return 1; }
  int AbandonDocument(platform::Hdc) override { return 1; }
  bool absente = false;
  int contextes = 0, pages = 0;
  std::vector<std::string> titres;
};

// Answers the engine's own message boxes while it lives: Yes where there is one, else the
// first button; keeps their texts.
class BoitesMoteur {
 public:
  BoitesMoteur() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!b) return;
      textes.push_back(platform::FromQString(b->text()));
      QAbstractButton* oui = b->button(QMessageBox::Yes);
      (oui ? oui : b->buttons().at(0))->click();
    });
    timer_.start(10);
  }
  std::vector<std::string> textes;

 private:
  QTimer timer_;
};

// A click on the list's line.
void Clique(TFormulaListWindow& l, int index) {
  QListWidget* b = l.listeBoite;
  b->scrollToItem(b->item(index));
  QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, b->visualItemRect(b->item(index)).center());
}

class HostCommands : public tutor_test::QtFramework {
 protected:
  void SetUp() override {
    QtFramework::SetUp();
    garde_ = velmaris::DialoguesFigure();
    velmaris::DialoguesFigure().boite = [this](platform::Hwnd, std::string_view texte, std::string_view titre,
                                               unsigned style) {
      boites.push_back(std::string(titre) + "|" + std::string(texte));
      styles.push_back(style);
      if (reponses.empty()) return platform::MessageBoxDefaultButton(style);
      const int r = reponses.front();
      reponses.pop_front();
      return r;
    };
    velmaris::DialoguesFigure().choisitFichier = [this](platform::Hwnd, std::uint16_t ressource, std::string& nom,
                                                        std::uint16_t) {
      offerts.push_back(nom);
      EXPECT_EQ(ressource, 32521);
      if (choix.empty()) return false;
      nom = choix.front();
      choix.pop_front();
      return true;
    };
    velmaris::DialoguesFigure().aide = [this](platform::Hwnd, std::uint32_t contexte) { aides.push_back(contexte); };

    frame_ = new velmaris::TutorFrame();
    principale_ = new Principale(frame_);
    tutor_test::MonteFenetrePrincipale(frame_, principale_, "VELMARIS");
    std::string nom = "FIG";
    figure_ = trigonel::CREEFIGUREVUSANSFENETRE(nom);
    for (const char* ligne : {"A point libre dans l'espace",
                              "B point de coordonn\xE9" "es (0,2,0) dans le rep\xE8re Rxyz",
                              "C point de coordonn\xE9" "es (0,0,4) dans le rep\xE8re Rxyz",
                              "I milieu du segment [AB]", "t1 affichage du texte: bonjour"})
      ASSERT_EQ(trigonel::EXECUTELIGNEFIGURE(figure_, ligne, 1), 0) << ligne;
    fenetre_ = new Hote(principale_, figure_, "Figure", platform::Rect{10, 10, 410, 310});
    fenetre_->MakeWindow();
    fenetre_->ConstruitMenuFigure();
    menu_ = fenetre_->menuFigure;
    ASSERT_TRUE(menu_);
    Settle();
    principale_->recus.clear();
  }
  void TearDown() override {
    delete fenetre_;
    delete frame_.data();
    velmaris::FixeFenetrePrincipale(nullptr);
    velmaris::DialoguesFigure() = garde_;
    QtFramework::TearDown();
  }

  void Commande(unsigned id, Lparam lParam = 0) { fenetre_->Send(platform::WM_COMMAND, id, lParam); }
  void Notifie(unsigned id) { Commande(id, platform::MakeLong(0, trigonel::NOTIF_MOTEUR)); }
  int Numero(std::string_view nom) const {
    for (int n = 1; n <= figure_->nbObjets; ++n)
      if (trigonel::LitNomObjet(static_cast<trigonel::TNumeroObjet>(n), *figure_) == nom) return n;
    return 0;
  }
  int Etat(unsigned id) const {
    const platform::Hmenu m = common::PopupDeArticle(menu_, common::ChaineRessource(id));
    const int p = common::PositionArticleMenu(m, common::ChaineRessource(id));
    return p < 0 ? -1 : platform::GetMenuState(m, static_cast<unsigned>(p), platform::MF_BYPOSITION);
  }
  bool Coche(unsigned id) const { return (Etat(id) & platform::MF_CHECKED) != 0; }
  bool Grise(unsigned id) const { return (Etat(id) & platform::MF_GRAYED) != 0; }
  TFormulaListWindow* Liste() const { return fenetre_->listeSelection; }
  static int Ligne(const TFormulaListWindow& l, int donnee) {
    for (std::size_t i = 0; i < l.lignes.size(); ++i)
      if (l.lignes[i].donnee == donnee) return static_cast<int>(i);
    return -1;
  }
  static QPushButton* Bouton(TFormulaListWindow& l, std::string_view texte) {
    for (QPushButton* b : l.boutons)
      if (b->text() == QString::fromUtf8(texte.data(), static_cast<int>(texte.size()))) return b;
    return nullptr;
  }
  std::vector<std::string> Textes(const TFormulaListWindow& l) const {
    std::vector<std::string> t;
    for (const auto& i : l.lignes) t.push_back(i.texte);
    return t;
  }
  std::string Phrase(int n) const { return " " + trigonel::PHRASEOBJET(figure_, static_cast<std::uint8_t>(n)); }

  velmaris::TDialoguesFigure garde_;
  std::vector<std::string> boites;
  std::vector<unsigned> styles;
  std::deque<int> reponses;
  std::vector<std::string> offerts;
  std::deque<std::string> choix;
  std::vector<std::uint32_t> aides;
  QPointer<velmaris::TutorFrame> frame_;
  Principale* principale_ = nullptr;
  trigonel::TFigure* figure_ = nullptr;
  Hote* fenetre_ = nullptr;
  platform::Hmenu menu_;
};

TEST_F(HostCommands, StateMirrorsFollowTheEngineAndTogglesAreTheHosts) {
  struct Cas {
    unsigned id;
    std::function<bool(const trigonel::TFigure&)> champ;
  };
  const std::vector<Cas> miroirs = {
      {126, [](const trigonel::TFigure& f) { return f.nomsPointsAffiches != 0; }},
      {128, [](const trigonel::TFigure& f) { return trigonel::EstDessine(f.EntreesObjets[1].style); }},
      {165, [](const trigonel::TFigure& f) { return f.grosCaracteres != 0; }},
      {174, [](const trigonel::TFigure& f) { return f.cacheEnPointille != 0; }},
      {180, [](const trigonel::TFigure& f) { return f.doubleCadreActif != 0; }},
      {187, [](const trigonel::TFigure& f) { return f.vue.projectionOblique != 0; }},
      {175, [](const trigonel::TFigure& f) { return f.filDeFer != 0; }},
  };
  for (const Cas& c : miroirs) {
    for (int fois = 0; fois < 2; ++fois) {
      const bool avant = c.champ(*figure_);
      Commande(c.id);
      // The engine switched the state; the mark says it.
      EXPECT_NE(c.champ(*figure_), avant) << c.id;
      EXPECT_EQ(Coche(c.id), c.champ(*figure_)) << c.id;
      if (c.id == 175) {
        EXPECT_EQ(Grise(174), figure_->filDeFer != 0);
      }
    }
  }
  // A notification only marks: the state stays as the engine left it.
  figure_->nomsPointsAffiches = 1;
  Notifie(126);
  EXPECT_EQ(figure_->nomsPointsAffiches, 1);
  EXPECT_TRUE(Coche(126));

  // Options the host switches itself, the engine never told.
  for (unsigned id : {160u, 194u}) {
    std::uint8_t& champ = id == 160 ? figure_->importationActive : figure_->planFaceMaintenu;
    const std::uint8_t avant = champ;
    Commande(id);
    EXPECT_NE(champ, avant) << id;
    EXPECT_EQ(Coche(id), champ != 0) << id;
    Commande(id);
    EXPECT_EQ(champ, avant) << id;
  }
  figure_->periodeHorloge = 100;
  Commande(147);
  EXPECT_EQ(figure_->horlogeActive, 1);
  EXPECT_TRUE(Coche(147));
  // The engine stopped the clock and says so: the mark follows, the host leaves the timer.
  trigonel::ARRETETOUSLESTIMERS(figure_);
  Notifie(147);
  EXPECT_EQ(figure_->horlogeActive, 0);
  EXPECT_FALSE(Coche(147));
}

TEST_F(HostCommands, ObjectListCommandsAnswerOkCancelAndCopy) {
  const int a = Numero("A"), i = Numero("I");
  // "Supprimer": the unprotected user objects; Ok deletes the marked ones.
  Commande(140);
  TFormulaListWindow* liste = Liste();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(platform::GetWindowText(liste->hwnd()), "Supprimer");
  EXPECT_EQ(principale_->Etats(), std::vector<Wparam>{1022});
  EXPECT_EQ(figure_->occupeListe, 0);
  ASSERT_EQ(liste->boutons.size(), 3u);
  EXPECT_EQ(liste->boutons[0]->text(), "Ok");
  EXPECT_EQ(liste->boutons[1]->text(), "Annuler");
  EXPECT_EQ(liste->boutons[2]->text(), "Aide");
  // A heading cannot be marked; a line can, and a second click lets it go.
  Clique(*liste, 0);
  EXPECT_TRUE(liste->indicesMarques.none());
  Clique(*liste, Ligne(*liste, i));
  Clique(*liste, Ligne(*liste, a));
  Clique(*liste, Ligne(*liste, a));
  EXPECT_TRUE(liste->donneesMarquees.test(static_cast<std::size_t>(i)));
  EXPECT_FALSE(liste->donneesMarquees.test(static_cast<std::size_t>(a)));
  principale_->recus.clear();
  QTest::mouseClick(liste->boutons[0], Qt::LeftButton);
  Settle();
  EXPECT_EQ(Liste(), nullptr);
  EXPECT_EQ(Numero("I"), 0);
  EXPECT_NE(Numero("A"), 0);
  EXPECT_EQ(principale_->recus, (std::vector<Recu>{{1023, static_cast<Lparam>(menu_.value)}}));

  // Annuler changes nothing; "Aide" asks for the command's help.
  Commande(146);
  ASSERT_NE(Liste(), nullptr);
  Clique(*Liste(), Ligne(*Liste(), a));
  QTest::mouseClick(Bouton(*Liste(), "Aide"), Qt::LeftButton);
  EXPECT_EQ(aides, std::vector<std::uint32_t>{146});
  QTest::mouseClick(Bouton(*Liste(), "Annuler"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Liste(), nullptr);
  EXPECT_FALSE(trigonel::EstProtege(figure_->EntreesObjets[static_cast<std::size_t>(a)]));

  // 53 on a list without its own copy: the marked objects go to the engine, the list stays.
  Commande(146);
  Clique(*Liste(), Ligne(*Liste(), a));
  Commande(146, platform::MakeLong(0, velmaris::kReponseCopier));
  EXPECT_TRUE(trigonel::EstProtege(figure_->EntreesObjets[static_cast<std::size_t>(a)]));
  ASSERT_NE(Liste(), nullptr);
  Commande(146, platform::MakeLong(0, velmaris::kReponseAnnuler));
  Settle();

  // "Copier rappels sélectionnés": "Copier" puts the marked lines on the clipboard as a
  // picture as wide as the widest and as high as all of them, then closes.
  Commande(154);
  liste = Liste();
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->boutons.size(), 3u);
  EXPECT_EQ(liste->boutons[2]->text(), "Copier");
  const int b = Numero("B"), c = Numero("C");
  Clique(*liste, Ligne(*liste, b));
  Clique(*liste, Ligne(*liste, c));
  const auto& lb = liste->lignes[static_cast<std::size_t>(Ligne(*liste, b))];
  const auto& lc = liste->lignes[static_cast<std::size_t>(Ligne(*liste, c))];
  const int largeur = std::max(lb.largeur, lc.largeur), hauteur = lb.Hauteur() + lc.Hauteur();
  EXPECT_GT(hauteur, 0);
  QTest::mouseClick(liste->boutons[2], Qt::LeftButton);
  Settle();
  EXPECT_EQ(Liste(), nullptr);
  const platform::MetaFilePict image = platform::GetClipboardMetaFilePict();
  EXPECT_EQ(image.mm, platform::MM_ANISOTROPIC);
  EXPECT_EQ(image.x_ext, largeur * 27);
  EXPECT_EQ(image.y_ext, hauteur * 27);
}

TEST_F(HostCommands, ListsMarkWhatTheFigureAlreadyHas) {
  const int a = Numero("A");
  // The piloted object is marked; one line at a time, the previous one lets go.
  figure_->objetPilote = static_cast<trigonel::TNumeroObjet>(a);
  Commande(123);
  TFormulaListWindow* liste = Liste();
  ASSERT_NE(liste, nullptr);
  EXPECT_TRUE(liste->donneesMarquees.test(static_cast<std::size_t>(a)));
  EXPECT_EQ(liste->donneesMarquees.count(), 1u);
  Commande(123, platform::MakeLong(0, 2));
  Settle();

  // The trace selection: marked in the new list; refused while a trace mode runs.
  figure_->selectionTrace.set(static_cast<std::size_t>(Numero("I")));
  Commande(131);
  ASSERT_NE(Liste(), nullptr);
  EXPECT_TRUE(Liste()->donneesMarquees.test(static_cast<std::size_t>(Numero("I"))));
  Commande(131, platform::MakeLong(0, 2));
  Settle();
  figure_->modeTrace = 1;
  Commande(131);
  EXPECT_EQ(Liste(), nullptr);
  figure_->modeTrace = 0;

  // Single choice, one at a time and several: what a click does to the marks.
  struct Cas {
    int mode;
    bool deuxMarquees;
  };
  for (const Cas& c : {Cas{velmaris::kListeChoixUnique, false}, Cas{velmaris::kListeUneAUne, false},
                       Cas{velmaris::kListePlusieurs, true}, Cas{velmaris::kListeAffichage, false}}) {
    velmaris::TRecallWindow l(fenetre_, "essai");
    l.mode = c.mode;
    l.MakeWindow();
    // However many lines, the window is sized once.
    const int tailles = l.redimensionnements;
    velmaris::RemplitListeObjets(figure_, l, 77, false);
    EXPECT_EQ(l.redimensionnements, tailles + 1);
    Clique(l, Ligne(l, Numero("B")));
    Clique(l, Ligne(l, Numero("C")));
    const std::size_t attendu = c.mode == velmaris::kListeAffichage ? 0 : (c.deuxMarquees ? 2 : 1);
    EXPECT_EQ(l.indicesMarques.count(), attendu) << c.mode;
    EXPECT_EQ(l.donneesMarquees.count(), attendu) << c.mode;
    if (attendu == 1) {
      EXPECT_TRUE(l.donneesMarquees.test(static_cast<std::size_t>(Numero("C"))));
      // Clicking the marked line of a single-choice list empties both sets.
      Clique(l, Ligne(l, Numero("C")));
      EXPECT_TRUE(l.indicesMarques.none()) << c.mode;
    }
  }
}

TEST_F(HostCommands, ADoubleClickInRappelsUtilesPutsTheNameIntoTheBox) {
  Commande(18);
  velmaris::TInputBox* boite = fenetre_->boiteSaisie;
  ASSERT_NE(boite, nullptr);
  // The box asks for the list of its current line's objects.
  fenetre_->Send(velmaris::WM_LISTESAISIE, 13, 0);
  TFormulaListWindow* liste = Liste();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(platform::GetWindowText(liste->hwnd()), "Rappels utiles");
  EXPECT_EQ(liste->mode, velmaris::kListeChoixUnique);
  const int b = Ligne(*liste, Numero("B"));
  ASSERT_GE(b, 0);
  QListWidget* lb = liste->listeBoite;
  QTest::mouseDClick(lb->viewport(), Qt::LeftButton, {}, lb->visualItemRect(lb->item(b)).center());
  Settle();
  // Answer 6: the name is in the line, the list stays.
  EXPECT_EQ(Liste(), liste);
  EXPECT_NE(boite->champs[0]->text().indexOf("B"), -1);
  // Annuler closes it and tells the box.
  QTest::mouseClick(Bouton(*liste, "Annuler"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Liste(), nullptr);
  EXPECT_EQ(fenetre_->boiteSaisie, boite);
}

TEST_F(HostCommands, TraceModesGreyTheMenuWhileTheyRun) {
  // Nothing to trace: the box, whether the mode goes on or off.
  for (unsigned id : {129u, 130u}) {
    boites.clear();
    Commande(id);
    EXPECT_EQ(boites, std::vector<std::string>{common::ChaineRessource(id == 129 ? 6123 : 6124) + "|" +
                                                common::ChaineRessource(6122)});
    EXPECT_EQ(figure_->modeTrace + figure_->traceALaDemande, 0);
  }
  figure_->modeTrace = 1;
  boites.clear();
  Commande(129);
  EXPECT_EQ(boites.size(), 1u);
  figure_->modeTrace = 0;

  figure_->selectionTrace.set(static_cast<std::size_t>(Numero("I")));
  const std::vector<unsigned> grisees = {212, 215, 131, 130, 133, 154, 166, 168, 141, 170, 134};
  Commande(129);
  EXPECT_EQ(figure_->modeTrace, 1);
  EXPECT_TRUE(Coche(129));
  for (unsigned id : grisees) EXPECT_TRUE(Grise(id)) << id;
  common::EnsembleOctets attendu;
  for (unsigned id : grisees) attendu.set(id);
  ASSERT_EQ(principale_->grisees.size(), 1u);
  EXPECT_EQ(principale_->grisees[0], attendu);
  EXPECT_EQ(figure_->optionsGrisees, attendu);

  Commande(129);
  EXPECT_EQ(figure_->modeTrace, 0);
  EXPECT_FALSE(Coche(129));
  for (unsigned id : grisees) EXPECT_FALSE(Grise(id)) << id;
  ASSERT_EQ(principale_->grisees.size(), 2u);
  EXPECT_TRUE(principale_->grisees[1].none());

  // The engine switched trace on demand on itself: its notification greys the other mode.
  trigonel::TMessageFenetre m;
  m.message = static_cast<std::uint16_t>(platform::WM_COMMAND);
  m.wParam = 130;
  trigonel::TRAITEMESSAGEVU(figure_, m);
  ASSERT_EQ(figure_->traceALaDemande, 1);
  Notifie(130);
  EXPECT_TRUE(Coche(130));
  EXPECT_TRUE(Grise(129));
  EXPECT_FALSE(Grise(130));
  EXPECT_EQ(figure_->traceALaDemande, 1);
}

TEST_F(HostCommands, RecallAndCommentListsAndTheirLogLines) {
  const std::filesystem::path journal = std::filesystem::temp_directory_path() / "host_commands_journal.txt";
  std::ofstream(journal).close();
  figure_->fichierJournal.affecte(journal.string());
  figure_->pilotageActif = 1;
  // A blocked free object and an invalid one: the two legends.
  figure_->EntreesObjets[static_cast<std::size_t>(Numero("A"))].EtatObjet |= trigonel::etat::kBloque;
  figure_->EntreesObjets[static_cast<std::size_t>(Numero("I"))].nonvalide = 1;

  Commande(124);
  TFormulaListWindow* rappel = fenetre_->fenetreRappel;
  ASSERT_NE(rappel, nullptr);
  EXPECT_EQ(platform::GetWindowText(rappel->hwnd()), U("Figure : Rappel des objets"));
  EXPECT_EQ(rappel->mode, velmaris::kListeAffichage);
  EXPECT_TRUE(rappel->boutons.empty());
  std::vector<std::string> attendu = {common::ChaineRessource(6179)};
  for (int n = 1; n <= 13; ++n) attendu.push_back(Phrase(n));
  attendu.push_back(common::ChaineRessource(6180));
  for (const char* nom : {"A", "B", "C", "I"}) attendu.push_back(Phrase(Numero(nom)));
  attendu.push_back(common::ChaineRessource(6181));
  attendu.push_back(Phrase(Numero("t1")));
  EXPECT_EQ(Textes(*rappel), attendu);
  EXPECT_EQ(rappel->lignes[0].donnee, 0);
  EXPECT_EQ(rappel->lignes[14].donnee, 0);
  EXPECT_EQ(rappel->lignes[15].donnee, Numero("A"));
  ASSERT_EQ(rappel->legendes.size(), 2u);
  EXPECT_EQ(rappel->hautListe, 32);
  // Display only: a click marks nothing.
  Clique(*rappel, 15);
  EXPECT_TRUE(rappel->indicesMarques.none());
  // Its close box goes through the command, which closes it.
  rappel->Send(platform::WM_CLOSE, 0, 0);
  Settle();
  EXPECT_EQ(fenetre_->fenetreRappel, nullptr);

  // The comment: CR LF CR LF gives an empty line between, LF LF none; tabs to 8 columns.
  figure_->commentaire = std::string("Un\tdeux\r\n\r\ntrois\n\nquatre");
  Commande(125);
  ASSERT_NE(fenetre_->fenetreRappel, nullptr);
  EXPECT_EQ(platform::GetWindowText(fenetre_->fenetreRappel->hwnd()), "Figure");
  EXPECT_EQ(Textes(*fenetre_->fenetreRappel), (std::vector<std::string>{"Un      deux", " ", "trois", "quatre"}));
  Commande(125);
  EXPECT_EQ(fenetre_->fenetreRappel, nullptr);
  Commande(272, platform::MakeLong(0, 140));
  EXPECT_EQ(aides, std::vector<std::uint32_t>{140});

  std::ifstream f(journal, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  const std::string lignes = s.str();
  for (unsigned id : {6071u, 6069u, 6070u})
    EXPECT_NE(lignes.find("\r\n" + common::ChaineRessource(id) + std::string(1, '\0')), std::string::npos) << id;
  std::filesystem::remove(journal);
}

TEST_F(HostCommands, AnEmptyFilterGivesOneHeadingThatCannotBeMarked) {
  velmaris::TRecallWindow l(fenetre_, "essai");
  l.mode = velmaris::kListePlusieurs;
  l.MakeWindow();
  // Filter 14: the transformations; there is none.
  velmaris::RemplitListeObjets(figure_, l, 14, true);
  ASSERT_EQ(Textes(l), std::vector<std::string>{U("----- Pas d'objet concerné -----")});
  Clique(l, 0);
  EXPECT_TRUE(l.indicesMarques.none());
  // Copying nothing leaves the clipboard as it was (and beeps).
  ASSERT_TRUE(platform::OpenClipboard(l.hwnd()));
  platform::EmptyClipboard();
  platform::SetClipboardText("avant");
  platform::CloseClipboard();
  l.CopieSelection();
  EXPECT_EQ(platform::GetClipboardText(), "avant");
  EXPECT_FALSE(platform::IsClipboardFormatAvailable(platform::CF_METAFILEPICT));
}

TEST_F(HostCommands, OptionsListTogglesTheAllowedOptionsOnOk) {
  Commande(162);
  velmaris::TOptionsListWindow* options = fenetre_->listeOptions;
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(platform::GetWindowText(options->hwnd()), "Options du menu de FIG");
  std::uint16_t nombre = 0;
  std::array<std::uint16_t, 256> ids{};
  trigonel::LISTEORDONNEEDESCM(nombre, ids);
  ASSERT_EQ(options->lignes.size(), nombre);
  int popup = -1, fixe = -1, changeable = -1;
  for (std::size_t k = 0; k < nombre; ++k) {
    const int donnee = options->lignes[k].donnee;
    EXPECT_EQ(donnee, ids[k] > 210 ? 0 : ids[k]);
    if (ids[k] > 210 && popup < 0) popup = static_cast<int>(k);
    if ((ids[k] == 161 || ids[k] == 167 || ids[k] == 201) && fixe < 0) fixe = static_cast<int>(k);
    if (ids[k] == 140) changeable = static_cast<int>(k);
  }
  ASSERT_GE(popup, 0);
  ASSERT_GE(changeable, 0);
  // Popup captions and the fixed commands are never marked.
  Clique(*options, popup);
  if (fixe >= 0) Clique(*options, fixe);
  EXPECT_TRUE(options->indicesMarques.none());
  Clique(*options, changeable);
  EXPECT_TRUE(options->donneesMarquees.test(140));
  const bool avant = figure_->optionsAutorisees.test(140);
  QTest::mouseClick(options->boutons[0], Qt::LeftButton);
  Settle();
  EXPECT_EQ(fenetre_->listeOptions, nullptr);
  EXPECT_NE(figure_->optionsAutorisees.test(140), avant);
  EXPECT_EQ(figure_->modifiee, 1);
  // The menu was built again for the new options.
  EXPECT_TRUE(fenetre_->menuFigure);
}

TEST_F(HostCommands, SaveAndSaveAsRefuseWhatTheyMust) {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::temp_directory_path() / "host_commands_save";
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  const fs::path cwd = fs::current_path();
  const std::string d = dossier.string() + "/";
  const std::string erreur = "Erreur d'enregistrement|";

  // Default names and temporary figures go through save-as, which offers "*.OFG".
  for (const std::string& chemin : {d + "SANSNOM.OFG", d + "defaut.ofg", d + "fig.pfg"}) {
    offerts.clear();
    fenetre_->cheminFigure = chemin;
    figure_->nomCourt.affecte("FIG");
    EXPECT_EQ(fenetre_->Send(platform::WM_COMMAND, 24333, 0), 0) << chemin;
    ASSERT_EQ(offerts.size(), 1u) << chemin;
    EXPECT_EQ(offerts[0], chemin.find(".pfg") != std::string::npos ? chemin : "*.OFG") << chemin;
  }

  // Save-as: a bad name, a read-only file, an existing one refused then accepted; a final dot
  // gets the extension.
  std::ofstream(d + "lecture.ofg") << "x";
  fs::permissions(d + "lecture.ofg", fs::perms::owner_read);
  std::ofstream(d + "ancien.ofg") << "x";
  choix = {d + "1faux", d + "lecture.ofg", d + "ancien.ofg", d + "ancien.ofg"};
  reponses = {platform::IDOK, platform::IDOK, platform::IDNO, platform::IDYES};
  boites.clear();
  EXPECT_EQ(fenetre_->Send(platform::WM_COMMAND, 24334, 0), 1);
  EXPECT_EQ(boites, (std::vector<std::string>{
                        erreur + U("Le nom  1faux  est incorrect."),
                        erreur + "Le fichier " + d + "lecture.ofg\nexiste " + U("déjà et est protégé."),
                        d + "ancien.ofg|Le fichier " + d + "ancien.ofg\nexiste " + U("déjà, le remplacer ?"),
                        d + "ancien.ofg|Le fichier " + d + "ancien.ofg\nexiste " + U("déjà, le remplacer ?")}));
  EXPECT_EQ(styles[2], platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2);
  EXPECT_EQ(fenetre_->cheminFigure, d + "ancien.ofg");
  EXPECT_EQ(figure_->nomCourt.texte(), "ancien");
  EXPECT_EQ(platform::GetWindowText(fenetre_->hwnd()).find(d + "ancien.ofg"), 0u);
  EXPECT_EQ(figure_->modifiee, 0);

  choix = {d + "point."};
  EXPECT_EQ(fenetre_->Send(platform::WM_COMMAND, 24334, 0), 1);
  EXPECT_TRUE(fs::exists(d + "point.ofg"));
  // Cancel: nothing saved.
  EXPECT_EQ(fenetre_->Send(platform::WM_COMMAND, 24334, 0), 0);

  // Another open figure's path is refused; this figure's own is not.
  std::string autreNom = d + "autre.ofg";
  std::ofstream(autreNom) << "";
  ASSERT_EQ(trigonel::SAUVECONSTRUCTION(autreNom, figure_), 0);
  trigonel::TFigure* autre = trigonel::CREEFIGUREVUSANSFENETRE(autreNom);
  ASSERT_NE(autre, nullptr);
  choix = {d + "autre.ofg"};
  boites.clear();
  EXPECT_EQ(fenetre_->Send(platform::WM_COMMAND, 24334, 0), 0);
  EXPECT_EQ(boites, std::vector<std::string>{erreur + U("  Une figure nommée ") + d + "autre.ofg" + U("\nest déjà ouverte.")});
  trigonel::DETRUITFIGUREVU(autre);

  // Save onto the named file: written, logged; onto a read-only one: refused.
  figure_->modifiee = 1;
  fenetre_->cheminFigure = d + "point.ofg";
  EXPECT_EQ(fenetre_->Send(platform::WM_COMMAND, 24333, 0), 1);
  EXPECT_EQ(figure_->modifiee, 0);
  fenetre_->cheminFigure = d + "lecture.ofg";
  boites.clear();
  EXPECT_EQ(fenetre_->Send(platform::WM_COMMAND, 24333, 0), 0);
  EXPECT_EQ(boites, std::vector<std::string>{erreur + "Le fichier " + d + "lecture.ofg\nexiste " + U("déjà et est protégé.")});
  // A directory that is not there.
  fenetre_->cheminFigure = d + "absent/fig.ofg";
  boites.clear();
  EXPECT_EQ(fenetre_->Send(platform::WM_COMMAND, 24333, 0), 0);
  EXPECT_EQ(boites, std::vector<std::string>{"Enregistrement de " + d + "absent/fig.ofg|" + U("Le lecteur n'est pas prêt.")});

  fs::current_path(cwd);
  fs::permissions(d + "lecture.ofg", fs::perms::owner_all);
  fs::remove_all(dossier);
}

TEST_F(HostCommands, PrintGoesThroughTheParameterBoxToThePrinter) {
  auto pilote = std::make_unique<ImprimanteEnregistreuse>();
  ImprimanteEnregistreuse* p = pilote.get();
  fenetre_->imprimante = std::make_unique<velmaris::TImprimante>(std::move(pilote));
  platform::SetWindowText(fenetre_->hwnd(), "/un/dossier/une_figure_au_nom_bien_trop_long_pour_un_titre.ofg");

  // No printer: said, nothing opens.
  p->absente = true;
  Commande(258);
  EXPECT_EQ(boites, std::vector<std::string>{"Erreur d'impression|" + U("Problème de Printer")});
  EXPECT_EQ(fenetre_->boiteSaisie, nullptr);
  p->absente = false;

  Commande(258);
  ASSERT_NE(fenetre_->boiteSaisie, nullptr);
  EXPECT_EQ(figure_->commandeEnAttente, 258);
  // The null device is 271 x 203 mm: 90 % of it, rounded.
  EXPECT_EQ(figure_->largeurPageMm, 244);
  EXPECT_EQ(figure_->hauteurPageMm, 183);
  // 100 mm wide, through the box's "Ok".
  velmaris::TInputBox* boite = fenetre_->boiteSaisie;
  boite->champs[0]->setText("100");
  QTest::mouseClick(boite->boutons[4], Qt::LeftButton);
  Settle();
  EXPECT_EQ(fenetre_->boiteSaisie, nullptr);
  EXPECT_EQ(p->pages, 1);
  ASSERT_EQ(p->titres.size(), 1u);
  EXPECT_EQ(p->titres[0], "une_figure_au_nom_bien_trop_lo");
  EXPECT_EQ(figure_->impressionEnCours, 0);
  EXPECT_EQ(figure_->occupe, 0);

  // A figure with nothing drawn is not printed.
  std::string vide;
  trigonel::TFigure* rien = trigonel::CREEFIGUREVUSANSFENETRE(vide);
  Hote h(principale_, rien, "Vide.ofg", platform::Rect{0, 0, 100, 100});
  h.possedeFigure = true;
  h.MakeWindow();
  boites.clear();
  h.Send(platform::WM_COMMAND, 258, 0);
  EXPECT_EQ(boites, std::vector<std::string>{U("Impression abandonnée|Aucun objet de la figure\nVide n'est dessiné.")});
}

TEST_F(HostCommands, PrintoutTitles) {
  velmaris::TFigurePrintout vide("", *fenetre_);
  EXPECT_EQ(vide.Titre, " ");
  velmaris::TFigurePrintout longue(std::string(45, 'x'), *fenetre_);
  EXPECT_EQ(longue.Titre, std::string(30, 'x'));
  longue.ChangeTitreImpression(std::string(31, 'y'));
  EXPECT_EQ(longue.Titre, std::string(30, 'y'));
}

TEST_F(HostCommands, EditorsGetTheTextAndGiveItBack) {
  // The text of a file that failed to load is edited once, in place of the figure's.
  const std::string garde = "A point libre dans l'espace\r\nZ n'importe quoi";
  trigonel::TBlocTexteFigure& bloc = figure_->texteRefuse.cree();
  std::copy(garde.begin(), garde.end(), bloc.begin());
  figure_->texteRefuseGarde = 1;
  Commande(166);
  ASSERT_NE(fenetre_->editeurTexte, nullptr);
  EXPECT_EQ(fenetre_->texteEdite, garde);
  EXPECT_EQ(fenetre_->nomEdite, "FIG");
  EXPECT_EQ(figure_->texteRefuseGarde, 0);
  EXPECT_EQ(principale_->Etats(), std::vector<Wparam>{1022});
  Commande(166);
  EXPECT_EQ(fenetre_->editeurTexte, nullptr);
  Commande(166);
  EXPECT_NE(fenetre_->texteEdite.find("I milieu du segment [AB]"), std::string::npos);

  // A text failing at line 12: the editor shows that line; the figure stays.
  const int objets = figure_->nbObjets;
  std::string texte;
  for (int k = 1; k <= 11; ++k) texte += "P" + std::to_string(k) + " point libre dans l'espace\r\n";
  fenetre_->texteRendu = texte + "Q milieu du segment [XY]\r\n";
  BoitesMoteur moteur;
  fenetre_->Send(velmaris::WM_REMPLACEFIGURE, 0, 0);
  EXPECT_EQ(fenetre_->lignesMontrees, std::vector<int>{12});
  EXPECT_NE(fenetre_->editeurTexte, nullptr);
  EXPECT_EQ(figure_->nbObjets, objets);
  // A good text replaces the figure and closes the editor.
  fenetre_->texteRendu = texte;
  fenetre_->Send(velmaris::WM_REMPLACEFIGURE, 0, 0);
  Settle();
  EXPECT_EQ(fenetre_->editeurTexte, nullptr);
  EXPECT_NE(Numero("P11"), 0);

  // The comment editor: titled, filled; its change replaces the figure's comment.
  figure_->commentaire = std::string("vieux");
  Commande(168);
  ASSERT_NE(fenetre_->editeurCommentaire, nullptr);
  EXPECT_EQ(fenetre_->titreCommentaire, "Edition du commentaire de FIG");
  EXPECT_EQ(fenetre_->commentaireEdite, "vieux");
  fenetre_->texteRendu = "neuf";
  figure_->modifiee = 0;
  fenetre_->Send(velmaris::WM_COMMENTAIREMODIFIE, 0, 0);
  EXPECT_EQ(figure_->commentaire, std::optional<std::string>("neuf"));
  EXPECT_EQ(figure_->modifiee, 1);
  EXPECT_EQ(fenetre_->editeurCommentaire, nullptr);

  // A comment that would take the figure's text past 60000 characters could not be saved
  // with it: refused with a message, the editor stays with it, the figure keeps its own; one
  // that fits goes in.
  const std::string sansCommentaire = [&] {
    auto garde = std::move(figure_->commentaire);
    figure_->commentaire.reset();
    auto tampon = std::make_unique<trigonel::TTexteFigure>();
    EXPECT_TRUE(trigonel::REMPLITTEXTEFIGURE(figure_, *tampon));
    figure_->commentaire = std::move(garde);
    return std::string(tampon->data());
  }();
  // The comment's header: a line break, the word, a line break.
  const std::size_t place = 60000 - sansCommentaire.size() - std::string("\r\nCommentaire\r\n").size();
  for (const std::size_t longueur : {place + 1, place}) {
    SCOPED_TRACE(longueur);
    Commande(168);
    ASSERT_NE(fenetre_->editeurCommentaire, nullptr);
    fenetre_->texteRendu = std::string(longueur, 'c') + "\r\n";
    figure_->modifiee = 0;
    boites.clear();
    fenetre_->Send(velmaris::WM_COMMENTAIREMODIFIE, 0, 0);
    if (longueur > place) {
      ASSERT_EQ(boites.size(), 1u);
      EXPECT_EQ(boites[0].substr(0, boites[0].find('|')), "Edition du commentaire de FIG");
      EXPECT_EQ(figure_->commentaire, std::optional<std::string>("neuf"));
      EXPECT_EQ(figure_->modifiee, 0);
      EXPECT_NE(fenetre_->editeurCommentaire, nullptr);
      Commande(168);
      EXPECT_EQ(fenetre_->editeurCommentaire, nullptr);
    } else {
      EXPECT_TRUE(boites.empty());
      EXPECT_EQ(figure_->commentaire->size(), longueur + 2);
      EXPECT_EQ(fenetre_->editeurCommentaire, nullptr);
      auto tampon = std::make_unique<trigonel::TTexteFigure>();
      EXPECT_TRUE(trigonel::REMPLITTEXTEFIGURE(figure_, *tampon));
      EXPECT_EQ(std::string_view(tampon->data()).size(), 60000u);
    }
  }

  // A figure whose text cannot be written is not given to the text editor, which would show
  // an empty text in its place.
  figure_->commentaire = std::string(60000, 'c');
  {
    BoitesMoteur moteur;
    Commande(166);
  }
  EXPECT_EQ(fenetre_->editeurTexte, nullptr);
}

TEST_F(HostCommands, InformationKindFollowsTheObjectsState) {
  using namespace trigonel::etat;
  struct Cas {
    std::uint16_t etat;
    int genre;
  };
  // The later true test wins: blocked 2, protected 3, both 4, access forbidden 1, limited
  // recall 5, except redefinition 6.
  for (const Cas& c : {Cas{0, 0}, Cas{kBloque, 2}, Cas{kProtege, 3}, Cas{static_cast<std::uint16_t>(kBloque | kProtege), 4},
                       Cas{static_cast<std::uint16_t>(kBloque | kProtege | kAccesInterdit), 1},
                       Cas{static_cast<std::uint16_t>(kBloque | kProtege | kProtegeRappelLimite), 5},
                       Cas{static_cast<std::uint16_t>(kBloque | kProtege | kProtegeSaufRedefinition), 6}}) {
    const auto a = static_cast<std::size_t>(Numero("A"));
    figure_->EntreesObjets[a].EtatObjet = c.etat;
    fenetre_->infos.clear();
    fenetre_->OuvreInfoObjet(static_cast<std::uint8_t>(a));
    ASSERT_EQ(fenetre_->infos.size(), 1u);
    EXPECT_EQ(fenetre_->infos[0].genre, c.genre) << c.etat;
    EXPECT_EQ(fenetre_->infos[0].texte, trigonel::PHRASEOBJETSANSATTRIBUTS(figure_, static_cast<std::uint8_t>(a)));
    // Open already: nothing more.
    fenetre_->OuvreInfoObjet(static_cast<std::uint8_t>(a));
    EXPECT_EQ(fenetre_->infos.size(), 1u);
    fenetre_->Send(velmaris::WM_INFOFERMEE, 0, 0);
    EXPECT_EQ(fenetre_->fenetreInfo, nullptr);
  }
}

// The step and history windows the figure window opens itself, driven as the pupil does.
TEST_F(HostCommands, StepAndHistoryWindowsOpenFromTheirMessages) {
  figure_->vue.pasRotationClavier = 5;
  fenetre_->Send(velmaris::WM_FENETREPILOTAGE, 0, 1017);
  auto* pas = dynamic_cast<velmaris::TPilotWindow*>(fenetre_->fenetrePas);
  ASSERT_NE(pas, nullptr);
  EXPECT_EQ(pas->genrePas, 1);
  EXPECT_EQ(pas->texte, "5");
  // The piloting step takes the same window; no object is piloted, so its step is 0.
  fenetre_->Send(velmaris::WM_FENETREPILOTAGE, 0, 1014);
  EXPECT_EQ(fenetre_->fenetrePas, pas);
  EXPECT_EQ(pas->genrePas, 0);
  EXPECT_EQ(pas->texte, "0");
  fenetre_->Send(velmaris::WM_FENETREPILOTAGE, 0, 1013);
  Settle();
  EXPECT_EQ(fenetre_->fenetrePas, nullptr);

  fenetre_->Send(velmaris::WM_HISTORIQUE, 0, 1014);
  auto* historique = dynamic_cast<velmaris::THistoryWindow*>(fenetre_->fenetreHistorique);
  ASSERT_NE(historique, nullptr);
  const std::string premiere = historique->phrase;
  EXPECT_FALSE(premiere.empty());
  // "Ok" shows the next construction step: another object, another phrase.
  QTest::mouseClick(historique->boutonOk, Qt::LeftButton);
  Settle();
  ASSERT_EQ(fenetre_->fenetreHistorique, historique);
  EXPECT_NE(historique->phrase, premiere);
  QTest::mouseClick(historique->boutonAnnuler, Qt::LeftButton);
  Settle();
  EXPECT_EQ(fenetre_->fenetreHistorique, nullptr);
}

TEST_F(HostCommands, CommandsThatRefuseOrGoOn) {
  // No piloted object: the piloting parameters cannot be changed.
  Commande(163);
  EXPECT_EQ(boites, std::vector<std::string>{U("Modification impossible !|Il faut d'abord choisir l'objet\npilotable au "
                                                "clavier.\n\n(Utiliser le menu Piloter au clavier.)")});
  EXPECT_EQ(fenetre_->boiteSaisie, nullptr);
  // The isolated plane on: 193 ends it through the engine, no box.
  figure_->planIsoleActif = 1;
  Commande(193);
  EXPECT_EQ(fenetre_->boiteSaisie, nullptr);
  EXPECT_EQ(figure_->planIsoleActif, 0);
  // Repeat: the pending command again.
  figure_->commandeEnAttente = 18;
  Commande(127);
  ASSERT_NE(fenetre_->boiteSaisie, nullptr);
  EXPECT_EQ(platform::GetWindowText(fenetre_->boiteSaisie->hwnd()), "Milieu");
}

}  // namespace

namespace {

void Garde(const QImage& image, const char* nom) {
  if (const char* dossier = std::getenv("VELMARIS_HOST_PICTURES"))
    image.save(QString::fromUtf8(dossier) + "/" + nom);
}

// Dark pixels of a picture.
int Sombres(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) ++n;
  return n;
}

class HostPictures : public tutor_test::QtFramework {};

// The recall and options lists of an exercise figure, and its printout to a PDF file (written
// where VELMARIS_PRINT_PDF names one).
TEST_F(HostPictures, ListsOfAnExerciseFigureAndItsPrintout) {
  std::vector<tutor_test::Offre> offres;
  tutor_test::FenetrePrincipaleTemoin principale(offres);
  const tutor_test::FigureDeScript s =
      tutor_test::OuvreFigureDeScript(principale.client, velmaris::TModuleExercices::AutresConstructions, 1);
  velmaris::TTutorFigureWindow* fenetre = s.fenetre;
  ASSERT_NE(fenetre, nullptr);

  fenetre->Send(platform::WM_COMMAND, 124, 0);
  TFormulaListWindow* rappel = fenetre->fenetreRappel;
  ASSERT_NE(rappel, nullptr);
  rappel->resize(rappel->width(), 320);
  Settle();
  const QImage liste = rappel->grab().toImage();
  Garde(liste, "recall_list.png");
  // The lines are drawn: black formulas and text on white.
  EXPECT_GT(Sombres(liste), 500);
  fenetre->Send(platform::WM_COMMAND, 124, 0);

  fenetre->ConstruitMenuFigure();
  fenetre->Send(platform::WM_COMMAND, 162, 0);
  velmaris::TOptionsListWindow* options = fenetre->listeOptions;
  ASSERT_NE(options, nullptr);
  options->resize(options->width(), 320);
  Clique(*options, 3);
  Settle();
  const QImage image = options->grab().toImage();
  Garde(image, "options_list.png");
  EXPECT_GT(Sombres(image), 500);
  fenetre->Send(platform::WM_COMMAND, 162, platform::MakeLong(0, velmaris::kReponseAnnuler));

  if (std::getenv("VELMARIS_PRINT_PDF")) {
    // The image 150 mm wide, asked in the print's box.
    fenetre->imprimante = std::make_unique<velmaris::TImprimante>();
    fenetre->Send(platform::WM_COMMAND, 258, 0);
    velmaris::TInputBox* boite = fenetre->boiteSaisie;
    ASSERT_NE(boite, nullptr);
    boite->champs[0]->setText("150");
    QTest::mouseClick(boite->boutons[4], Qt::LeftButton);
    Settle();
    EXPECT_GT(std::filesystem::file_size(std::getenv("VELMARIS_PRINT_PDF")), 1000u);
  }
}

}  // namespace
