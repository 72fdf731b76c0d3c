// Every title, header and prompt that the engine's creation dialogs name has its text in
// the program's string table, where the input box reads them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/module_strings.h"
#include "language/creation_dialog.h"
#include "platform/cp1252.h"
#include "platform/string_table.h"
#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

std::string Texte(unsigned id) { return std::string(platform::FindString(common::ModuleStrings(), id)); }

TEST(CreationDialogTexts, EveryIdTheDialogsNameHasAText) {
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  // A user frame and unit, so that the frame and unit lines show; free objects to pilot.
  for (const char* ligne : {"A point libre dans l'espace", "B point libre dans l'espace",
                            "R1 rep\xE8re (A,vec(i),vec(j),vec(k))",
                            "U1 unit\xE9 de longueur (vecteur unitaire 2*vec(i))",
                            "S point libre sur le segment [AB]", "r r\xE9" "el libre de [0,5]"}) {
    ASSERT_EQ(EXECUTELIGNEFIGURE(f, ligne, 1), 0) << ligne;
  }
  std::set<unsigned> ids;
  auto releve = [&](unsigned commande) {
    f->commandeEnAttente = static_cast<std::uint16_t>(commande);
    INITDIALOGUEBOITESAISIE(f);
    const TCreationDialog& d = *f->dialogue;
    if (d.nombreLignes == 0) return;
    ids.insert(d.titre);
    if (d.texteEntete != 0) ids.insert(d.texteEntete);
    for (unsigned k = 0; k <= d.nombreLignes + 1u && k < d.lignes.size(); ++k)
      if (d.lignes[k].invite != 0) ids.insert(d.lignes[k].invite);
  };
  for (unsigned commande = 1; commande <= 258; ++commande) releve(commande);
  // The piloting dialog's final line, for a point and for a number.
  f->objetPilote = 18;  // S
  releve(163);
  f->objetPilote = 19;  // r
  releve(163);
  LIBEREDIALOGUEFIGURE(f);
  DETRUITFIGUREVU(f);

  EXPECT_GT(ids.size(), 300u);
  for (unsigned id : ids) EXPECT_FALSE(Texte(id).empty()) << "id " << id << " has no text";
  EXPECT_EQ(platform::Cp1252ToUtf8(Texte(4026)), "Courbe paramétrée");
  EXPECT_EQ(platform::Cp1252ToUtf8(Texte(4454)), "            en le point:");
  EXPECT_EQ(platform::Cp1252ToUtf8(Texte(4400)), "Variable concernée : #1");
}

}  // namespace
