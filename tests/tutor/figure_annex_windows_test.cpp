// The object information, piloting-step and history windows beside a figure window that logs
// the messages they send it, driven by real Qt events. Pictures are kept in /tmp as
// velmaris_object_info_<kind>.png, velmaris_pilot_step_<kind>.png and velmaris_history_*.png.
#include <QImage>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "framework/figure_host/figure_annex_windows.h"
#include "framework/base/private_messages.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "scribano/scribano.h"
#include "stand_in_main_window.h"

namespace {

using platform::Lparam;
using platform::MakeLong;
using platform::Wparam;
using velmaris::THistoryWindow;
using velmaris::TObjectInfoWindow;
using velmaris::TPilotWindow;

// One logged message. The defaulted equality lets a test compare a whole log with an expected
// list, so order and number of messages count as well as their values.
struct Recu {
  unsigned message;
  Wparam wParam;
  Lparam lParam;
  friend bool operator==(const Recu&, const Recu&) = default;
};
// Found by GoogleTest through argument-dependent lookup, so a failed log comparison prints the
// message numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Recu& r) {
  return os << "{" << r.message << ", " << r.wParam << ", " << r.lParam << "}";
}

// Stands in for the figure window the annex windows report to. It logs three private messages and
// acts on none of them, so an annex window that asks to be closed stays alive until the test
// destroys it.
class FigureTemoin : public velmaris::TutorWindow {
 public:
  FigureTemoin() : TutorWindow(nullptr, velmaris::GenreFenetre::Popup) {}
  std::vector<Recu> recus;

 protected:
  platform::Lresult WindowProc(unsigned message, Wparam wParam, Lparam lParam) override {
    // Messages outside these three go to DefaultProc and leave no trace in the log, so ordinary
    // window traffic cannot disturb the comparisons.
    if (message == velmaris::WM_INFOFERMEE || message == velmaris::WM_FENETREPILOTAGE ||
        message == velmaris::WM_HISTORIQUE) {
      recus.push_back({message, wParam, lParam});
      return 0;
    }
    return DefaultProc(message, wParam, lParam);
  }
};

std::string U(std::string_view utf8) { return platform::Utf8ToCp1252(utf8); }

// The extent of a phrase in size 0, type 0.
struct Extent {
  int haut, bas, largeur;
};
// Scribano's font size and type are global state: they are saved, set to 0 for the measurement,
// then put back, so that measuring does not change how a window under test draws.
Extent Mesure(const std::string& phrase) {
  const std::uint8_t taille = scribano::GETFONTTAILLE(), type = scribano::GETFONTTYPE();
  scribano::SETFONTTAILLEETTYPE(0, 0);
  std::int16_t h = 0, b = 0, l = 0;
  std::uint8_t ok = 0;
  scribano::ENCOMBREMENTEXPG(phrase, h, b, l, ok);
  scribano::SETFONTTAILLEETTYPE(taille, type);
  return {h, b, l};
}

// Counts the pixels of exactly this colour. The top byte, alpha, is masked off on both sides, so
// 0x0000FF matches an opaque 0xFF0000FF; blended edge pixels of a glyph do not count.
int Pixels(const QImage& image, QRgb couleur) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
  return n;
}

int Metrique(int i) { return platform::GetSystemMetrics(i); }

const std::string kPhrase = "A point libre dans l'espace";
// Converted because the accented letter must be a single CP1252 byte for Scribano; kPhrase is
// plain ASCII and needs no conversion.
const std::string kLongue = U("M point d'intersection de la droite (FC) et du plan P128, sur le côté gauche");

