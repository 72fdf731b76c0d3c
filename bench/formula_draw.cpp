// Measuring and drawing 1000 formulas into a recording (metafile) context; the rate is
// reported per formula.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"

namespace {

// Textes builds the input before the timed loop by cycling through the source formulas. One
// benchmark measures each text and draws it at a position carried over from the texts before it;
// the other stops after measuring. Both ignore the ok flag, so a formula that does not parse still
// counts in the rate.
constexpr int kFormules = 1000;

// The \xab byte has a literal of its own because a hex escape takes every hex digit that follows:
// "\xabaire" would be read as \xaba and then "ire".
constexpr std::array<std::string_view, 20> kSources = {
    "a/b",
    "x^2+y^2=r^2",
    "(a+b)*c",
    "cos(x)*2+cos(x+1)",
    "sqrt(x^2+1)",
    "root(3,x+1)",
    "1/(1+1/x)",
    "sigma(k=1,n,k^2)",
    "prod(i=1,n,i)",
    "integrale(0,1,x^2,x)",
    "lim(x,0,sin(x)/x)",
    "vecteur(A,B)+vecteur(B,C)=vecteur(A,C)",
    "abs(x-1)+norm(vecteur(u))",
    "cnp(n,p)=n!/(p!(n-p)!)",
    "exp(-x^2/2)/sqrt(2pi)",
    "x>=0 et x<=1",
    "\xab" "aire" "\xbb" "=pi*r^2",
    "(a/b)^2",
    "min(a,b)<>max(a,b)",
    "(a+b",  // does not parse: drawn as plain text
};

std::vector<std::string> Textes() {
  std::vector<std::string> t;
  for (int k = 0; k < kFormules; ++k)
    t.push_back("\\" + std::string(kSources[static_cast<std::size_t>(k) % kSources.size()]) + "\\");
  return t;
}

void BM_MeasureAndDrawFormulas(benchmark::State& state) {
  const std::vector<std::string> textes = Textes();
  for (auto _ : state) {
    const platform::Hdc dc = platform::CreateMetaFile();
    double ligne = 1;
    for (const std::string& t : textes) {
      std::int16_t haut = 0, bas = 0, largeur = 0;
      std::uint8_t ok = 0;
      scribano::ENCOMBREMENTEXPG(t, haut, bas, largeur, ok);
      // haut shifts the position before drawing and bas after it, so the order matters. The cast
      // keeps the quotient fractional even if HAUT() is an integer.
      ligne -= static_cast<double>(haut) / scribano::HAUT();
      scribano::EXPFORM(dc, t, 1, ligne);
      ligne += static_cast<double>(bas) / scribano::HAUT();
    }
    const platform::Hmetafile mf = platform::CloseMetaFile(dc);
    benchmark::DoNotOptimize(mf);
    platform::DeleteMetaFile(mf);
  }
  state.SetItemsProcessed(state.iterations() * kFormules);
}
BENCHMARK(BM_MeasureAndDrawFormulas)->Unit(benchmark::kMillisecond);

// The measure alone, for the share of parsing and layout in the whole.
void BM_MeasureFormulas(benchmark::State& state) {
  const std::vector<std::string> textes = Textes();
  for (auto _ : state) {
    for (const std::string& t : textes) {
      std::int16_t haut = 0, bas = 0, largeur = 0;
      std::uint8_t ok = 0;
      scribano::ENCOMBREMENTEXPG(t, haut, bas, largeur, ok);
      benchmark::DoNotOptimize(largeur);
    }
  }
  state.SetItemsProcessed(state.iterations() * kFormules);
}
BENCHMARK(BM_MeasureFormulas)->Unit(benchmark::kMillisecond);

}  // namespace
