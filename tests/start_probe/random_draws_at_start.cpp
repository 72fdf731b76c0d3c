// A program start as the tutor's: the engine library loads, then the program installs its Qt
// backend and has the engine test an answer on agitated configurations. Prints the first
// configuration drawn, the values of the moved free point where the test failed.

#include <QApplication>

#include <cstdio>
#include <string>

#include "motion/test_records.h"
#include "platform/cp1252.h"
#include "platform/qt_backend.h"
#include "trigonel/trigonel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::qt::Install(app);
  std::string nom;
  trigonel::TFigure* figure = trigonel::CREEFIGUREVUSANSFENETRE(nom);
  if (figure == nullptr) return 1;
  for (const char* ligne : {"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0",
                            "B point de coordonnées (0,0,0) dans le repère Rxyz"})
    if (trigonel::EXECUTELIGNEFIGURE(figure, platform::Utf8ToCp1252(ligne), 1) != 0) return 1;
  trigonel::TATester* test = nullptr;
  trigonel::TParametres* parametres = nullptr;
  trigonel::TResultat* resultat = nullptr;
  trigonel::NEWTEST(figure, test, parametres, resultat);
  // The two points coincide now, and no longer at the first moved configuration.
  test->Code = 7;
  test->Precision = 4;
  test->Noms.affecte("A;B");
  trigonel::TESTVAR(test, parametres, resultat);
  const int code = resultat->Vrai == 0 && resultat->NombreValeurs > 0 ? 0 : 1;
  for (unsigned k = 0; k < resultat->NombreValeurs; ++k) std::printf("%.17g\n", resultat->Valeurs[k]);
  trigonel::DISPOSETEST(test, parametres, resultat);
  trigonel::DETRUITFIGUREVU(figure);
  return code;
}