class FigureAnnexes : public tutor_test::QtFramework {
 protected:
  void SetUp() override {
    QtFramework::SetUp();
    figure_ = new FigureTemoin();
    figure_->setGeometry(100, 60, 400, 300);
    figure_->MakeWindow();
    Active(figure_);
  }
  void TearDown() override {
    // The QPointer becomes null if the window has already been destroyed, and deleting null does
    // nothing, so this cannot delete it twice.
    delete figure_.data();
    QtFramework::TearDown();
  }
  // Activation reaches the window through events, hence the bounded wait. Several tests call this
  // on the figure window precisely to deactivate the annex window in front of it.
  void Active(QWidget* w) {
    w->activateWindow();
    RunUntil([w] { return w->isActiveWindow(); }, 500);
    Settle();
  }
  // Lets pending events arrive, then returns the log and empties it. A call therefore yields what
  // came since the previous call, and a second call in a row shows that nothing more was sent.
  std::vector<Recu> Recus() {
    Settle();
    std::vector<Recu> r = figure_->recus;
    figure_->recus.clear();
    return r;
  }
  static void Garde(QWidget* w, const std::string& nom) {
    w->repaint();
    w->grab().save(QString::fromStdString("/tmp/velmaris_" + nom + ".png"));
  }

  QPointer<FigureTemoin> figure_;
};

TEST_F(FigureAnnexes, InformationKindsShowTheirMessageUnderThePhrase) {
  struct Cas {
    int genre;
    const char* message;
  };
  const Cas cas[] = {{0, ""},
                     {1, "Objet d'accès interdit."},
                     {2, "Objet interdit de pilotage"},
                     {3, "Objet protégé"},
                     {4, "Objet interdit de pilotage et protégé"},
                     {5, "Objet protégé à rappel limité"},
                     {6, "Objet protégé sauf d'une redéfinition"}};
  const Extent e = Mesure(kPhrase);
  const int hauteurPhrase = e.bas - e.haut + 4;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.genre);
    auto* info = TObjectInfoWindow::Ouvre(figure_, 80, 700, kPhrase, c.genre);
    Settle();
    EXPECT_EQ(platform::GetWindowText(info->hwnd()), "Informations sur un objet");
    EXPECT_EQ(info->message, U(c.message));
    // Kind 0 has the phrase alone and kind 1 the message line alone, 18 pixels high. The others
    // stack both with a 5-pixel gap for the rule, so a phrase block of 20 gives 20 + 5 + 18 = 43.
    const int hauteur = c.genre == 0 ? hauteurPhrase : c.genre == 1 ? 18 : hauteurPhrase + 5 + 18;
    // The widest of three needs: a floor of 216, the phrase plus 10, and 8 pixels a character plus
    // 5 for the message. Kind 1 has 23 characters, 8 * 23 + 5 = 189, so the floor wins; kind 4 has
    // 37, which asks for 301. The count relies on one byte per accented letter.
    const int largeur = std::max({216, c.genre == 1 ? 0 : e.largeur + 10, 8 * static_cast<int>(info->message.size()) + 5});
    EXPECT_FALSE(info->defile);
    EXPECT_EQ(info->size(), QSize(largeur, hauteur));
    // The 700 given to Ouvre is a right-hand limit: the window ends 10 pixels before it, so a
    // width of 216 puts its left edge at 474. The top is the given 80 plus 5.
    EXPECT_EQ(info->pos(), QPoint(700 - largeur - 10, 85));
    const QImage image = (info->repaint(), info->grab().toImage());
    Garde(info, "object_info_" + std::to_string(c.genre));
    // The phrase in blue unless the access is forbidden, the message in red, the rule between
    // them in navy.
    EXPECT_EQ(Pixels(image, 0x0000FF) > 0, c.genre != 1);
    EXPECT_EQ(Pixels(image, 0xFF0000) > 0, c.genre != 0);
    // The rule spans the window, so it supplies at least one navy pixel per column; kinds 0 and 1
    // must stay below that count.
    EXPECT_EQ(Pixels(image, 0x000080) >= largeur, c.genre >= 2);
    platform::DestroyWindow(info->hwnd());
    Settle();
  }
  // Destroying the window from outside, unlike closing or deactivating it, reports nothing to the
  // figure.
  EXPECT_EQ(Recus(), std::vector<Recu>{});
}

