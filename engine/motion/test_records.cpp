/*
 * Creates and releases the records of an answer test and remembers which ones are alive. Each
 * record type has its own register, and creation, release and the liveness queries for that type
 * all go through it. The grouped functions only chain the single ones, so a record made by NEWTEST
 * can also be released on its own.
 */
#include "motion/test_records.h"

#include "motion/live_records.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

// A local static is built on first use, so the register is ready even for a call made during
// static initialisation.
TRecordsVivants<TATester>& Testeurs() {
  static TRecordsVivants<TATester> records;
  return records;
}
TRecordsVivants<TATesterPlus>& TesteursPlus() {
  static TRecordsVivants<TATesterPlus> records;
  return records;
}
TRecordsVivants<TParametres>& Parametres() {
  static TRecordsVivants<TParametres> records;
  return records;
}
TRecordsVivants<TResultat>& Resultats() {
  static TRecordsVivants<TResultat> records;
  return records;
}

}  // namespace

bool EstATesterVivant(const TATester* test) { return Testeurs().Contient(test); }
bool EstATesterPlusVivant(const TATesterPlus* test) { return TesteursPlus().Contient(test); }
bool EstParametresVivant(const TParametres* parametres) { return Parametres().Contient(parametres); }
bool EstResultatVivant(const TResultat* resultat) { return Resultats().Contient(resultat); }

void NEWATESTER(TFigure* figure, TATester*& test) {
  // The pointer is overwritten without being read, so a record it still designates must be
  // released first. The figure is only referenced: the record holds a plain pointer and does not
  // own it.
  test = Testeurs().Cree();
  test->Figure = figure;
}

void DISPOSEATESTER(TATester*& test) { Testeurs().Libere(test); }

void NEWATESTERPLUS(TFigure* figure, TATesterPlus*& test) {
  test = TesteursPlus().Cree();
  test->Figure = figure;
}

void DISPOSEATESTERPLUS(TATesterPlus*& test) { TesteursPlus().Libere(test); }

void NEWPARAMETRES(TParametres*& parametres) { parametres = Parametres().Cree(); }

void DISPOSEPARAMETRES(TParametres*& parametres) { Parametres().Libere(parametres); }

void NEWRESULTAT(TResultat*& resultat) { resultat = Resultats().Cree(); }

void DISPOSERESULTAT(TResultat*& resultat) { Resultats().Libere(resultat); }

void NEWTEST(TFigure* figure, TATester*& test, TParametres*& parametres, TResultat*& resultat) {
  NEWATESTER(figure, test);
  NEWPARAMETRES(parametres);
  NEWRESULTAT(resultat);
}

// Parameters and result go into the same registers as those of NEWTEST; only the request record
// differs.
void NEWTESTPLUS(TFigure* figure, TATesterPlus*& test, TParametres*& parametres, TResultat*& resultat) {
  NEWATESTERPLUS(figure, test);
  NEWPARAMETRES(parametres);
  NEWRESULTAT(resultat);
}

void DISPOSETEST(TATester*& test, TParametres*& parametres, TResultat*& resultat) {
  DISPOSEATESTER(test);
  DISPOSEPARAMETRES(parametres);
  DISPOSERESULTAT(resultat);
}

void DISPOSETESTPLUS(TATesterPlus*& test, TParametres*& parametres, TResultat*& resultat) {
  DISPOSEATESTERPLUS(test);
  DISPOSEPARAMETRES(parametres);
  DISPOSERESULTAT(resultat);
}

}  // namespace trigonel
