/*
 * Checks how the program's version is compared with those of its two libraries, and the message a
 * mismatch gives. Both library versions are passed as callables, so the test can also see whether
 * the second was asked for at all.
 */
#include "framework/program/program_start.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* scribano;
  const char* trigonel;
  const char* expected;  // nullptr: the versions agree
  // False when SCRIBANO already disagrees: the comparison stops there and TRIGONEL's version is
  // not fetched.
  bool trigonelAsked;
};

TEST(VersionAgreement, ComparesBothLibrariesInOrder) {
  // Versions are compared as exact text, not as numbers: "3.0", an empty string and "3.00 " with a
  // trailing space all differ from "3.00", and the message quotes them unchanged.
  const Case cases[] = {
      {"3.00", "3.00", nullptr, true},
      {"3.0", "3.00",
       "La version 3.00 de Velmaris.EXE ne peut fonctionner avec la version 3.0 de SCRIBANO.DLL.",
       false},
      {"3.00", "2.50",
       "La version 3.00 de Velmaris.EXE ne peut fonctionner avec la version 2.50 de TRIGONEL.DLL.",
       true},
      {"", "3.00",
       "La version 3.00 de Velmaris.EXE ne peut fonctionner avec la version  de SCRIBANO.DLL.", false},
      {"3.00", "", "La version 3.00 de Velmaris.EXE ne peut fonctionner avec la version  de TRIGONEL.DLL.",
       true},
      {"3.00 ", "3.00",
       "La version 3.00 de Velmaris.EXE ne peut fonctionner avec la version 3.00  de SCRIBANO.DLL.",
       false},
  };
  for (const Case& c : cases) {
    bool asked = false;
    auto result = velmaris::DesaccordDeVersion(
        "3.00", [&] { return std::string(c.scribano); },
        [&] {
          asked = true;
          return std::string(c.trigonel);
        });
    if (c.expected == nullptr) {
      EXPECT_FALSE(result.has_value()) << c.scribano << " / " << c.trigonel;
    } else {
      // Fatal, because the next line dereferences the result.
      ASSERT_TRUE(result.has_value()) << c.scribano << " / " << c.trigonel;
      EXPECT_EQ(*result, c.expected);
    }
    EXPECT_EQ(asked, c.trigonelAsked) << c.scribano << " / " << c.trigonel;
  }
}

TEST(VersionAgreement, ProgramVersionIsThree) { EXPECT_EQ(velmaris::VersionProgramme(), "3.00"); }

}  // namespace