TEST_F(FigureAnnexes, AWidePhraseScrollsSidewaysByFifteenPixels) {
  const Extent e = Mesure(kLongue);
  const int contenu = e.largeur + 10;
  // Checks the premise of the test: with a narrower phrase the window would not need to scroll and
  // the expectations below would mean nothing.
  ASSERT_GT(contenu, 300 + 2 * Metrique(platform::SM_CXFRAME));
  // With 200 as the right-hand limit and a width of 300, the left edge would fall at 200 - 300 -
  // 10 = -110.
  auto* info = TObjectInfoWindow::Ouvre(figure_, 80, 200, kLongue, 3);
  Settle();
  EXPECT_TRUE(info->defile);
  EXPECT_EQ(info->largeurContenu, contenu);
  const int hauteur = e.bas - e.haut + 4 + 5 + 18;
  EXPECT_EQ(info->size(), QSize(300, hauteur + Metrique(platform::SM_CYHSCROLL)));
  // Too far left for its width: it stops at the screen's edge.
  EXPECT_EQ(info->pos(), QPoint(0, 85));
  ASSERT_NE(info->barre, nullptr);
  // Number of 15-pixel steps needed to uncover the hidden part. Contents of 500 hide 200 pixels:
  // 215 / 15 gives 14 steps, or 210 pixels. When the hidden width is an exact multiple of 15 the
  // formula gives one step more.
  EXPECT_EQ(info->barre->maximum(), (contenu - 300 + 15) / 15);
  const QImage avant = (info->repaint(), info->grab().toImage());
  Garde(info, "object_info_wide");
  // The bar's right arrow moves one step of 15 pixels.
  QTest::mouseClick(info->barre, Qt::LeftButton, Qt::NoModifier, QPoint(info->barre->width() - 3, info->barre->height() / 2));
  Settle();
  EXPECT_EQ(info->barre->value(), 1);
  const QImage apres = (info->repaint(), info->grab().toImage());
  // After one step, column 0 shows what column 15 showed before. The strip of 280 keeps 15 + 280
  // inside the 300-pixel window, and its height leaves out the scroll bar, whose thumb has moved.
  EXPECT_EQ(apres.copy(0, 0, 280, hauteur), avant.copy(15, 0, 280, hauteur));
  // A wider window needs a shorter range.
  info->resize(400, info->height());
  Settle();
  EXPECT_EQ(info->barre->maximum(), (contenu - 400 + 15) / 15);
  platform::DestroyWindow(info->hwnd());
}

TEST_F(FigureAnnexes, InformationClosesOnDeactivationOrItsCloseOnce) {
  auto* info = TObjectInfoWindow::Ouvre(figure_, 80, 700, kPhrase, 0);
  // The window must really be active first, otherwise activating the figure would not deactivate
  // it and no message would come.
  RunUntil([&] { return info->isActiveWindow(); }, 500);
  Settle();
  EXPECT_EQ(Recus(), std::vector<Recu>{});
  Active(figure_);
  EXPECT_EQ(Recus(), (std::vector<Recu>{{velmaris::WM_INFOFERMEE, 0, 0}}));
  // The deactivation has already reported the closing, so this second way of closing must stay
  // silent.
  info->close();
  EXPECT_EQ(Recus(), std::vector<Recu>{});
  platform::DestroyWindow(info->hwnd());

  info = TObjectInfoWindow::Ouvre(figure_, 80, 700, kPhrase, 0);
  Settle();
  info->close();
  EXPECT_EQ(Recus(), (std::vector<Recu>{{velmaris::WM_INFOFERMEE, 0, 0}}));
  platform::DestroyWindow(info->hwnd());
}

