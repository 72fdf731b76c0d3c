#pragma once

// A started engine with one registered figure without a window, made before each test and
// destroyed after it.

#include <gtest/gtest.h>

#include <string>

#include "language/engine_startup.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {

class TestAvecFigureVue : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    std::string nom;
    f = CREEFIGUREVUSANSFENETRE(nom);
  }
  void TearDown() override {
    DETRUITFIGUREVU(f);
    platform::headless::Reset();
  }

  TFigure* f = nullptr;
};

}  // namespace trigonel::test
