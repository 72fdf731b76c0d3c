/*
 * Keeps the report's numbered entries and the pictures they own. The writers reach an entry
 * through EntreeCompteRendu, which turns numbers from 1 into array indexes and rejects those out
 * of range, then raise NbEntrees through Agrandit before filling it. Cleanup walks entries 1 to
 * NbEntrees and no further, so a picture stored above the count would be missed.
 */
#include "framework/pupil_work/report.h"

#include <algorithm>

#include "common/text_editing.h"
#include "platform/metafile.h"

namespace velmaris {
namespace {

void LibereEntree(TReportEntry& entree) {
  if (entree.Image) platform::DeleteMetaFile(entree.Image);
  // Clears the handle too, so that a second pass cannot delete the same picture twice.
  entree = TReportEntry{};
}

void LibereEntrees(TReport& rapport) {
  for (int i = 1; i <= rapport.NbEntrees; ++i) LibereEntree(*EntreeCompteRendu(rapport, i));
}

void Agrandit(TReport& rapport, int n) {
  rapport.NbEntrees = static_cast<std::uint8_t>(std::max<int>(rapport.NbEntrees, n));
}

}  // namespace

void CreeCompteRendu(std::unique_ptr<TReport>& rapport) { rapport = std::make_unique<TReport>(); }

void VideCompteRendu(TReport& rapport) {
  // Must run before the count is zeroed, since its loop stops at NbEntrees.
  LibereEntrees(rapport);
  rapport.NbEntrees = 0;
  rapport.Entrees.fill(TReportEntry{});
}

void LibereCompteRendu(std::unique_ptr<TReport>& rapport) {
  if (!rapport) return;
  LibereEntrees(*rapport);
  rapport.reset();
}

TReportEntry* EntreeCompteRendu(TReport& rapport, int n) {
  if (n < 1 || n > kEntreesMax) return nullptr;
  return &rapport.Entrees[static_cast<std::size_t>(n - 1)];
}

const TReportEntry* EntreeCompteRendu(const TReport& rapport, int n) {
  return EntreeCompteRendu(const_cast<TReport&>(rapport), n);
}

bool FixeImageEntree(TReport& rapport, int n, platform::Hmetafile image, std::int16_t hauteur,
                     std::int16_t largeur) {
  TReportEntry* entree = EntreeCompteRendu(rapport, n);
  if (!entree) return false;
  Agrandit(rapport, n);
  // Passing the handle that the entry already holds keeps the picture and updates only the sizes.
  if (entree->Image && entree->Image != image) platform::DeleteMetaFile(entree->Image);
  entree->Image = image;
  entree->Hauteur = hauteur;
  entree->Largeur = largeur;
  return true;
}

bool EffaceImageEntree(TReport& rapport, int n) {
  TReportEntry* entree = EntreeCompteRendu(rapport, n);
  if (!entree) return false;
  if (entree->Image) platform::DeleteMetaFile(entree->Image);
  entree->Image = platform::Hmetafile();
  entree->Hauteur = 0;
  entree->Largeur = 0;
  // Entries past the count are empty already: the count never grows here.
  if (n > rapport.NbEntrees) return true;
  // With n = 3 and a count of 5, a text in entry 5 keeps the count at 5; if 3 to 5 are empty it
  // drops to 2, even when entry 2 is empty as well.
  for (int i = n; i <= rapport.NbEntrees; ++i) {
    const TReportEntry& e = *EntreeCompteRendu(rapport, i);
    if (e.Image || e.AvecTexte) return true;
  }
  rapport.NbEntrees = static_cast<std::uint8_t>(n - 1);
  return true;
}

bool FixeTexteEntree(TReport& rapport, int n, std::string_view titre, std::uint8_t lignes,
                     std::string_view texte) {
  TReportEntry* entree = EntreeCompteRendu(rapport, n);
  if (!entree) return false;
  Agrandit(rapport, n);
  entree->Texte.assign(texte);
  entree->AvecTexte = 1;
  entree->Titre = common::LimiteTexte(titre);
  entree->NbLignes = lignes;
  return true;
}

}  // namespace velmaris