// The keys that change a step stay in the window and come as 1015 with their code, in either
// kind (the figure window makes them 246 and 247 for the rotation step); any other key goes
// back to the figure, which then closes the window.
TEST_F(FigureAnnexes, PilotingKeysStayOrGoBackToTheFigure) {
  const unsigned P = velmaris::WM_FENETREPILOTAGE;
  for (int genre : {0, 1}) {
    SCOPED_TRACE(genre);
    auto* pas = TPilotWindow::Ouvre(figure_, 10, 0, 0.5, genre);
    RunUntil([&] { return pas->hasFocus(); }, 500);
    Settle();
    struct Cas {
      Qt::Key touche;
      Qt::KeyboardModifiers mod;
      std::vector<Recu> recus;
    };
    // One message a press, by its key code; the character it types is not sent again.
    const Cas cas[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, {{P, 107, 1015}}},
        {Qt::Key_Minus, Qt::KeypadModifier, {{P, 109, 1015}}},
        // A French keyboard types '-' with its '6' key and '+' with the key of code 187.
        {Qt::Key_Minus, Qt::NoModifier, {{P, '6', 1015}}},
        {Qt::Key_Plus, Qt::NoModifier, {{P, 187, 1015}}},
        // A '+' or '-' typed by a key without a code of its own comes as the character.
        {Qt::Key_unknown, Qt::NoModifier, {{P, '+', 1015}}},
    };
    for (const Cas& c : cas) {
      // Pressing twice shows that the first press leaves the window ready for the next one, with
      // the focus still in it.
      for (int fois = 0; fois < 2; ++fois) {
        // An unknown key has no character that QTest could derive from it, so the '+' is supplied
        // as the event's text.
        if (c.touche == Qt::Key_unknown)
          QTest::sendKeyEvent(QTest::Click, pas, Qt::Key_unknown, QStringLiteral("+"), Qt::NoModifier);
        else
          QTest::keyClick(pas, c.touche, c.mod);
        const std::vector<Recu> recus = Recus();
        EXPECT_EQ(recus, c.recus);
        EXPECT_TRUE(pas->hasFocus());
        // What the figure makes of it: '+' or '-', Ctrl '+' or Ctrl '-' on the rotation step.
        const bool plus = c.touche != Qt::Key_Minus;
        // Applies the figure's own conversion to the logged code, so the key codes 107, 187 and
        // the character '+' must all end as one command: '+' for the piloting step, 246 for the
        // rotation step.
        for (const Recu& r : recus)
          EXPECT_EQ(velmaris::CaractereDePilotage(r.wParam, genre == 1),
                    genre == 1 ? (plus ? 246u : 247u) : plus ? Wparam{'+'} : Wparam{'-'});
      }
    }
    // A release alone is forwarded without closing the window. The low word of lParam, 1016, marks
    // a key handed back, and the high word carries the original message, which tells a press, a
    // character and a release apart.
    QTest::keyRelease(pas, Qt::Key_Left);
    EXPECT_EQ(Recus(), (std::vector<Recu>{{P, platform::VK_LEFT, MakeLong(1016, platform::WM_KEYUP)}}));
    // The three key messages must arrive before the closing request 1013, so that the figure has
    // the whole keystroke before it destroys the window.
    QTest::keyClick(pas, Qt::Key_A);
    EXPECT_EQ(Recus(), (std::vector<Recu>{{P, 'A', MakeLong(1016, platform::WM_KEYDOWN)},
                                          {P, 'a', MakeLong(1016, platform::WM_CHAR)},
                                          {P, 'A', MakeLong(1016, platform::WM_KEYUP)},
                                          {P, 0, 1013}}));
    EXPECT_FALSE(pas->hasFocus());
    EXPECT_TRUE(figure_->hasFocus());
    platform::DestroyWindow(pas->hwnd());
    Settle();
  }
}

