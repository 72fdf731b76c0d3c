#include "framework/base/styled_dialogs.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <cstring>

#include "framework/base/icons.h"
#include "framework/base/private_messages.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/qt_gdi.h"
#include "platform/timer.h"
#include "scribano/scribano.h"
#include "stand_in_main_window.h"

namespace {

using namespace tutor_test;
using velmaris::DialogueStyleOuvert;
using velmaris::TStyledMessageDialog;

// One step on the open dialog, run from inside its loop once the platform's queue is dry;
// false: not yet, try again at the next tick.
using Etape = std::function<bool(TStyledMessageDialog&)>;

// Runs its steps in order while a styled dialog is up and active (the window system activates
// a new window a moment after it shows); after five seconds it ends every dialog and says so.
class Pilote {
 public:
  explicit Pilote(std::vector<Etape> etapes) : etapes_(std::move(etapes)) {
    horloge_.start();
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Tick(); });
    minuterie_.start(5);
  }
  std::size_t Faites() const { return faites_; }
  bool Expire() const { return expire_; }

 private:
  void Tick() {
    TStyledMessageDialog* d = DialogueStyleOuvert();
    if (expire_ || horloge_.elapsed() > 5000) {
      // Ends what is open, and wakes a loop that waits for input before it shows anything.
      expire_ = true;
      if (d)
        platform::PostMessage(d->hwnd(), velmaris::WM_FINDIALOGUE, 0, 0);
      else
        platform::PostMessage(platform::Hwnd{}, platform::WM_NULL, 0, 0);
      return;
    }
    if (!d || !d->isActiveWindow() || d->Fini() || platform::QueuedMessageCount() != 0) return;
    if (faites_ < etapes_.size() && etapes_[faites_](*d)) ++faites_;
  }

  std::vector<Etape> etapes_;
  std::size_t faites_ = 0;
  bool expire_ = false;
  QElapsedTimer horloge_;
  QTimer minuterie_;
};

// Types the keys where the keyboard focus is: Tab, Enter and characters.
Etape Touche(char c) {
  return [c](TStyledMessageDialog& d) {
    QWidget* cible = QApplication::focusWidget();
    EXPECT_EQ(cible, &d) << "the dialog should have the keyboard focus";
    if (!cible) cible = &d;
    if (c == '\t')
      QTest::keyClick(cible, Qt::Key_Tab);
    else if (c == '\r')
      QTest::keyClick(cible, Qt::Key_Return);
    else
      QTest::keyClick(cible, c);
    return true;
  };
}

std::vector<Etape> Touches(const char* touches) {
  std::vector<Etape> etapes;
  for (const char* c = touches; *c; ++c) etapes.push_back(Touche(*c));
  return etapes;
}

enum class Genre {
  Message,
  MessagePosition,
  OkAnnuler,
  OuiNon,
  OuiNonIcone,
  OuiNonPosition,
  OuiNonAnnuler
};

// The function's answer; -1 for the two that answer nothing.
int Lance(Genre genre, std::uint16_t defaut, std::string_view texte = "Texte",
          std::string_view titre = "Titre") {
  switch (genre) {
    case Genre::Message:
      velmaris::AfficheMessage(texte, titre, velmaris::IDI_EXCLAMATION);
      return -1;
    case Genre::MessagePosition:
      velmaris::AfficheMessagePosition(texte, titre, 1, 18);
      return -1;
    case Genre::OkAnnuler:
      return velmaris::DemandeOkAnnuler(texte, titre, defaut, velmaris::kIconeChargerTravail);
    case Genre::OuiNon:
      return velmaris::DemandeOuiNon(texte, titre, defaut);
    case Genre::OuiNonIcone:
      return velmaris::DemandeOuiNonIcone(texte, titre, defaut, velmaris::IDI_QUESTION);
    case Genre::OuiNonPosition:
      return velmaris::DemandeOuiNonPosition(texte, titre, 2, 3, defaut);
    case Genre::OuiNonAnnuler:
      return velmaris::DemandeOuiNonAnnuler(texte, titre, defaut, velmaris::kIconeSauverTravail);
  }
  return -2;
}

