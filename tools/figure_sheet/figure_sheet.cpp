// figure_sheet [output folder] [script name...]: builds each exercise script in the engine,
// line by line as the tutor sends it, paints its figure offscreen through the Qt backend and
// writes <name>.png, then a contact sheet of all of them (contact_sheet.png). With no names,
// every script of tutor/resources/scripts. Run with QT_QPA_PLATFORM=offscreen.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "draw/figure_painting.h"
#include "exercise_scripts.h"
#include "draw/redraw_paths.h"
#include "language/engine_startup.h"
#include "record/figure_record.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/qt_gdi.h"
#include "trigonel/trigonel.h"

namespace {

constexpr int kColonnes = 5;
constexpr int kReduction = 2;
constexpr int kLegende = 18;

// The figure of the script painted as the figure window shows it; the number of lines that
// failed goes to erreurs.
QImage PeintScript(const std::string& nom, int& erreurs) {
  platform::headless::Reset();
  trigonel::InitialiseMoteur();
  std::string fichier;
  trigonel::TFigure* figure = trigonel::CREEFIGUREVUSANSFENETRE(fichier);
  figure->fondBlanc = 1;
  erreurs = 0;
  for (const std::string& l : exercise_scripts::Lignes(SCRIPTS_DIR, nom))
    if (trigonel::EXECUTELIGNEFIGURE(figure, l, 1) != 0) ++erreurs;
  trigonel::PREPAREDESSIN(*figure);
  QImage image(figure->largeurLogique, figure->hauteurLogique, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  const platform::Hdc dc = platform::qt::CreatePainterDC(&peintre);
  trigonel::REPEINTFIGUREVU(figure, dc);
  platform::DeleteDC(dc);
  peintre.end();
  trigonel::DETRUITFIGUREVU(figure);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("figure_sheet");
  QDir().mkpath(dossier);
  std::vector<std::string> noms;
  for (int i = 2; i < argc; ++i) noms.emplace_back(argv[i]);
  if (noms.empty()) noms = exercise_scripts::Noms();

  std::vector<QImage> images;
  int echecs = 0;
  for (const std::string& nom : noms) {
    int erreurs = 0;
    images.push_back(PeintScript(nom, erreurs));
    images.back().save(dossier + "/" + QString::fromStdString(nom) + ".png");
    if (erreurs != 0) {
      std::fprintf(stderr, "%s: %d lines failed\n", nom.c_str(), erreurs);
      ++echecs;
    }
  }

  const int w = images.front().width() / kReduction;
  const int h = images.front().height() / kReduction + kLegende;
  const int lignes = (static_cast<int>(images.size()) + kColonnes - 1) / kColonnes;
  QImage planche(kColonnes * w, lignes * h, QImage::Format_RGB32);
  planche.fill(Qt::lightGray);
  QPainter p(&planche);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont police = p.font();
  police.setPixelSize(kLegende - 4);
  p.setFont(police);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int x = static_cast<int>(i % kColonnes) * w;
    const int y = static_cast<int>(i / kColonnes) * h;
    p.drawImage(QRect(x + 1, y + kLegende, w - 2, h - kLegende - 2), images[i]);
    p.drawText(QRect(x, y, w, kLegende), Qt::AlignCenter, QString::fromStdString(noms[i]));
  }
  p.end();
  planche.save(dossier + "/contact_sheet.png");
  std::printf("%zu figures in %s\n", images.size(), qPrintable(dossier));
  return echecs == 0 ? 0 : 1;
}