TEST(PilotingCharacters, OtherCodesStay) {
  // 246 is in the list because an already converted code must pass through unchanged, with or
  // without the rotation step.
  for (Wparam code : {Wparam{'a'}, Wparam{'5'}, Wparam{platform::VK_LEFT}, Wparam{246}, Wparam{0}})
    for (bool rotation : {false, true}) EXPECT_EQ(velmaris::CaractereDePilotage(code, rotation), code);
}

TEST_F(FigureAnnexes, PilotingStepSizeFollowsItsText) {
  const std::uint8_t taille = scribano::GETFONTTAILLE();
  // The expected sizes are built from the character cell at font size 0; the global size is
  // restored before any window opens.
  scribano::SETFONTTAILLE(0);
  const int l = scribano::LARG(), h = scribano::HAUT();
  scribano::SETFONTTAILLE(taille);
  for (int genre : {0, 1}) {
    auto* pas = TPilotWindow::Ouvre(figure_, 10, 0, 0.5, genre);
    Settle();
    EXPECT_EQ(pas->texte, "0.5");
    // The window is as wide as its text, one cell a character, plus 10: three cells for "0.5",
    // four for "0.25".
    EXPECT_EQ(pas->geometry(), QRect(10, 0, 3 * l + 10, h + 10));
    // A new step must change both the text and the window's size; the next call keeps four
    // characters, so there the size must hold.
    pas->ActualisePas(0.25);
    EXPECT_EQ(pas->texte, "0.25");
    EXPECT_EQ(pas->size(), QSize(4 * l + 10, h + 10));
    pas->ActualisePas(2.75);
    EXPECT_EQ(pas->texte, "2.75");
    EXPECT_EQ(pas->size(), QSize(4 * l + 10, h + 10));
    const QImage image = (pas->repaint(), pas->grab().toImage());
    Garde(pas, "pilot_step_" + std::to_string(genre));
    // Yellow on black for the piloting step, blue on yellow for the rotation step.
    const QRgb fond = image.pixel(2, 2) & 0xFFFFFF;
    EXPECT_EQ(fond, genre == 0 ? 0x000000u : 0xFFFF00u);
    EXPECT_GT(Pixels(image, genre == 0 ? 0xFFFF00 : 0x0000FF), 5);
    platform::DestroyWindow(pas->hwnd());
    Settle();
  }
  // Discards whatever the windows reported meanwhile; this test is about sizes and colours.
  Recus();
}

