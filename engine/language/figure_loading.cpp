/*
 * Fills a new record from the first source that applies: an announced figure to duplicate, nothing
 * at all for an empty name or a file that cannot be opened, or the file's text. The text runs
 * through the installed function, and a failing one is moved into the record, which is then an
 * empty figure again. InitialiseFigure comes first on every path, so the record is ready whatever
 * the result.
 */
#include "language/figure_loading.h"

#include <cstdio>
#include <memory>

#include "common/files.h"
#include "draw/drawable_table.h"
#include "draw/drawing_models.h"
#include "draw/view_changes.h"
#include "record/engine_state.h"
#include "language/figure_files.h"
#include "language/figure_lifecycle.h"
#include "platform/cp1252.h"

namespace trigonel {

namespace {

TExecutionTexteFigure executionTexteFigure = nullptr;

// A file's text, at most 60000 characters, ending at its first zero byte; nil when the
// file cannot be opened.
std::unique_ptr<TBlocTexteFigure> LitFichierFigure(const std::string& nom) {
  std::FILE* fichier = std::fopen(platform::Cp1252ToUtf8(nom).c_str(), "rb");
  if (fichier == nullptr) return nullptr;
  auto bloc = std::make_unique<TBlocTexteFigure>();
  const std::size_t lus = std::fread(bloc->data(), 1, kTexteFigureMax, fichier);
  std::fclose(fichier);
  (*bloc)[lus] = '\0';
  return bloc;
}

}  // namespace

void InstalleExecutionTexteFigure(TExecutionTexteFigure execution) { executionTexteFigure = execution; }

std::uint16_t ChargeFigure(TFigure& figure, std::string& nomFichier) {
  InitialiseFigure(figure);
  figure.nomCourt.affecte(common::NomFichierSansChemin(nomFichier));
  figure.cheminFichier.affecte(nomFichier);
  if (Moteur().figureADupliquer != nullptr) {
    // The announcement wins over the name, which is recorded but not opened. DupliqueFigure may
    // refuse the source, and the figure then stays empty.
    DupliqueFigure(figure);
    return 0;
  }
  if (nomFichier.empty()) {
    EmpileVue(figure);
    return 0;
  }

  std::unique_ptr<TBlocTexteFigure> texte = LitFichierFigure(nomFichier);
  if (texte == nullptr) {
    nomFichier.clear();
    return 0;
  }
  TEtatMoteur& moteur = Moteur();
  moteur.messageActif = false;
  moteur.demarrageImmediat = false;
  const std::uint16_t ligne = executionTexteFigure != nullptr ? executionTexteFigure(figure, texte->data()) : 1;
  moteur.demarrageImmediat = true;
  moteur.messageActif = true;

  if (ligne != 0) {
    AlloueModeles(figure.tableModeles);
    AlloueDessins(figure.tableDessins);
    // The text may have stopped halfway, so its objects are wiped. The refused text is stored only
    // after this, because the reset frees texteRefuse and clears texteRefuseGarde.
    ReinitialiseFigure(figure);
    figure.nomCourt.efface();
    figure.cheminFichier.efface();
    figure.texteRefuseGarde = 1;
    figure.texteRefuse.adopte(std::move(texte));
    return ligne;
  }
  // Taken again, as the text may have turned the view since the reset.
  figure.vue.rotationsInitiales = {figure.vue.rotationVerticale, figure.vue.rotationHorizontale,
                                   figure.vue.rotationFrontale};
  EmpileVue(figure);
  if (figure.paragrapheDiffere) moteur.figureParagrapheDiffere = &figure;
  return 0;
}

}  // namespace trigonel