class StyledDialogs : public QtFramework {
 protected:
  void SetUp() override {
    QtFramework::SetUp();
    principale.emplace(offres);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principale->frame));
    Settle();
  }
  void TearDown() override {
    principale.reset();
    QtFramework::TearDown();
  }

  std::vector<Offre> offres;
  std::optional<FenetrePrincipaleTemoin> principale;
};

constexpr int kOk = velmaris::kBoutonOk, kAnnuler = velmaris::kBoutonAnnuler,
              kOui = velmaris::kBoutonOui, kNon = velmaris::kBoutonNon;

TEST_F(StyledDialogs, LettersTabAndEnterOverEveryButtonSet) {
  const struct {
    Genre genre;
    std::uint16_t defaut;
    const char* touches;  // the last one ends the dialog
    int attendu;
  } cases[] = {
      {Genre::Message, kOk, "o", -1},
      {Genre::Message, kOk, "O", -1},
      {Genre::Message, kOk, "\r", -1},
      {Genre::Message, kOk, "na\t\r", -1},
      {Genre::MessagePosition, kOk, "o", -1},
      {Genre::OkAnnuler, kOk, "a", kAnnuler},
      {Genre::OkAnnuler, kOk, "A", kAnnuler},
      {Genre::OkAnnuler, kAnnuler, "o", kOk},
      {Genre::OkAnnuler, kOk, "\r", kOk},
      {Genre::OkAnnuler, kAnnuler, "\r", kAnnuler},
      {Genre::OkAnnuler, kOk, "\t\r", kAnnuler},
      {Genre::OkAnnuler, kOk, "\t\t\r", kOk},
      {Genre::OkAnnuler, kOk, "u\r", kAnnuler},  // U makes Annuler current but ends nothing
      {Genre::OkAnnuler, kOk, "nr\r", kOk},      // no Non, no Recommencer here
      {Genre::OuiNon, kNon, "\r", kNon},
      {Genre::OuiNon, kNon, "o", kOui},
      {Genre::OuiNon, kNon, "\t\r", kOui},
      {Genre::OuiNon, kOui, "n", kNon},
      {Genre::OuiNon, kOui, "\t\t\r", kOui},
      {Genre::OuiNon, kOui, "aux\r", kOui},  // no Annuler: A and U select nothing
      {Genre::OuiNonIcone, kOui, "N", kNon},
      {Genre::OuiNonIcone, kNon, "o", kOui},
      {Genre::OuiNonPosition, kNon, "\r", kNon},
      {Genre::OuiNonPosition, kNon, "o", kOui},
      {Genre::OuiNonAnnuler, kOui, "a", kAnnuler},
      {Genre::OuiNonAnnuler, kOui, "n", kNon},
      {Genre::OuiNonAnnuler, kAnnuler, "o", kOui},
      {Genre::OuiNonAnnuler, kOui, "\r", kOui},
      {Genre::OuiNonAnnuler, kOui, "\t\t\r", kAnnuler},
      {Genre::OuiNonAnnuler, kOui, "\t\t\t\r", kOui},
      {Genre::OuiNonAnnuler, kOui, "u\r", kAnnuler},
      // A default that is none of the buttons falls to the first one.
      {Genre::OuiNon, kOk, "\r", kOui},
      {Genre::OuiNonAnnuler, 0, "\r", kOui},
  };
  for (const auto& c : cases) {
    Pilote pilote(Touches(c.touches));
    EXPECT_EQ(Lance(c.genre, c.defaut), c.attendu) << static_cast<int>(c.genre) << " " << c.touches;
    EXPECT_EQ(pilote.Faites(), std::strlen(c.touches)) << "the dialog ended on another key";
    EXPECT_FALSE(pilote.Expire());
    EXPECT_EQ(DialogueStyleOuvert(), nullptr);
  }
}