TEST_F(FigureAnnexes, HistoryOkGoesOnAndTheLastStepClosesWithoutAbandoning) {
  const unsigned H = velmaris::WM_HISTORIQUE;
  auto* h = THistoryWindow::Ouvre(figure_, kPhrase, false);
  RunUntil([&] { return h->isActiveWindow(); }, 500);
  Settle();
  const Extent e = Mesure(kPhrase);
  const int haut = e.bas - e.haut + 6;
  EXPECT_EQ(platform::GetWindowText(h->hwnd()), "Historique");
  EXPECT_EQ(h->hautBoutons, haut);
  // This height counts the caption and both frames, as a Windows outer size does, whereas Qt's
  // size() below leaves the window frame out.
  EXPECT_EQ(h->hauteurFenetre, haut + 23 + Metrique(platform::SM_CYCAPTION) + 2 * Metrique(platform::SM_CYFRAME) +
                                   Metrique(platform::SM_CYHSCROLL) + 4);
  EXPECT_EQ(h->size(), QSize(250, haut + 23 + Metrique(platform::SM_CYHSCROLL) + 4));
  EXPECT_EQ(h->pos(), QPoint(figure_->mapToGlobal(QPoint(0, 0)).x() + 2, 2));
  EXPECT_EQ(h->boutonOk->geometry(), QRect(4, haut, 30, 23));
  ASSERT_NE(h->boutonAnnuler, nullptr);
  // The left edge is 4 + 30 + 4 = 38: margin, "Ok" button, gap.
  EXPECT_EQ(h->boutonAnnuler->geometry(), QRect(38, haut, 60, 23));
  EXPECT_EQ(h->boutonOk->text(), "Ok");
  EXPECT_EQ(h->boutonAnnuler->text(), "Annuler");
  EXPECT_EQ(h->couleurPhrase, 1);
  EXPECT_EQ(h->barre->maximum(), 0);
  Garde(h, "history_step");

  QTest::mouseClick(h->boutonOk, Qt::LeftButton);
  // 1014 asks for the next step and leaves the window open, whereas 1013 in the later checks asks
  // for it to be closed.
  EXPECT_EQ(Recus(), (std::vector<Recu>{{H, 0, 1014}}));

  // The last step, forbidden and wide: red, no "Annuler", a longer scroll range.
  const std::string derniere = kLongue + U(" (accès interdit)");
  // The same window is reused for the next step, so its colour, buttons, height and scroll range
  // must all be recomputed. "Annuler" is hidden here, not removed.
  h->AfficheEtape(derniere, true);
  Settle();
  const Extent d = Mesure(derniere);
  EXPECT_EQ(h->couleurPhrase, 4);
  EXPECT_FALSE(h->boutonAnnuler->isVisible());
  EXPECT_EQ(h->boutonOk->y(), d.bas - d.haut + 6);
  EXPECT_EQ(h->pos().x(), figure_->mapToGlobal(QPoint(0, 0)).x() + 2);
  EXPECT_EQ(h->width(), 250);
  // The contents are the phrase plus 15. For a phrase of 500, 515 - 250 leaves 265 hidden, and 280
  // / 15 gives 18 steps.
  EXPECT_EQ(h->barre->maximum(), (d.largeur + 15 - 250 + 15) / 15);
  const QImage image = (h->repaint(), h->grab().toImage());
  Garde(h, "history_last_step");
  EXPECT_GT(Pixels(image, 0xFF0000), 20);
  EXPECT_EQ(Pixels(image, 0x0000FF), 0);

  QTest::mouseClick(h->boutonOk, Qt::LeftButton);
  EXPECT_EQ(Recus(), (std::vector<Recu>{{H, 0, 1013}}));
  // Until the figure window destroys it, it asks no more.
  Active(figure_);
  EXPECT_EQ(Recus(), std::vector<Recu>{});
  platform::DestroyWindow(h->hwnd());
}

TEST_F(FigureAnnexes, HistoryAnnulerAndDeactivationAbandonUnlessOnTheLastStep) {
  const unsigned H = velmaris::WM_HISTORIQUE;
  struct Cas {
    bool derniere;
    int fermeture;  // 0 "Annuler", 1 another window activated, 2 the title bar's close
    Wparam wParam;
  };
  // The last step has no case 0, since a window opened on it has no "Annuler" button to click.
  // wParam tells the figure whether the history is abandoned, 1018, or simply finished, 0.
  for (const Cas& c : {Cas{false, 0, 1018}, Cas{false, 1, 1018}, Cas{false, 2, 1018}, Cas{true, 1, 0},
                       Cas{true, 2, 0}}) {
    SCOPED_TRACE(c.fermeture);
    auto* h = THistoryWindow::Ouvre(figure_, kPhrase, c.derniere);
    RunUntil([&] { return h->isActiveWindow(); }, 500);
    Settle();
    EXPECT_EQ(h->boutonAnnuler != nullptr, !c.derniere);
    if (c.fermeture == 0) QTest::mouseClick(h->boutonAnnuler, Qt::LeftButton);
    if (c.fermeture == 1) Active(figure_);
    if (c.fermeture == 2) h->close();
    EXPECT_EQ(Recus(), (std::vector<Recu>{{H, c.wParam, 1013}}));
    platform::DestroyWindow(h->hwnd());
    // Gives the activation back to the figure and empties the log, so the next case starts from
    // the same state.
    Active(figure_);
    Recus();
  }
}

}  // namespace
