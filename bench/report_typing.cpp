// Typing into an entry text of the report window that is near the longest the saved-work file
// keeps (65000 characters): each key is a real key press and release sent to the entry's edit,
// then the events it posted (layout, repaint) are handled, as in the program's event loop. The
// text either has a line break every 60 characters or none at all; keys go at its end or in
// its middle. A short text gives the ratio.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/pupil_work/report.h"
#include "framework/pupil_work/report_window.h"
#include "framework/base/tutor_window.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"

namespace {

QApplication& Application() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "bench_report_typing";
  static char* argv[] = {name, nullptr};
  static auto* app = new QApplication(argc, argv);
  platform::qt::Install(*app);
  platform::qt::InstallDrawing();
  return *app;
}

// A text of about n characters: words, with a CR LF every 60 characters or never.
std::string Texte(std::size_t n, bool lignes) {
  std::string t;
  std::size_t ligne = 0;
  for (int mot = 0; t.size() < n; ++mot) {
    const std::string m = "mot" + std::to_string(mot % 1000);
    t += m;
    ligne += m.size() + 1;
    if (lignes && ligne >= 60) {
      t += "\r\n";
      ligne = 0;
    } else {
      t += ' ';
    }
  }
  t.resize(n);
  return t;
}

// A main window and the report window over a report whose only entry holds the text.
struct Fenetres {
  explicit Fenetres(const std::string& texte) {
    Application();
    velmaris::CreeCompteRendu(rapport);
    velmaris::FixeTexteEntree(*rapport, 1, "Justifiez votre construction", 12, texte);
    principale = new velmaris::TutorWindow(nullptr, velmaris::GenreFenetre::Popup);
    principale->resize(640, 480);
    principale->MakeWindow();
    compteRendu = new velmaris::TReportWindow(principale, rapport.get(), 0);
    compteRendu->MakeWindow();
    compteRendu->QuandTexteModifie = [this] { ++modifications; };
    QCoreApplication::processEvents();
    edition = compteRendu->Edition[1];
  }
  ~Fenetres() {
    delete compteRendu;
    delete principale;
    velmaris::LibereCompteRendu(rapport);
    QCoreApplication::processEvents();
  }

  // One key, pressed and released, and what it posted.
  void Tape(int touche, const QString& texte) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QCoreApplication::sendEvent(edition, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QCoreApplication::sendEvent(edition, &relache);
    QCoreApplication::processEvents();
  }

  std::unique_ptr<velmaris::TReport> rapport;
  velmaris::TutorWindow* principale = nullptr;
  velmaris::TReportWindow* compteRendu = nullptr;
  QPlainTextEdit* edition = nullptr;
  int modifications = 0;
};

// Types a letter then deletes it again, so that the text keeps its length.
void TapeDansLeTexte(benchmark::State& state, std::size_t longueur, bool lignes, bool milieu) {
  Fenetres f(Texte(longueur, lignes));
  if (!f.edition) {
    state.SkipWithError("no edit for the entry");
    return;
  }
  f.edition->setFocus();
  QTextCursor curseur = f.edition->textCursor();
  curseur.setPosition(milieu ? f.edition->document()->characterCount() / 2
                             : f.edition->document()->characterCount() - 1);
  f.edition->setTextCursor(curseur);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    f.Tape(Qt::Key_A, QStringLiteral("a"));
    f.Tape(Qt::Key_Backspace, QStringLiteral("\b"));
  }
  // Seconds per key, each iteration being two keys.
  state.counters["per_key"] =
      benchmark::Counter(static_cast<double>(2 * state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["changes"] = f.modifications;
}

void BM_TypeInto65000CharactersOfLinesAtTheEnd(benchmark::State& state) {
  TapeDansLeTexte(state, 65000, true, false);
}
void BM_TypeInto65000CharactersOfLinesInTheMiddle(benchmark::State& state) {
  TapeDansLeTexte(state, 65000, true, true);
}
void BM_TypeInto65000CharactersWithoutLineBreakAtTheEnd(benchmark::State& state) {
  TapeDansLeTexte(state, 65000, false, false);
}
void BM_TypeInto65000CharactersWithoutLineBreakInTheMiddle(benchmark::State& state) {
  TapeDansLeTexte(state, 65000, false, true);
}
void BM_TypeInto600Characters(benchmark::State& state) { TapeDansLeTexte(state, 600, true, false); }

BENCHMARK(BM_TypeInto65000CharactersOfLinesAtTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeInto65000CharactersOfLinesInTheMiddle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeInto65000CharactersWithoutLineBreakAtTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeInto65000CharactersWithoutLineBreakInTheMiddle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeInto600Characters)->Unit(benchmark::kMillisecond);

}  // namespace
