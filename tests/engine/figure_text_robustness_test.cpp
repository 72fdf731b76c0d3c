// Mutated figure texts and figure files: whatever their bytes, every run ends, every failure
// is reported by its result and a box, the figure built so far is written back and the
// written text reads back. Free points moved far away leave no NaN or infinity in a valid
// object. The mutations are seeded: each run makes the same cases.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "../fuzz/fuzz_support.h"
#include "compute/recomputation.h"
#include "draw/moved_objects_update.h"
#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "record/figure_record.h"
#include "language/free_object_assignment.h"
#include "language/line_matching.h"
#include "record/object_accessors.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

// A small generator of our own, so that the cases do not depend on the library's distributions.
class Hasard {
 public:
  explicit Hasard(std::uint64_t graine) : etat_(graine) {}
  // SplitMix64: the state moves by an odd constant, then rounds of shift, xor and multiplication
  // mix a copy of it. Unsigned overflow wraps by definition, so a seed gives the same sequence of
  // numbers on any platform. One more draw anywhere shifts the cases that follow from the same
  // generator.
  std::uint64_t Suivant() {
    std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1; 0 for n = 0.
  std::size_t Sous(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Suivant() % n); }
  template <typename T, std::size_t N>
  const T& Parmi(const std::array<T, N>& choix) {
    return choix[Sous(N)];
  }

 private:
  std::uint64_t etat_;
};

// Aborts the whole program, naming the case, when one case runs longer than its bound: a
// hang must not pass for a slow test.
class ChienDeGarde {
 public:
  ChienDeGarde() : fil_([this] { Veille(); }) {}
  ~ChienDeGarde() {
    {
      std::lock_guard<std::mutex> verrou(m_);
      fin_ = true;
    }
    // Wakes Veille early instead of letting it wait out its 200 ms. The join is required, as
    // destroying a thread that is still joinable ends the program.
    cv_.notify_all();
    fil_.join();
  }
  // Starts a fresh 20 second bound for the named case; arming again replaces the previous name and
  // deadline.
  void Arme(const std::string& cas) {
    std::lock_guard<std::mutex> verrou(m_);
    cas_ = cas;
    echeance_ = std::chrono::steady_clock::now() + kBorne;
    arme_ = true;
  }
  void Desarme() {
    std::lock_guard<std::mutex> verrou(m_);
    arme_ = false;
  }

