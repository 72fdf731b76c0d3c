#pragma once

// The panes and pages of the exercise modules as they are recorded: the texts they draw, read
// back from the metafile, and their pictures through the Qt backend.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../qt_test_application.h"
#include "../textlib/recorded_calls.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/qt_gdi.h"
#include "scribano/scribano.h"

namespace tutor_test {

// One run of characters drawn side by side on one line in one colour.
struct TexteDessine {
  TexteDessine() = default;
  TexteDessine(int x_, int y_, platform::ColorRef couleur_, std::string_view texte_)
      : x(x_), y(y_), couleur(couleur_), texte(texte_) {}
  int x = 0;
  int y = 0;
  platform::ColorRef couleur = 0;
  std::string texte;
  friend bool operator==(const TexteDessine&, const TexteDessine&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const TexteDessine& t) {
  return os << "(" << t.x << ", " << t.y << ", " << scribano::testing::Hex(t.couleur) << ") \""
            << t.texte << "\"";
}

// The library's first state: size 0, type 0, colour 0.
inline void EtatInitialTextes() {
  scribano::SETFONTTAILLEETTYPE(0, 0);
  const platform::Hdc dc = platform::CreateNullDC();
  scribano::SETTEXTECOUL(dc, 0);
  platform::DeleteDC(dc);
}

// The texts of a drawing in the order drawn: a character joins the run before it when it
// follows it one cell further on the same line in the same colour.
inline std::vector<TexteDessine> Textes(const scribano::testing::Recording& r) {
  std::vector<TexteDessine> textes;
  const int l = scribano::LARG();
  int xSuivant = 0;
  for (const auto& c : r.chars) {
    if (textes.empty() || c.y != textes.back().y || c.x != xSuivant || c.colour != textes.back().couleur)
      textes.push_back({c.x, c.y, c.colour, ""});
    textes.back().texte += c.c;
    xSuivant = c.x + l;
  }
  return textes;
}

inline std::vector<TexteDessine> TextesDe(const std::function<void(platform::Hdc)>& dessin) {
  EtatInitialTextes();
  return Textes(scribano::testing::Record(dessin));
}

// The drawing recorded into a metafile, then played on a white image as a pane is painted.
inline QImage ImageDe(int largeur, int hauteur, const std::function<void(platform::Hdc)>& dessin) {
  qt_test::Application();
  EtatInitialTextes();
  const platform::Hdc enregistrement = platform::CreateMetaFile();
  dessin(enregistrement);
  const platform::Hmetafile image = platform::CloseMetaFile(enregistrement);
  QImage resultat(largeur, hauteur, QImage::Format_RGB32);
  resultat.fill(Qt::white);
  QPainter peintre(&resultat);
  const platform::Hdc dc = platform::qt::CreatePainterDC(&peintre);
  platform::PlayMetaFile(dc, image);
  platform::DeleteDC(dc);
  peintre.end();
  platform::DeleteMetaFile(image);
  return resultat;
}

// The folder the pictures of a test go to, made if need be: under the folder that
// VELMARIS_KEEP_PICTURES names, to be looked at; otherwise in a temporary folder of this run,
// removed when the tests end, so that runs side by side never write over each other.
inline QString DossierImages(const QString& nom) {
  QString base;
  if (const char* garde = std::getenv("VELMARIS_KEEP_PICTURES"); garde != nullptr && *garde != '\0') {
    base = QString::fromLocal8Bit(garde);
  } else {
    static const auto temporaire = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/velmaris_pictures-XXXXXX");
    base = temporaire->path();
  }
  const QString dossier = QDir(base).filePath(nom);
  QDir().mkpath(dossier);
  return dossier;
}

}  // namespace tutor_test