TEST_F(StyledDialogs, ShowsAtOnceWithTheFocusAndGivesItBack) {
  auto* figure =
      new FenetreTemoin(principale->client, velmaris::GenreFenetre::Enfant, "figure", offres);
  figure->setGeometry(10, 10, 100, 100);
  figure->MakeWindow();
  platform::SetFocus(figure->hwnd());
  Settle();
  // Nothing is typed before the dialog is up: it must not wait for input to show itself.
  Pilote pilote({[](TStyledMessageDialog& d) {
                   EXPECT_TRUE(d.isActiveWindow());
                   EXPECT_EQ(platform::GetFocus(), d.hwnd());
                   return true;
                 },
                 Touche('\r')});
  EXPECT_EQ(velmaris::DemandeOuiNon("Texte", "Titre", kNon), kNon);
  EXPECT_FALSE(pilote.Expire());
  EXPECT_EQ(pilote.Faites(), 2u);
  EXPECT_EQ(platform::GetFocus(), figure->hwnd());
}

Etape Souris(int indexBouton, QEvent::Type genre, QPoint decalage = {}) {
  return [=](TStyledMessageDialog& d) {
    velmaris::TStyledButton* b = d.Bouton(indexBouton);
    EXPECT_NE(b, nullptr);
    if (!b) return true;
    const QPoint p = b->rect().center() + decalage;
    if (genre == QEvent::MouseButtonPress) QTest::mousePress(b, Qt::LeftButton, {}, p);
    if (genre == QEvent::MouseMove) QTest::mouseMove(b, p);
    if (genre == QEvent::MouseButtonRelease) QTest::mouseRelease(b, Qt::LeftButton, {}, p);
    return true;
  };
}

TEST_F(StyledDialogs, AClickChoosesAButtonAndPressDragOffReleaseChoosesNothing) {
  {
    Pilote pilote({Souris(1, QEvent::MouseButtonPress), Souris(1, QEvent::MouseButtonRelease)});
    EXPECT_EQ(velmaris::DemandeOuiNon("Texte", "Titre", kOui), kNon);
    EXPECT_EQ(pilote.Faites(), 2u);
  }
  const QPoint dehors(0, 40);
  Pilote pilote({Souris(1, QEvent::MouseButtonPress),
                 [](TStyledMessageDialog& d) {
                   // Pressed: Non has become the current button, drawn pressed.
                   EXPECT_EQ(d.BoutonCourant, kNon);
                   EXPECT_EQ(d.Bouton(1)->Enfonce, 1);
                   EXPECT_EQ(d.Bouton(1)->Courant, 1);
                   EXPECT_EQ(d.Bouton(0)->Courant, 0);
                   return true;
                 },
                 Souris(1, QEvent::MouseMove, dehors), Souris(1, QEvent::MouseMove),
                 Souris(1, QEvent::MouseButtonRelease),
                 [](TStyledMessageDialog& d) {
                   // Moved off and back before the release: nothing chosen, still open.
                   EXPECT_EQ(d.Bouton(1)->Enfonce, 0);
                   EXPECT_FALSE(d.Fini());
                   return true;
                 },
                 Touche('\r')});
  EXPECT_EQ(velmaris::DemandeOuiNon("Texte", "Titre", kOui), kNon);
  EXPECT_EQ(pilote.Faites(), 7u);
}

TEST_F(StyledDialogs, SystemCommandsThatWouldLeaveTheDialogAreIgnored) {
  Pilote pilote({[](TStyledMessageDialog& d) {
                   for (platform::Wparam sc :
                        {platform::SC_CLOSE, platform::SC_NEXTWINDOW, platform::SC_PREVWINDOW,
                         platform::SC_TASKLIST,
                         static_cast<platform::Wparam>(platform::SC_CLOSE | 2)})
                     d.Send(platform::WM_SYSCOMMAND, sc, 0);
                   d.close();  // the close button of the caption
                   return true;
                 },
                 [](TStyledMessageDialog& d) {
                   EXPECT_TRUE(platform::IsWindow(d.hwnd()));
                   EXPECT_FALSE(d.Fini());
                   return true;
                 },
                 Touche('\r')});
  EXPECT_EQ(velmaris::DemandeOuiNonAnnuler("Texte", "Titre", kAnnuler, 0), kAnnuler);
  EXPECT_EQ(pilote.Faites(), 3u);
}