 private:
  static constexpr std::chrono::seconds kBorne{20};
  // Wakes about every 200 ms, so a hang is noticed roughly 20.2 s after Arme at the latest.
  // wait_for gives up the mutex while it waits, which lets Arme and Desarme in; a spurious wake
  // only tests the deadline sooner.
  void Veille() {
    std::unique_lock<std::mutex> verrou(m_);
    while (!fin_) {
      cv_.wait_for(verrou, std::chrono::milliseconds(200));
      if (arme_ && std::chrono::steady_clock::now() > echeance_) {
        std::fprintf(stderr, "figure text run did not end: %s\n", cas_.c_str());
        // A hung run holds the test's own thread and cannot be made to return, so a failed
        // expectation would never be reported.
        std::abort();
      }
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  bool fin_ = false;
  bool arme_ = false;
  std::string cas_;
  std::chrono::steady_clock::time_point echeance_;
  // Must stay the last member: the thread starts in the constructor and at once uses the mutex,
  // the condition and the flags, which are built before it only because they are declared before
  // it.
  std::thread fil_;
};

// ROBUSTESSE_GRAINE moves every seed, to explore other cases by hand; the default cases
// are the ones the suite runs.
std::uint64_t Graine(std::uint64_t graine) {
  // With ROBUSTESSE_GRAINE=3, seed 1 becomes 300001. The step of 100000 is wider than the range of
  // seeds used here (1 to 55, 77, 1000 to 1004), so neighbouring values do not share seeds. Text
  // that is not a number counts as 0 and gives the default cases.
  const char* autre = std::getenv("ROBUSTESSE_GRAINE");
  return autre != nullptr ? graine + 100000 * std::strtoull(autre, nullptr, 10) : graine;
}

// Binary mode keeps the CR LF pairs that Lignes splits on. A script that cannot be opened gives an
// empty string, which MutatedExerciseScripts turns into a failure.
std::string LitScript(const std::string& nom) {
  std::ifstream in(std::string(TEST_SCRIPTS_DIR) + "/" + nom + ".txt", std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  return contenu.str();
}

std::vector<std::string> NomsScripts() {
  std::vector<std::string> noms;
  for (int i = 1; i <= 36; ++i) noms.push_back((i < 10 ? "intersection_0" : "intersection_") + std::to_string(i));
  for (int i = 1; i <= 18; ++i) noms.push_back((i < 10 ? "construction_0" : "construction_") + std::to_string(i));
  noms.push_back("guided_example");
  return noms;
}

// Hand-written texts (Windows-1252) reaching what the scripts do not: expressions, free
// numbers, commands, start lines, comments, the view and print settings.
const char* const kTextesMain[] = {
    "Figure Orbivale\r\nNum\xE9ro de version: 3\r\na r\xE9" "el libre\r\nObjet libre a, valeur: 2.5\r\n"
    "n entier libre de [-3;7]\r\nA point libre dans l'espace\r\nObjet libre A, param\xE8tres: 1, 2, 3\r\n"
    "B point de coordonn\xE9" "es (a,sqrt(abs(a))+1,a*a-2) dans le rep\xE8re Rxyz\r\n"
    "I milieu du segment [AB]\r\ns sph\xE8re de centre I et de rayon 2*a (unit\xE9 de longueur Uxyz)\r\n"
    "x=dist(A,B)/a+sin(pi*n)\r\nFin de la figure\r\n",
    "Rotations de Rxyz: verticale: 10 horizontale: -35 frontale: 5\r\nParam\xE8tres de position de Rxyz: 0.3, 0.6\r\n"
    "Projection oblique\r\nParam\xE8tres de projection: -0.4, -0.2\r\nRep\xE8re Rxyz affich\xE9\r\nDessin de ox: bleu\r\n"
    "Heure mise \xE0 jour toutes les 250 ms\r\nPas de rotation au clavier en degr\xE9s: 15\r\n"
    "Double cadre limitant l'image (impression ou copie) : (0.2 , 0.1) >> (0.8 , 0.9) par rapport \xE0 la fen\xEAtre\r\n"
    "Param\xE8tres d'impression : noir et blanc, unit\xE9 de longueur Uxyz \xE9gale \xE0 40 mm\r\nFin de la figure",
    "A point libre dans l'espace\r\nB point libre dans l'espace\r\nObjet libre B, param\xE8tres: 4, 0, 1\r\n"
    "M point libre sur le segment [AB]\r\nObjet libre M, param\xE8tre: 0.25\r\n"
    "c2 (touche V) vue m\xE9moris\xE9" "e\r\nParam\xE8tres pour c2: 0.1 0.2 0.3\r\n"
    "c3 (touche W) r\xE9p\xE9ter 3 fois: c2 (d\xE9lai 100 ms)\r\nObjet libre actif au clavier: M\r\n"
    "Objets libres bloqu\xE9s: A\r\nObjets prot\xE9g\xE9s: A, B\r\nObjets d'acc\xE8s interdit: M\r\n"
    "Options interdites: 2-1-9-5,3-8\r\n% remarque\r\nD\xE9marrer en mode trace\r\n"
    "D\xE9marrer en ex\xE9" "cutant  2 fois les commandes c3\r\nD\xE9marrer avec le temps actif\r\n"
    "Commentaire\r\nune ligne\r\n  deux\r\nFin de la figure\r\n",
    "\"Figure en fil de fer\"\r\n'Mode opaque'\r\nNoms des points non affich\xE9s\r\nAngles en degr\xE9s par d\xE9" "faut\r\n"
    "Exportation interdite\r\nChangement de vue interdit\r\nD\xE9marrer avec l'affichage en gros caract\xE8res\r\n"
    "Importation active\r\nParties cach\xE9" "es en pointill\xE9\r\nInterdire la cr\xE9" "ation des objets non valides\r\n"
    "Description de l'interface\r\nrien\r\n",
    "A point de coordonn\xE9" "es (0,0,0) dans le rep\xE8re Rxyz\r\nB point de coordonn\xE9" "es (1,0,0) dans le rep\xE8re Rxyz\r\n"
    "C point de coordonn\xE9" "es (0,1,0) dans le rep\xE8re Rxyz\r\nP plan (ABC)\r\nd droite (AB)\r\n"
    "H projet\xE9 orthogonal de C sur la droite d\r\nG centre de gravit\xE9 du triangle ABC\r\n"
    "c cercle circonscrit au triangle ABC\r\nt translation de vecteur vec(A,B)\r\nD image du point C par la transformation t\r\n"
    "r3 rotation d'axe (AB) et d'angle 90 (degr\xE9)\r\nE image du point C par la transformation r3\r\n"
    "q plan d'\xE9quation X+Y+Z=1 dans le rep\xE8re Rxyz\r\nF point d'intersection de la droite d et du plan q\r\n"
    "Dessin de c: vert, trait \xE9pais, tiret\xE9\r\nFin de la figure\r\n",
};

// Replacement texts for numbers and names.
constexpr std::array<const char*, 36> kNombres = {
    "1e308",     "-1e308",   "1e309",     "-0",        "1e-320",    "4.9e-324", "99999999999", "-99999999999", "NaN",
    "inf",       "-inf",     "1e",        "1e+",       "--1",       "0x1p3",    "1.7976931348623157e308", "0", "",
    ".",         "1,5",      "3/0",       "0^0",       "10^400",    "exp(1000)", "-exp(1000)", "sqrt(-1)", "ln(0)",
    "0/0",       "tan(pi/2)", "acos(2)",  "9^9^9",     "(-8)^(1/3)", "1/(1-1)", "10^-400", "2^1024", "0.1^-400",
};
constexpr std::array<const char*, 18> kNoms = {
    "",      "Rxyz",  "ox",     "Uxyz",     "(AB)", "[AB]",  "A B",     "1A",     "\xE9\xE9",
    "\xFF",  "A'''",  "\"A\"",  "pi",       "sin",  "x=",    "A;B",     "A,B",    "\x01\x02",
};
// Bytes that the texts of a host may hold: controls, the holes of Windows-1252, no-break
// space, accented letters, 0xFF.
constexpr std::array<char, 24> kOctets = {'\x01', '\x07', '\t', '\n', '\r', '\x1A', '\x1F', '\x7F',
                                          '\x81', '\x8D', '\x8F', '\x90', '\x9D', '\xA0', '\xAD', '\xC9',
                                          '\xE9', '\xFF', '(', ')', '[', ']', '"', '\''};
constexpr std::array<char, 8> kDelimiteurs = {'(', ')', '[', ']', '{', '}', '"', '\''};

// Splits at CR LF only; a lone CR or LF stays inside its line. A final CR LF adds no empty line:
// "a\r\nb\r\n" gives a and b, while "a\r\n\r\n" gives a and an empty line.
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  std::size_t i = 0;
  for (;;) {
    const std::size_t fin = texte.find("\r\n", i);
    if (fin == std::string::npos) {
      if (i < texte.size()) lignes.push_back(texte.substr(i));
      return lignes;
    }
    lignes.push_back(texte.substr(i, fin - i));
    i = fin + 2;
  }
}

// Ends the last line too, so a text without a final line break gains one when it passes through
// Lignes and Joint.
std::string Joint(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& l : lignes) texte += l + "\r\n";
  return texte;
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
// Accepts the letters, digits and apostrophe of names such as c2 or A', plus the bytes from 0xC0
// up, where Windows-1252 has its accented letters. The cast matters because char may be signed,
// which would make those bytes negative.
bool EstLettre(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || EstChiffre(c) || u >= 0xC0 || c == '\'';
}

// Start and end of the runs of a line that satisfy `dans` (a number starts with a digit).
template <typename Predicat>
std::vector<std::pair<std::size_t, std::size_t>> Runs(const std::string& l, Predicat dans, bool chiffreEnTete) {
  // Pairs are half-open, [start, end). In "[-3;7]" the number test gives the runs 3 and 7: a minus
  // sign is accepted inside a run but cannot start one, so it stays in the line when the number is
  // replaced.
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = 0; i < l.size();) {
    if (!dans(l[i]) || (chiffreEnTete && !EstChiffre(l[i]))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < l.size() && dans(l[j])) ++j;
    runs.emplace_back(i, j);
    i = j;
  }
  return runs;
}

// One mutation of the lines; appends its name to the description.
void Mute(std::vector<std::string>& lignes, const std::vector<std::string>& autre, Hasard& h, std::string& desc) {
  // An earlier deletion may have left no line; one empty line keeps the choice below valid.
  if (lignes.empty()) lignes.emplace_back();
  // Refers into the vector. The cases that insert, erase or swap whole lines pick their own
  // indexes and do not use l afterwards.
  std::string& l = lignes[h.Sous(lignes.size())];
  switch (h.Sous(12)) {
    case 0: {  // one byte changed
      desc += " flip";
      if (l.empty()) l = "x";
      const std::size_t i = h.Sous(l.size());
      // Half of the time one bit flips, otherwise the byte is replaced by 1 to 255. A flip can
      // give a zero, for example bit 5 of a blank (0x20), and a text passed as c_str() then ends
      // there.
      l[i] = h.Sous(2) == 0 ? static_cast<char>(l[i] ^ (1 << h.Sous(8))) : static_cast<char>(1 + h.Sous(255));
      break;
    }
    case 1:
      desc += " delete";
      lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(h.Sous(lignes.size())));
      break;
    case 2: {
      desc += " duplicate";
      const std::size_t i = h.Sous(lignes.size());
      const std::string copie = lignes[i];
      lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(h.Sous(lignes.size() + 1)), copie);
      break;
    }
    case 3: {
      desc += " swap";
      std::swap(lignes[h.Sous(lignes.size())], lignes[h.Sous(lignes.size())]);
      break;
    }
    case 4: {  // a number replaced
      const auto runs = Runs(l, [](char c) { return EstChiffre(c) || c == '.' || c == 'e' || c == '-'; }, true);
      // No number on the line: nothing changes, and the description gets no entry.
      if (runs.empty()) break;
      const auto [debut, fin] = runs[h.Sous(runs.size())];
      std::string nombre = h.Parmi(kNombres);
      if (h.Sous(6) == 0) {  // deep nesting, within the length of a line
        const std::size_t k = 40 + h.Sous(80);
        const std::array<std::string, 4> ouvre = {"(", "-", "sqrt(", "1+"};
        const std::size_t forme = h.Sous(ouvre.size());
        nombre.clear();
        for (std::size_t i = 0; i < k && nombre.size() < 240; ++i) nombre += ouvre[forme];
        // Only the forms "(" and "sqrt(" need closing. Forty times "sqrt(" is 200 characters, and
        // 200 / 5 gives the 40 closing brackets; "-" and "1+" get none.
        const std::size_t ouverts = forme == 0 || forme == 2 ? nombre.size() / ouvre[forme].size() : 0;
        nombre += "1" + std::string(ouverts, ')');
      }
      desc += " number:" + nombre.substr(0, 24);
      l.replace(debut, fin - debut, nombre);
      break;
    }
    case 5: {  // a name replaced
      const auto runs = Runs(l, EstLettre, false);
      if (runs.empty()) break;
      const auto [debut, fin] = runs[h.Sous(runs.size())];
      // One name in four is the letter N repeated 30 to 269 times, the others come from kNoms. The
      // description takes only the length.
      std::string nom = h.Sous(4) == 0 ? std::string(30 + h.Sous(240), 'N') : std::string(h.Parmi(kNoms));
      desc += " name:" + std::to_string(nom.size());
      l.replace(debut, fin - debut, nom);
      break;
    }
    case 6: {  // a bracket or quote added, or one taken away
      // The first delimiter of the line is the one removed; a line that has none gets one added.
      const std::size_t i = l.find_first_of("()[]{}\"'");
      if (i != std::string::npos && h.Sous(2) == 0) {
        desc += " unbalance-";
        l.erase(i, 1);
      } else {
        desc += " unbalance+";
        l.insert(h.Sous(l.size() + 1), 1, h.Parmi(kDelimiteurs));
      }
      break;
    }
    case 7: {  // a line of 250 to 260 characters, its own text repeated or blanks inside
      const std::size_t longueur = 250 + h.Sous(11);
      desc += " long:" + std::to_string(longueur);
      if (l.empty()) l = "A";
      if (h.Sous(2) == 0) {
        l.insert(h.Sous(l.size() + 1), longueur > l.size() ? longueur - l.size() : 0, ' ');
      } else {
        const std::string motif = l;
        while (l.size() < longueur) l += motif;
      }
      // Brings both forms to the exact length. "abc" repeated for 250 grows to 252 and is cut to
      // 250; a line that was already longer is cut as well.
      l.resize(longueur);
      break;
    }
    case 8: {  // raw bytes
      desc += " bytes";
      const std::size_t i = h.Sous(l.size() + 1);
      std::string octets;
      for (std::size_t k = 0, n = 1 + h.Sous(8); k < n; ++k)
        octets += h.Sous(3) == 0 ? static_cast<char>(1 + h.Sous(255)) : h.Parmi(kOctets);
      l.insert(i, octets);
      break;
    }
    case 9: {  // a line of another text
      desc += " splice";
      if (autre.empty()) break;
      lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(h.Sous(lignes.size() + 1)), autre[h.Sous(autre.size())]);
      break;
    }
    case 10: {  // the line cut at a word or a separator
      // Searches from a random place, so a separator before it is not seen and the line may stay
      // whole. "valeur: 2.5" cut at the colon becomes "valeur" or "valeur:".
      const std::size_t i = l.find_first_of(h.Sous(2) == 0 ? ":,(" : " ", h.Sous(l.size() + 1));
      desc += " cut-line";
      if (i != std::string::npos) l.resize(i + h.Sous(2));
      break;
    }
    default: {  // a slot emptied or a separator doubled
      // For "1, 2" the comma gives "1," with the rest gone, or "1,, 2".
      const std::size_t i = l.find_first_of(":,;=", h.Sous(l.size() + 1));
      if (i == std::string::npos) break;
      if (h.Sous(2) == 0) {
        desc += " empty-slot";
        l.erase(i + 1);
      } else {
        desc += " double-sep";
        l.insert(i, 1, l[i]);
      }
      break;
    }
  }
}

