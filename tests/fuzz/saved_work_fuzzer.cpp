// Saved-work files (*.TRV): the identity, then the report's entries with their pictures and
// texts and the progress record. Rules: a file read whole gives a report whose written bytes W
// read back whole as the same work (identity, every entry's picture, sizes, title, line count
// and text, the progress), and write W again; a file refused part-way leaves nothing behind;
// no GDI object is left.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/pupil_work/report.h"
#include "framework/pupil_work/saved_work.h"
#include "fuzz_support.h"
#include "platform/headless.h"
#include "platform/metafile.h"

namespace {

using velmaris::kTailleProgression;

// The report and progress record that a whole read fills, as the load does.
struct Travail {
  std::unique_ptr<velmaris::TReport> rapport;
  std::array<std::uint8_t, kTailleProgression> progression{};
  Travail() {
    velmaris::CreeCompteRendu(rapport);
    rapport->Progression = progression.data();
    rapport->TailleProgression = kTailleProgression;
  }
  ~Travail() { velmaris::LibereCompteRendu(rapport); }
  Travail(const Travail&) = delete;
  Travail& operator=(const Travail&) = delete;

  void Prend(velmaris::TTravailLu& lu) {
    for (int n = 1; n <= lu.NbEntrees; ++n) {
      velmaris::TReportEntry& source = lu.Entrees[static_cast<std::size_t>(n - 1)];
      *velmaris::EntreeCompteRendu(*rapport, n) = std::move(source);
      source.Image = platform::Hmetafile();
    }
    rapport->NbEntrees = lu.NbEntrees;
    progression = lu.Progression;
  }
};

// The identity and the report read whole from the bytes; false when they are refused.
bool Lit(std::span<const std::uint8_t> octets, std::string& identite, Travail& travail) {
  const auto tete = velmaris::LitIdentite(octets);
  if (!tete) return false;
  velmaris::TTravailLu lu;
  if (!velmaris::LitCorpsTravail(octets, tete->second, lu)) return false;
  identite = tete->first;
  travail.Prend(lu);
  return true;
}

// What differs between entry n as first read and as read back after a write; empty when
// nothing does.
std::string Ecart(const velmaris::TReportEntry& lu, const velmaris::TReportEntry& relu, int n) {
  const std::string entree = "entry " + std::to_string(n) + ": ";
  auto octets = [](platform::Hmetafile image) {
    return image ? platform::CopyMetaFileBits(image) : std::vector<std::uint8_t>{};
  };
  if (octets(lu.Image) != octets(relu.Image)) return entree + "picture";
  if (lu.Image && (lu.Hauteur != relu.Hauteur || lu.Largeur != relu.Largeur))
    return entree + "picture size";
  if (lu.AvecTexte != relu.AvecTexte) return entree + "has-text";
  if (lu.Titre != relu.Titre)
    return entree + "title\n" + fuzz::Lisible(lu.Titre) + "\nread back as\n" +
           fuzz::Lisible(relu.Titre);
  if (lu.NbLignes != relu.NbLignes) return entree + "line count";
  if (lu.Texte != relu.Texte)
    return entree + "text of " + std::to_string(lu.Texte.size()) + " characters read back as " +
           std::to_string(relu.Texte.size());
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::headless::Reset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t avant = fuzz::ObjetsGdiVivants();
  {
    std::string identite;
    Travail lu;
    if (Lit({data, size}, identite, lu)) {
      const std::vector<std::uint8_t> ecrit = velmaris::OctetsTravail(*lu.rapport, identite);
      std::string identiteRelue;
      Travail relu;
      fuzz::Verifie(Lit(ecrit, identiteRelue, relu), "the written work reads back whole");
      fuzz::Verifie(identiteRelue == identite, "the written work keeps its identity", [&] {
        return fuzz::Lisible(identite) + "\nread back as\n" + fuzz::Lisible(identiteRelue);
      });
      fuzz::Verifie(relu.rapport->NbEntrees == lu.rapport->NbEntrees,
                    "the written work keeps its entries");
      for (int n = 1; n <= lu.rapport->NbEntrees; ++n) {
        const std::string ecart = Ecart(*velmaris::EntreeCompteRendu(*lu.rapport, n),
                                        *velmaris::EntreeCompteRendu(*relu.rapport, n), n);
        fuzz::Verifie(ecart.empty(), "the written work keeps each entry whole",
                      [&] { return ecart; });
      }
      fuzz::Verifie(relu.progression == lu.progression, "the written work keeps its progress");
      fuzz::Verifie(velmaris::OctetsTravail(*relu.rapport, identiteRelue) == ecrit,
                    "the written work writes itself again");
    }
  }
  fuzz::Verifie(fuzz::ObjetsGdiVivants() == avant, "no GDI object is left", [&] {
    return std::to_string(fuzz::ObjetsGdiVivants() - avant) + " more objects";
  });
  return 0;
}