TEST_F(StyledDialogs, OneAtATimeASecondRequestAnswersZeroAtOnce) {
  Pilote pilote(
      {[](TStyledMessageDialog& d) {
         EXPECT_EQ(velmaris::DemandeOuiNon("Encore", "Titre", kOui), velmaris::kAucunDialogue);
         EXPECT_EQ(velmaris::DemandeOkAnnuler("Encore", "Titre", kOk, 0), velmaris::kAucunDialogue);
         EXPECT_EQ(DialogueStyleOuvert(), &d);
         return true;
       },
       Touche('o')});
  EXPECT_EQ(velmaris::DemandeOuiNon("Texte", "Titre", kNon), kOui);
}

TEST_F(StyledDialogs, EveryOtherWindowIsDisabledMeanwhileAndThoseThatWereEnabledComeBack) {
  // More windows than the 24 that a fixed table would hold.
  std::vector<std::unique_ptr<FenetreTemoin>> autres;
  for (int i = 0; i < 30; ++i) {
    autres.push_back(
        std::make_unique<FenetreTemoin>(nullptr, velmaris::GenreFenetre::Popup, "autre", offres));
    autres.back()->resize(60, 40);
    autres.back()->MakeWindow();
  }
  velmaris::EnableWindow(autres[7].get(), false);
  auto* figure =
      new FenetreTemoin(principale->client, velmaris::GenreFenetre::Enfant, "figure", offres);
  figure->setGeometry(10, 10, 100, 100);
  figure->MakeWindow();
  platform::SetTimer(figure->hwnd(), 271, 10);
  Settle();

  Pilote pilote({[&](TStyledMessageDialog&) {
                   EXPECT_FALSE(velmaris::IsWindowEnabled(principale->frame.data()));
                   for (auto& w : autres) EXPECT_FALSE(velmaris::IsWindowEnabled(w.get()));
                   QTest::mouseClick(figure, Qt::LeftButton);
                   QTest::mouseClick(autres[3].get(), Qt::LeftButton);
                   figure->ticks = 0;
                   return true;
                 },
                 // Timers of the other windows keep running; their input stays blocked.
                 [&](TStyledMessageDialog&) { return figure->ticks >= 3; }, Touche('\r')});
  velmaris::AfficheMessage("Texte", "Titre", 0);
  EXPECT_FALSE(pilote.Expire());
  EXPECT_EQ(figure->appuis, 0);
  EXPECT_EQ(autres[3]->appuis, 0);
  EXPECT_TRUE(velmaris::IsWindowEnabled(principale->frame.data()));
  for (std::size_t i = 0; i < autres.size(); ++i)
    EXPECT_EQ(velmaris::IsWindowEnabled(autres[i].get()), i != 7) << i;
  platform::KillTimer(figure->hwnd(), 271);
}