// The whole text cut: anywhere, between CR and LF, inside a number, after a colon.
void Tronque(std::string& texte, Hasard& h, std::string& desc) {
  if (texte.empty()) return;
  // Only a starting place for the last three forms, which move it to just after the next CR, digit
  // or colon. Cutting after a CR loses its LF, and cutting after the first digit of 250 leaves 2.
  std::size_t i = h.Sous(texte.size());
  switch (h.Sous(4)) {
    case 0: desc += " truncate"; break;
    case 1: i = texte.find('\r', i); desc += " truncate-cr"; if (i != std::string::npos) ++i; break;
    case 2:
      desc += " truncate-number";
      while (i < texte.size() && !EstChiffre(texte[i])) ++i;
      if (i < texte.size()) ++i;
      break;
    default: i = texte.find(':', i); desc += " truncate-colon"; if (i != std::string::npos) ++i; break;
  }
  // Also covers a search that found nothing: npos is larger than any size, so the text stays
  // whole.
  if (i < texte.size()) texte.resize(i);
}

// Every value of a valid object is finite.
bool VerifieValeursFinies(const TFigure& f, const std::string& cas) {
  bool finies = true;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    const TObjectEntry& e = f.EntreesObjets[n];
    // Only valid objects are bound by the rule; an invalid one may hold a NaN without failing the
    // case.
    if (e.nonvalide != 0) continue;
    for (unsigned j = 0; j < e.nbReels; ++j) {
      const Reel6 v = f.ValeursObjets[e.indiceReels + j];
      if (std::isfinite(v)) continue;
      finies = false;
      ADD_FAILURE() << cas << ": object " << LitNomObjet(static_cast<TNumeroObjet>(n), f) << " (construction "
                      << int{e.construction} << ") value " << j + 1 << " is " << v;
    }
  }
  return finies;
}

