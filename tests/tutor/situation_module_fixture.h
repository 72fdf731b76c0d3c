#pragma once

// A situation module's window in the started program, and what the tests read of it: the
// menu items and toolbar buttons of the steps, the panes shown, the list page's cells.

#include <QPointer>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/private_messages.h"
#include "framework/program/program_start.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "main_window_harness.h"
#include "module_pictures.h"
#include "modules/list_page.h"
#include "modules/situation_module.h"
#include "platform/menu.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "scribano/scribano.h"

namespace tutor_test {

class ModuleSituations : public MainWindows {
 protected:
  void SetUp() override {
    MainWindows::SetUp();
    ASSERT_TRUE(Demarre());
    *velmaris::Progression() = velmaris::TProgress{};
  }
  void TearDown() override {
    if (module_) FermeModule();
    MainWindows::TearDown();
  }

  // The module opened by its menu command, as the main window opens it.
  void OuvreModule(unsigned commande) {
    Commande(commande);
    module_ = dynamic_cast<velmaris::TSituationModuleWindow*>(Principale()->FenetreModule.data());
    ASSERT_TRUE(module_);
  }
  // The module closed by the main window.
  void FermeModule() {
    platform::SendMessage(Principale()->hwnd(), velmaris::WM_FERMEMODULE, 0, 0);
    Settle();
  }
  velmaris::TSituationExercise* E() const { return module_ ? module_->Situation() : nullptr; }
  // SUITE as the toolbar's button sends it.
  void Suite() { Commande(600, 100); }
  // The abandon as the toolbar's button asks it, answered Oui.
  void Abandonne() {
    Repondeur r("o");
    Commande(604, 104);
    EXPECT_EQ(r.titres.size(), 1u);
  }
  void Clique(int x, int y) {
    QTest::mouseClick(module_.data(), Qt::LeftButton, {}, QPoint(x, y));
    Settle();
  }
  // The four items of the situations, "g" greyed or "a" enabled: 655 658 659 661.
  std::string Menus() const {
    std::string s;
    for (unsigned id : {655u, 658u, 659u, 661u})
      s += platform::GetMenuState(Principale()->MenuPrincipal, id, platform::MF_BYCOMMAND) & platform::MF_GRAYED
               ? "g"
               : "a";
    return s;
  }
  // The hidden buttons among 100..104.
  std::string Caches() const {
    std::string s;
    for (unsigned b = 100; b <= 104; ++b)
      if (Principale()->BoutonsCaches.test(b)) s += (s.empty() ? "" : " ") + std::to_string(b);
    return s;
  }
  bool Montre(int panneau) const { return E() && E()->Panneau(panneau)->Image; }
  std::vector<TexteDessine> Textes(int panneau) const {
    const platform::Hmetafile image = E()->Panneau(panneau)->Image;
    return tutor_test::TextesDe([&](platform::Hdc dc) { platform::PlayMetaFile(dc, image); });
  }
  // The number drawn under cell k of the list page shown.
  std::string Numero(int k) const {
    const platform::Point coin = velmaris::CoinCellule(k);
    for (const TexteDessine& t : Textes(1))
      if (t.x == coin.x + 5 && t.y == coin.y + 145) return t.texte;
    return "?";
  }
  // The middle of list box i as the page's geometry places it.
  static QPoint Milieu(int i) {
    const int l = scribano::LARG(), h = scribano::HAUT();
    if (i >= 1 && i <= 6) {
      const platform::Point c = velmaris::CoinCellule(i);
      return {c.x + 100, c.y + 80};
    }
    if (i == 0) return {4 * l, 360 + h};
    return {(13 + 3 * (i - 6)) * l + 3 + l, 360 + h};
  }

  // The situation chosen through its page button and its cell.
  void Choisit(int situation) {
    Clique(Milieu(6 + (situation - 1) / 6 + 1).x(), Milieu(6 + (situation - 1) / 6 + 1).y());
    Clique(Milieu((situation - 1) % 6 + 1).x(), Milieu((situation - 1) % 6 + 1).y());
    ASSERT_EQ(E()->Situation, situation);
  }
  // The free point is blocked in the situation's figure.
  bool Bloque(const char* nom) const {
    trigonel::TFigure* f = module_->FenetreFigure->figure;
    const trigonel::TNumeroObjet n = trigonel::TrouveObjetDeGenre(nom, trigonel::genres::kPoint, *f);
    return n != 0 && trigonel::EstLibreBloque(f->EntreesObjets[n]);
  }

  QPointer<velmaris::TSituationModuleWindow> module_;
};

}  // namespace tutor_test