TEST_F(StyledDialogs, GeometryFollowsTheTextTheTitleAndTheButtons) {
  const int L = scribano::LARG(), H = scribano::HAUT();
  const int legende = platform::GetSystemMetrics(platform::SM_CYCAPTION);
  const int ecranL = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  const int ecranH = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  const int icone = platform::GetSystemMetrics(platform::SM_CXICON);
  const int iconeH = platform::GetSystemMetrics(platform::SM_CYICON);
  auto geometrie = [&](int largeur, int hauteur) {
    return [=](TStyledMessageDialog& d) {
      EXPECT_EQ(d.Largeur(), largeur);
      EXPECT_EQ(d.Hauteur(), hauteur);
      EXPECT_EQ(d.width(), largeur);
      EXPECT_EQ(d.height(), hauteur - legende);
      return true;
    };
  };
  // One line of 7 characters and no icon: the text block is 9 cells by 2 lines, so Oui and Non
  // (80 pixels, plus 2 each) set the width, which is raised to 128. Centred on the screen.
  {
    const int hauteur = legende + 2 * H + 40;
    Pilote pilote({geometrie(128, hauteur),
                   [&](TStyledMessageDialog& d) {
                     EXPECT_EQ(d.pos(), QPoint((ecranL - 128) / 2, (ecranH - hauteur) / 2));
                     // The gap is (128 - 80) div 3 = 16; the row is 52 pixels above the bottom
                     // of a window with a 20-pixel caption, 32 above the client area's bottom.
                     const int y = hauteur - legende - 32;
                     EXPECT_EQ(d.Bouton(0)->geometry(), QRect(16, y, 40, 25));
                     EXPECT_EQ(d.Bouton(1)->geometry(), QRect(72, y, 40, 25));
                     EXPECT_DOUBLE_EQ(d.TexteX, (128.0 - 7 * L) / (2.0 * L));
                     EXPECT_DOUBLE_EQ(d.TexteY, 0.5);
                     return true;
                   },
                   Touche('\r')});
    velmaris::DemandeOuiNon("Bonjour", "Titre", kNon);
  }
  // A long title widens the dialog to L times its length even with a short text.
  {
    const std::string titre(40, 'T');
    Pilote pilote({geometrie(std::max(128, 40 * L), legende + 2 * H + 40), Touche('\r')});
    velmaris::DemandeOuiNon("Oui ?", titre, kNon);
  }
  // At column 1 and row 18 of the main window's client area.
  {
    const platform::Point origine = velmaris::OrigineClient(principale->client);
    Pilote pilote({[&](TStyledMessageDialog& d) {
                     EXPECT_EQ(d.pos(), QPoint(origine.x + L, origine.y + 18 * H));
                     return true;
                   },
                   Touche('\r')});
    velmaris::AfficheMessagePosition("Analyse", "Analyse de votre figure", 1, 18);
  }
  // Two lines, the longer of 15 characters, beside an icon: the icon block is
  // (icon + 8) / L cells wide and (icon + 8) / H lines high.
  {
    const double IW = (icone + 8.0) / L, IH = (iconeH + 8.0) / H;
    const int largeur =
        std::max({80 + 4, static_cast<int>(std::lround(L * (17 + IW))) + 6, L, 128});
    const int hauteur = legende + static_cast<int>(std::lround(H * std::max(3.0, IH))) + 40;
    Pilote pilote({geometrie(largeur, hauteur),
                   [&](TStyledMessageDialog& d) {
                     EXPECT_EQ(d.IconeX, 8);
                     EXPECT_EQ(d.IconeY,
                               static_cast<int>(std::lround(H * std::max(0.0, (2 - IH) / 2))) + 8);
                     EXPECT_DOUBLE_EQ(d.TexteX, ((largeur - 8) - L * (IW + 15)) / (2.0 * L) + IW);
                     EXPECT_DOUBLE_EQ(d.TexteY, std::max(0.5, (IH - 2) / 2));
                     return true;
                   },
                   Touche('\r')});
    velmaris::DemandeOuiNonIcone("Texte\rsur deux lignes", "T", kOui, velmaris::IDI_QUESTION);
  }
}