// Totals of one test. A case runs at two levels, so reussis, ecrits and relus can reach twice cas,
// while fichiers counts only the cases that were also loaded as a file without being refused.
struct Bilan {
  int cas = 0;
  int reussis = 0;
  int ecrits = 0;
  int relus = 0;
  int fichiers = 0;
};

// Mutants builds the damaged texts and hands them to Cas, which sends them through run and reread,
// and for some also line by line or as a file. A refusal counts as reported when the number of
// message boxes changed during the call. The paths share tampon_, so a written text must be copied
// before the next write.
class RobustesseTexte : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    // The process id keeps test processes that run side by side from sharing the file.
    chemin_ = std::filesystem::temp_directory_path() / ("trigonel_robustesse_" + std::to_string(::getpid()) + ".ofg");
  }
  void TearDown() override {
    std::filesystem::remove(chemin_);
    platform::headless::Reset();
  }

  static std::size_t Boites() { return platform::headless::MessageBoxes().size(); }
  // Passed expectations are not recorded as parts, so the number grows with the failures of the
  // running test.
  static int Echecs() { return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

  // Runs the text at the level in a fresh figure and writes it back; then runs the written
  // text in another fresh figure. Reports the case when a rule breaks.
  void ExecuteEtRelit(const std::string& texte, std::uint8_t niveau, const std::string& cas, Bilan& bilan) {
    std::string vide;
    TFigure* f = CREEFIGUREVUSANSFENETRE(vide);
    ASSERT_NE(f, nullptr);
    std::size_t avant = Boites();
    // 0 means that the text ran; otherwise it is the line that failed. The figure is checked and
    // written below in both cases, with whatever was built before the failure.
    const std::uint16_t ligne = EXECUTETEXTEFIGURE(f, texte.c_str(), niveau);
    if (ligne != 0 && Boites() == avant)
      ADD_FAILURE() << cas << ": line " << ligne << " failed without a box\n" << fuzz::Lisible(texte);
    if (ligne == 0) ++bilan.reussis;
    if (!VerifieValeursFinies(*f, cas)) ADD_FAILURE() << fuzz::Lisible(texte);
    avant = Boites();
    const bool ecrit = REMPLITTEXTEFIGURE(f, *tampon_);
    // Bounded by the buffer, so a text without its zero byte gives the full size instead of being
    // read past the end.
    const std::size_t longueur = strnlen(tampon_->data(), tampon_->size());
    if (!ecrit && (Boites() == avant || longueur != 0))
      ADD_FAILURE() << cas << ": the writer refused without a box or left text\n" << fuzz::Lisible(texte);
    if (longueur > kTailleTexteFigure - 1) ADD_FAILURE() << cas << ": written text without its end";
    DETRUITFIGUREVU(f);
    if (!ecrit) return;
    ++bilan.ecrits;
    // A copy, because the second write below reuses tampon_ and is compared with this text.
    const std::string ecritTexte(tampon_->data(), longueur);
    TFigure* g = CREEFIGUREVUSANSFENETRE(vide);
    avant = Boites();
    const std::uint16_t relue = EXECUTETEXTEFIGURE(g, ecritTexte.c_str(), niveau);
    if (relue != 0 && Boites() == avant) ADD_FAILURE() << cas << ": written text failed without a box";
    if (relue == 0) ++bilan.relus;
    // A source that ran must give a written text that runs. After a source that failed, a failing
    // reread is accepted as long as a box appears.
    if (ligne == 0 && relue != 0)
      ADD_FAILURE() << cas << " level " << int{niveau} << ": the written text fails at line " << relue
                    << "\nsource:\n" << fuzz::Lisible(texte) << "\nwritten:\n" << fuzz::Lisible(ecritTexte);
    // What reads back writes the same text again.
    if (relue == 0 && REMPLITTEXTEFIGURE(g, *tampon_) && ecritTexte != tampon_->data())
      ADD_FAILURE() << cas << " level " << int{niveau} << ": the text changes when read and written again\nsource:\n"
                    << fuzz::Lisible(texte) << "\nwritten:\n" << fuzz::Lisible(ecritTexte) << "\nthen:\n" << fuzz::Lisible(tampon_->data());
    DETRUITFIGUREVU(g);
  }

  // The text as a figure file, then its deferred start lines.
  void ChargeFichier(const std::string& texte, const std::string& cas, Bilan& bilan) {
    {
      // The inner block closes the stream, so the whole text is in the file before the figure is
      // created from its path.
      std::ofstream out(chemin_, std::ios::binary);
      out << texte << '\0';
    }
    std::string nom = chemin_.string();
    const std::size_t avant = Boites();
    TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_NE(f, nullptr);
    if (f->texteRefuseGarde != 0 && Boites() == avant)
      ADD_FAILURE() << cas << ": the file failed to load without a box\n" << fuzz::Lisible(texte);
    if (f->texteRefuseGarde == 0) ++bilan.fichiers;
    // Runs the start lines put off by the load, while the figure they belong to still exists.
    EXECUTEPARAGRAPHEAEXECUTIONDIFFEREE();
    DETRUITFIGUREVU(f);
  }

  // The lines one by one as the tutor runs them, each after the failures before it; then
  // renamings of garbled lists and the figure written back.
  void LigneParLigne(const std::string& texte, const std::string& cas) {
    std::string vide;
    TFigure* f = CREEFIGUREVUSANSFENETRE(vide);
    for (const std::string& l : Lignes(texte)) {
      const std::size_t avant = Boites();
      const std::uint16_t r = EXECUTELIGNEFIGURE(f, l, 1);
      // kCommentaireAtteint is a result other than 0 that does not count as a refusal, so no box
      // is asked for.
      if (r != 0 && r != kCommentaireAtteint && Boites() == avant)
        ADD_FAILURE() << cas << ": line refused without a box: " << fuzz::Lisible(l);
    }
    if (!VerifieValeursFinies(*f, cas + " line by line")) ADD_FAILURE() << fuzz::Lisible(texte);
    const std::vector<std::string> lignes = Lignes(texte);
    for (std::size_t k = 0; k < 2 && !lignes.empty(); ++k) {
      // Indexes 0 and 7, wrapped to the text: with five lines the second is 7 % 5 = 2, and with
      // one line both rounds use the same.
      const std::string& l = lignes[(k * 7) % lignes.size()];
      const std::size_t avant = Boites();
      // The list is a line split in the middle by a semicolon: "abcd" becomes "ab;cd".
      if (RENOMMEVU(f, 1, l.substr(0, l.size() / 2) + ";" + l.substr(l.size() / 2)) != 0 && Boites() == avant)
        ADD_FAILURE() << cas << ": renaming refused without a box: " << fuzz::Lisible(l);
    }
    const std::size_t avant = Boites();
    if (!REMPLITTEXTEFIGURE(f, *tampon_) && Boites() == avant) ADD_FAILURE() << cas << ": writer refused without a box";
    DETRUITFIGUREVU(f);
  }

  // One mutated text through every path.
  void Cas(const std::string& texte, const std::string& cas, Bilan& bilan, bool fichier, bool lignes) {
    garde_.Arme(cas);
    for (std::uint8_t niveau : {std::uint8_t{1}, std::uint8_t{2}}) ExecuteEtRelit(texte, niveau, cas, bilan);
    if (lignes) LigneParLigne(texte, cas);
    if (fichier) ChargeFichier(texte, cas, bilan);
    garde_.Desarme();
    // Emptied between cases only: inside one, the paths compare counts taken before and after a
    // call.
    platform::headless::ClearMessageBoxes();
    ++bilan.cas;
  }

  void Mutants(const std::string& source, const std::string& nom, const std::vector<std::string>& autre,
               std::uint64_t graine, int nombre, Bilan& bilan) {
    // One generator serves the whole source, so case #5 cannot be made without drawing the cases
    // before it.
    Hasard h(Graine(graine));
    for (int i = 0; i < nombre && casEchoues_ < 20; ++i) {
      std::vector<std::string> lignes = Lignes(source);
      std::string desc = nom + " #" + std::to_string(i) + ":";
      for (std::size_t k = 0, n = 1 + h.Sous(3); k < n; ++k) Mute(lignes, autre, h, desc);
      std::string texte = Joint(lignes);
      if (h.Sous(5) == 0) Tronque(texte, h, desc);
      const int avant = Echecs();
      // Case 0 is also loaded as a file, 1 also goes line by line, 2 does neither and 3 does both.
      Cas(texte, desc, bilan, i % 3 == 0, i % 2 == 1);
      // Counts a case once, however many failures it adds. FAIL leaves only this function, but
      // casEchoues_ keeps its value, so later calls in the same test run nothing.
      if (Echecs() > avant && ++casEchoues_ >= 20) FAIL() << "too many failing cases";
    }
  }

  std::filesystem::path chemin_;
  std::unique_ptr<TTexteFigure> tampon_ = std::make_unique<TTexteFigure>();
  ChienDeGarde garde_;
  // Starts at 0 in each test, as gtest builds a new fixture object for each one.
  int casEchoues_ = 0;
};

