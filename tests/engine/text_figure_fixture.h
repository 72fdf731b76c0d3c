#pragma once

// A registered figure built from a figure text, with a window that records the commands
// posted to it, and helpers that write the figure back and read the boxes shown.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_window.h"
#include "language/engine_startup.h"
#include "language/figure_text_writer.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {

// Points, a line, a plane and a midpoint on A; a point stuck to A; a free real and a real
// computed from it; a midpoint above them; a command; the isolated plane and a trace.
inline constexpr std::string_view kFigureCommandes =
    "Figure Orbivale\r\n"
    "Numéro de version: 1\r\n"
    "A point libre dans l'espace\r\n"
    "Objet libre A, paramètres: 1, 0, 0\r\n"
    "B point libre dans l'espace\r\n"
    "Objet libre B, paramètres: 0, 2, 0\r\n"
    "C point libre dans l'espace\r\n"
    "Objet libre C, paramètres: 0, 0, 3\r\n"
    "D point libre dans l'espace\r\n"
    "Objet libre D, paramètres: 1, 1, 1\r\n"
    "d droite (AB)\r\n"
    "P plan (ABC)\r\n"
    "I milieu du segment [AB]\r\n"
    "E point libre dans l'espace\r\n"
    "Objet libre E, paramètres: 4, 4, 4\r\n"
    "r réel libre\r\n"
    "Objet libre r, paramètre: 2\r\n"
    "c1 (touche V) vue mémorisée\r\n"
    "s = 3*r+1\r\n"
    "M milieu du segment [DE]\r\n"
    "Le point E doit coller au point A\r\n"
    "Sélection pour trace: I, M\r\n"
    "Fin de la figure";

class FigureDeTexte : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    fenetre_ = espion_.Cree();
    std::string nom;
    f = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_EQ(ExecuteTexteFigure(*f, platform::Utf8ToCp1252(kFigureCommandes), 1), 0);
    f->fenetre = fenetre_;
    platform::headless::ClearMessageBoxes();
  }
  void TearDown() override {
    DETRUITFIGUREVU(f);
    platform::headless::Reset();
  }

  // The figure text in full or snapshot mode.
  static std::string Ecrit(TFigure& figure, bool complet = true) {
    FixeModeTexteComplet(complet);
    std::string t;
    EXPECT_TRUE(EcritTexteFigure(figure, t));
    FixeModeTexteComplet(true);
    return t;
  }
  // The text of a new figure that ran `texte`, empty when it did not run.
  static std::string Relu(const std::string& texte, bool complet = true) {
    std::string nom;
    TFigure* g = CREEFIGUREVUSANSFENETRE(nom);
    std::string t;
    if (ExecuteTexteFigure(*g, texte, 1) == 0) t = Ecrit(*g, complet);
    DETRUITFIGUREVU(g);
    return t;
  }
  TNumeroObjet Numero(std::string_view nom) const { return DonneNumeroObjetNomme(nom, *f); }
  std::vector<std::string> Boites() const {
    std::vector<std::string> textes;
    for (const auto& b : platform::headless::MessageBoxes()) textes.push_back(platform::Cp1252ToUtf8(b.text));
    return textes;
  }
  std::vector<std::pair<unsigned, unsigned>> Commandes() { return espion_.Commandes(); }

  TFigure* f = nullptr;
  platform::Hwnd fenetre_;
  FenetreCommandes espion_;
};

}  // namespace trigonel::test
