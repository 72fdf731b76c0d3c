#pragma once

// The test records of the engine for one figure (a single test and combined tests, each
// with its parameters and result), and the boxes shown, for the fixtures of the answer tests.

#include <string>
#include <vector>

#include "motion/test_records.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {

// The boxes shown since the last call, as "title: text" in UTF-8.
inline std::vector<std::string> BoitesMontrees() {
  std::vector<std::string> textes;
  for (const auto& b : platform::headless::MessageBoxes())
    textes.push_back(platform::Cp1252ToUtf8(b.title) + ": " + platform::Cp1252ToUtf8(b.text));
  platform::headless::ClearMessageBoxes();
  return textes;
}

struct EnregistrementsTest {
  void CreeEnregistrements(TFigure* figure) {
    NEWTEST(figure, test_, parametres_, resultat_);
    NEWTESTPLUS(figure, testPlus_, parametresPlus_, resultatPlus_);
  }
  void LibereEnregistrements() {
    DISPOSETEST(test_, parametres_, resultat_);
    DISPOSETESTPLUS(testPlus_, parametresPlus_, resultatPlus_);
  }

  TATester* test_ = nullptr;
  TParametres* parametres_ = nullptr;
  TResultat* resultat_ = nullptr;
  TATesterPlus* testPlus_ = nullptr;
  TParametres* parametresPlus_ = nullptr;
  TResultat* resultatPlus_ = nullptr;
};

}  // namespace trigonel::test