TEST_F(RobustesseTexte, MutatedExerciseScripts) {
  Bilan bilan;
  const std::vector<std::string> noms = NomsScripts();
  std::vector<std::string> toutes;
  for (const std::string& nom : noms)
    for (const std::string& l : Lignes(LitScript(nom))) toutes.push_back(l);
  std::uint64_t graine = 1;
  for (const std::string& nom : noms) {
    const std::string source = LitScript(nom);
    ASSERT_FALSE(source.empty()) << nom;
    Mutants(source, nom, toutes, graine++, 13, bilan);
  }
  RecordProperty("cases", bilan.cas);
  std::printf("mutated scripts: %d cases, %d runs succeeded, %d written, %d read back, %d files loaded\n",
              bilan.cas, bilan.reussis, bilan.ecrits, bilan.relus, bilan.fichiers);
}

TEST_F(RobustesseTexte, MutatedHandWrittenTexts) {
  Bilan bilan;
  std::vector<std::string> toutes;
  for (const char* t : kTextesMain)
    for (const std::string& l : Lignes(t)) toutes.push_back(l);
  std::uint64_t graine = 1000;
  for (const char* t : kTextesMain) {
    // Seeds 1000 to 1004 name the texts 1 to 5; 120 mutants apiece make 600 cases, unless too many
    // fail.
    Mutants(t, "hand text " + std::to_string(graine - 999), toutes, graine, 120, bilan);
    ++graine;
  }
  RecordProperty("cases", bilan.cas);
  std::printf("mutated hand texts: %d cases, %d runs succeeded, %d written, %d read back, %d files loaded\n",
              bilan.cas, bilan.reussis, bilan.ecrits, bilan.relus, bilan.fichiers);
}