// Each kind of dialog as it shows, kept as styled_dialog_<kind>.png.
TEST_F(StyledDialogs, EachKindDrawsItsFrameButtonsTextAndIcon) {
  const struct {
    const char* nom;
    Genre genre;
    std::uint16_t defaut;
    bool icone;
  } genres[] = {
      {"message", Genre::Message, kOk, true},
      {"message_position", Genre::MessagePosition, kOk, false},
      {"ok_annuler", Genre::OkAnnuler, kAnnuler, true},
      {"oui_non", Genre::OuiNon, kOui, false},
      {"oui_non_icone", Genre::OuiNonIcone, kNon, true},
      {"oui_non_position", Genre::OuiNonPosition, kOui, false},
      {"oui_non_annuler", Genre::OuiNonAnnuler, kOui, true},
  };
  const QRgb sarcelle = qRgb(0, 128, 128), blanc = qRgb(255, 255, 255);
  for (const auto& g : genres) {
    Pilote pilote(
        {[&](TStyledMessageDialog& d) {
           const QImage image = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
           // Under load the first tick can come before the dialog's first paint: try again
           // at the next one (a dialog that never paints ends the walk undone, and fails).
           if (image.pixel(1, 1) != sarcelle) return false;
           EXPECT_TRUE(image.save(QString("styled_dialog_%1.png").arg(g.nom)));
           EXPECT_EQ(image.pixel(image.width() - 3, image.height() - 3), sarcelle) << g.nom;
           // Each button: a navy frame (two pixels for the current one), a white
           // bevel inside it at the top left, a teal face, all above the frame.
           for (int i = 0; i <= d.DernierIndex; ++i) {
             const QRect b = d.Bouton(i)->geometry();
             const int s = d.Bouton(i)->Courant ? 2 : 1;
             EXPECT_EQ(image.pixel(b.left() + s - 1, b.center().y()), qRgb(0, 0, 128)) << g.nom;
             EXPECT_EQ(image.pixel(b.left() + s, b.top() + s + 1), blanc) << g.nom << i;
             EXPECT_EQ(image.pixel(b.center().x(), b.top() + s + 2), sarcelle) << g.nom << i;
             EXPECT_LT(b.bottom(), image.height() - 4) << g.nom;
           }
           // The text is drawn in black where it was placed.
           const int L = scribano::LARG(), H = scribano::HAUT();
           const QRect texte(static_cast<int>(d.TexteX * L), static_cast<int>(d.TexteY * H), 5 * L,
                             H);
           int encre = 0;
           for (int y = texte.top(); y <= texte.bottom(); ++y)
             for (int x = texte.left(); x <= texte.right(); ++x)
               if (image.pixel(x, y) == qRgb(0, 0, 0)) ++encre;
           EXPECT_GT(encre, 10) << g.nom;
           // The icon: colour other than white inside its square.
           int couleur = 0;
           for (int y = d.IconeY; y < d.IconeY + 32; ++y)
             for (int x = d.IconeX; x < d.IconeX + 32; ++x)
               if (image.pixel(x, y) != blanc) ++couleur;
           if (g.icone) {
             EXPECT_GT(couleur, 100) << g.nom;
           }
           return true;
         },
         Touche('\r')});
    Lance(g.genre, g.defaut, "Voulez-vous sauvegarder\rle travail effectu\xE9 ?",
          "Avant de quitter");
    EXPECT_EQ(pilote.Faites(), 2u) << g.nom;
  }
}

// The program's icons, kept as program_icons.png: each draws something inside its square.
TEST_F(StyledDialogs, TheProgramsIconsAreDrawn) {
  const unsigned ids[] = {velmaris::kIconeProgramme,
                          velmaris::kIconeSauverTravail,
                          velmaris::kIconeRemplacerFichier,
                          velmaris::kIconeChargerTravail,
                          velmaris::kIconeAbandon,
                          velmaris::IDI_HAND,
                          velmaris::IDI_QUESTION,
                          velmaris::IDI_EXCLAMATION,
                          velmaris::IDI_ASTERISK};
  const int taille = platform::GetSystemMetrics(platform::SM_CXICON);
  const int pas = taille + 10;
  QImage planche(10 + pas * static_cast<int>(std::size(ids)), taille + 20, QImage::Format_RGB32);
  planche.fill(Qt::white);
  QPainter peintre(&planche);
  const platform::Hdc dc = platform::qt::CreatePainterDC(&peintre);
  int x = 10;
  for (unsigned id : ids) {
    velmaris::DessinIcone icone = velmaris::ChargeIcone(id);
    ASSERT_TRUE(icone) << id;
    velmaris::DessineIcone(dc, x, 10, icone);
    velmaris::DetruitIcone(icone);
    EXPECT_FALSE(icone);
    EXPECT_FALSE(velmaris::IconeQt(id).isNull()) << id;
    x += pas;
  }
  platform::DeleteDC(dc);
  peintre.end();
  EXPECT_TRUE(planche.save("program_icons.png"));
  for (std::size_t k = 0; k < std::size(ids); ++k) {
    int encre = 0;
    for (int y = 10; y < 10 + taille; ++y)
      for (int x0 = 10 + pas * static_cast<int>(k); x0 < 10 + taille + pas * static_cast<int>(k);
           ++x0)
        if (planche.pixel(x0, y) != qRgb(255, 255, 255)) ++encre;
    EXPECT_GT(encre, 150) << ids[k];
  }
  EXPECT_FALSE(velmaris::ChargeIcone(304));
  EXPECT_TRUE(velmaris::IconeQt(304).isNull());
}

}  // namespace
