#pragma once

// What the targets that build a figure from a text share: the input split into the figure
// text and the bytes after its zero, and the rule that the figure's text reads back whole and
// writes itself again.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "common/random.h"
#include "fuzz_support.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "trigonel/trigonel.h"

namespace fuzz {

// The figure text is what comes before the first zero byte (a figure text is zero-ended);
// the bytes after it drive the target. A situation script, with no zero, is a text alone.
struct Entree {
  std::string texte;
  std::string_view suite;
};

inline Entree Decoupe(const std::uint8_t* data, std::size_t size) {
  const char* octets = reinterpret_cast<const char*>(data);
  const std::size_t longueur = strnlen(octets, size);
  Entree e;
  e.texte.assign(octets, longueur);
  if (longueur < size) e.suite = std::string_view(octets + longueur + 1, size - longueur - 1);
  return e;
}

// Reads the bytes after the text one by one; 0 once they run out.
class Lecteur {
 public:
  explicit Lecteur(std::string_view octets) : octets_(octets) {}
  bool Fini() const { return position_ >= octets_.size(); }
  std::uint8_t Octet() { return Fini() ? 0 : static_cast<std::uint8_t>(octets_[position_++]); }

 private:
  std::string_view octets_;
  std::size_t position_ = 0;
};

inline std::string TexteDe(trigonel::TFigure* f) {
  static const auto tampon = std::make_unique<trigonel::TTexteFigure>();
  if (!trigonel::REMPLITTEXTEFIGURE(f, *tampon)) return {};
  return std::string(tampon->data(), strnlen(tampon->data(), tampon->size()));
}

// The figure's text W, once whatever was done to it is done, builds a figure whose text is W.
inline void VerifieTexteRelu(trigonel::TFigure* f, const std::string& source, std::string_view etapes) {
  const std::string ecrit = TexteDe(f);
  if (ecrit.empty()) return;
  common::FixeGraineAleatoire(1);
  std::string vide;
  trigonel::TFigure* g = trigonel::CREEFIGUREVUSANSFENETRE(vide);
  const std::uint16_t ligne = trigonel::EXECUTETEXTEFIGURE(g, ecrit.c_str(), 1);
  Verifie(ligne == 0, "the figure's text reads back whole", [&] {
    return "line " + std::to_string(ligne) + "\nsource:\n" + Lisible(source) + "\nsteps: " +
           Lisible(etapes) + "\nwritten:\n" + Lisible(ecrit);
  });
  const std::string relu = TexteDe(g);
  Verifie(relu == ecrit, "the text read back writes the same text", [&] {
    return "source:\n" + Lisible(source) + "\nsteps: " + Lisible(etapes) + "\nwritten:\n" + Lisible(ecrit) +
           "\nthen:\n" + Lisible(relu);
  });
  trigonel::DETRUITFIGUREVU(g);
}

// A figure in a headless window of the host, its text run at level 1 with the random
// generator seeded alike at every run.
struct FigureEnFenetre {
  trigonel::TFigure* figure = nullptr;
  platform::Hwnd fenetre;
  bool construite = false;  // the text ran without error
};

inline FigureEnFenetre OuvreFigure(const std::string& texte, platform::WindowProc hote, const platform::Rect& place) {
  FigureEnFenetre o;
  common::FixeGraineAleatoire(1);
  std::string vide;
  o.figure = trigonel::CREEFIGUREVUSANSFENETRE(vide);
  platform::CreateParams p;
  p.bounds = place;
  o.fenetre = platform::CreateWindow(std::move(hote), p);
  o.figure->fenetre = o.fenetre;
  trigonel::CALCULEAVECNOUVEAUCADRE(o.figure);
  o.construite = trigonel::EXECUTETEXTEFIGURE(o.figure, texte.c_str(), 1) == 0;
  return o;
}

inline void FermeFigure(FigureEnFenetre& o) {
  trigonel::ARRETETOUSLESTIMERS(o.figure);
  o.figure->fenetre = platform::Hwnd();
  trigonel::DETRUITFIGUREVU(o.figure);
  platform::DestroyWindow(o.fenetre);
  platform::headless::ClearMessageBoxes();
}

}  // namespace fuzz