// Texts made only of random bytes, and of random lines of every text.
TEST_F(RobustesseTexte, RandomBytesAndRandomLines) {
  Bilan bilan;
  std::vector<std::string> toutes;
  for (const std::string& nom : NomsScripts())
    for (const std::string& l : Lignes(LitScript(nom))) toutes.push_back(l);
  Hasard h(Graine(77));
  for (int i = 0; i < 300; ++i) {
    std::string texte;
    // Even numbers give up to 599 random bytes, possibly none; odd numbers give 1 to 40 intact
    // lines taken from any of the scripts, so the phrases are legal but their order and references
    // are not.
    if (i % 2 == 0) {
      for (std::size_t k = 0, n = h.Sous(600); k < n; ++k)
        texte += h.Sous(2) == 0 ? static_cast<char>(1 + h.Sous(255)) : h.Parmi(kOctets);
    } else {
      for (std::size_t k = 0, n = 1 + h.Sous(40); k < n; ++k) texte += toutes[h.Sous(toutes.size())] + "\r\n";
    }
    // Both conditions need an odd i, so the texts of random bytes go only through run and reread.
    Cas(texte, "random #" + std::to_string(i), bilan, i % 4 == 1, i % 4 == 3);
  }
  std::printf("random texts: %d cases, %d runs succeeded\n", bilan.cas, bilan.reussis);
}

// After a successful build, each free point put far away or at the origin, each free number
// at +-1e9 or 0, then the whole figure recomputed.
TEST_F(RobustesseTexte, FreeObjectsAtExtremeValues) {
  constexpr std::array<std::array<Reel6, 3>, 6> kPositions = {{
      {1e9, 1e9, 1e9}, {-1e9, -1e9, -1e9}, {1e9, -1e9, 0}, {0, 0, 0}, {-1e9, 0, 1e9}, {0, 1e9, 0},
  }};
  std::vector<std::string> sources;
  for (const std::string& nom : NomsScripts()) sources.push_back(LitScript(nom));
  for (const char* t : kTextesMain) sources.emplace_back(t);
  int figures = 0, deplacements = 0;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    std::string vide;
    TFigure* f = CREEFIGUREVUSANSFENETRE(vide);
    if (EXECUTETEXTEFIGURE(f, sources[s].c_str(), 1) != 0) {
      DETRUITFIGUREVU(f);
      continue;
    }
    ++figures;
    const std::string cas = "text " + std::to_string(s);
    garde_.Arme(cas);
    for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) {
      const TObjectEntry& e = f->EntreesObjets[n];
      if (!EstObjetLibre(e) || (e.genre != genres::kPoint && e.genre != genres::kReel)) continue;
      for (const auto& p : kPositions) {
        std::array<Reel6, kValeursLibresMax> v{};
        std::uint16_t erreur = 0;
        // Turns the position into the parameters v of this object, which EcritParametresLibres
        // then stores. A position that gives an error is skipped and not counted as a move.
        AffecteObjetLibre(*f, static_cast<TNumeroObjet>(n), p[0], p[1], p[2], v, erreur);
        if (erreur != 0) continue;
        TEnsemble objet;
        objet.set(n);
        EcritParametresLibres(*f, objet, v, false);
        // Recomputes the user objects in rising order of number, not only those that depend on the
        // moved one. Moves add up: an object keeps its last accepted position while the next ones
        // are moved.
        for (unsigned m = kPremierObjetUtilisateur; m <= f->nbObjets; ++m) RecalculeObjet(*f, static_cast<TNumeroObjet>(m));
        VerifieValeursFinies(*f, cas + " " + LitNomObjet(static_cast<TNumeroObjet>(n), *f));
        ++deplacements;
      }
    }
    // The figure so moved is written back and reads again.
    EXPECT_TRUE(REMPLITTEXTEFIGURE(f, *tampon_) || !platform::headless::MessageBoxes().empty()) << cas;
    TFigure* g = CREEFIGUREVUSANSFENETRE(vide);
    const std::uint16_t relue = EXECUTETEXTEFIGURE(g, tampon_->data(), 1);
    // An empty buffer holds no written figure, so there is nothing whose reading could be checked.
    if (tampon_->front() != '\0') {
      EXPECT_EQ(relue, 0) << cas << "\n" << fuzz::Lisible(tampon_->data());
    }
    DETRUITFIGUREVU(g);
    garde_.Desarme();
    DETRUITFIGUREVU(f);
    platform::headless::ClearMessageBoxes();
  }
  // Keeps the test from passing merely because no source ran.
  EXPECT_GT(figures, 5);
  std::printf("extreme positions: %d figures, %d moves\n", figures, deplacements);
}

}  // namespace
}  // namespace trigonel
