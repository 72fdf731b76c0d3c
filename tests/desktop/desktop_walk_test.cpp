// The real program on a real X screen with a window manager, driven by X input as a pupil
// drives it: where its windows open, what their captions say, and that the process ends.
// Skipped when the X tools are not installed (tools/install-deps.sh installs them).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "../xvfb_screen.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kLargeurEcran = 1024;
constexpr int kHauteurEcran = 768;
// Enough to reach below the main window's menu bar, whatever the style's exact height.
constexpr int kHauteurBarreMenus = 24;

std::optional<std::string> Programme(const char* nom) {
  const char* path = std::getenv("PATH");
  std::string chemins = path ? path : "/usr/bin:/bin";
  std::size_t debut = 0;
  while (debut <= chemins.size()) {
    const std::size_t fin = std::min(chemins.find(':', debut), chemins.size());
    const fs::path p = fs::path(chemins.substr(debut, fin - debut)) / nom;
    if (::access(p.c_str(), X_OK) == 0) return p.string();
    debut = fin + 1;
  }
  return std::nullopt;
}

struct Rect {
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  int Droite() const { return x + largeur; }
  int Bas() const { return y + hauteur; }
};

std::ostream& operator<<(std::ostream& o, const Rect& r) {
  return o << "(" << r.x << ", " << r.y << ") " << r.largeur << " x " << r.hauteur;
}

// A process started with its own environment; killed with the test when still running.
class Processus {
 public:
  Processus() = default;
  Processus(const Processus&) = delete;
  Processus& operator=(const Processus&) = delete;
  ~Processus() { Tue(); }

  bool Lance(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int nul = ::open("/dev/null", O_RDWR);
    posix_spawn_file_actions_adddup2(&actions, nul, 0);
    const bool ok = posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(nul);
    if (!ok) pid_ = 0;
    return ok;
  }
  // The exit status once ended within the time, nullopt when still running.
  std::optional<int> Attend(std::chrono::milliseconds delai) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    for (;;) {
      int statut = 0;
      const pid_t r = ::waitpid(pid_, &statut, WNOHANG);
      if (r == pid_) {
        pid_ = 0;
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
      }
      if (std::chrono::steady_clock::now() > fin) return std::nullopt;
      std::this_thread::sleep_for(20ms);
    }
  }
  void Tue() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

// An X screen of its own (Xvfb keeping its screen memory in a file), a window manager on it,
// and the commands that read and drive its windows.
class Bureau : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = Programme("Xvfb");
    xdotool_ = Programme("xdotool");
    xwininfo_ = Programme("xwininfo");
    gestionnaire_ = Programme("openbox");
    if (!gestionnaire_) gestionnaire_ = Programme("twm");
    if (!xvfb_ || !xdotool_ || !xwininfo_ || !gestionnaire_)
      GTEST_SKIP() << "Xvfb, xdotool, xwininfo and openbox (or twm) are needed";
    std::string modele = (std::filesystem::temp_directory_path() / "velmaris_bureau_XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    dossier_ = modele;
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    ASSERT_TRUE(x_.Lance({*xvfb_, "-displayfd", std::to_string(tube[1]), "-screen", "0",
                          std::to_string(kLargeurEcran) + "x" + std::to_string(kHauteurEcran) + "x24",
                          "-fbdir", dossier_.string(), "-nolisten", "tcp"},
                         {"PATH=/usr/bin:/bin"}));
    ::close(tube[1]);
    std::string numero;
    char c = 0;
    while (::read(tube[0], &c, 1) == 1 && c != '\n') numero += c;
    ::close(tube[0]);
    ASSERT_FALSE(numero.empty()) << "Xvfb did not start";
    display_ = ":" + numero;
    ASSERT_TRUE(wm_.Lance({*gestionnaire_}, Environnement()));
    std::this_thread::sleep_for(500ms);
  }

  void TearDown() override {
    velmaris_.Tue();
    wm_.Tue();
    x_.Tue();
    if (!dossier_.empty()) {
      std::error_code ec;
      fs::remove_all(dossier_, ec);
    }
  }

  std::vector<std::string> Environnement() const {
    std::vector<std::string> env = {"DISPLAY=" + display_, "PATH=/usr/bin:/bin", "HOME=" + dossier_.string(),
                                    "LANG=C.UTF-8", "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dossier_.string()};
    // The sanitizers' settings (their suppressions) reach the program as they reach the test.
    for (const char* nom : {"VELMARIS_PRINT_PDF", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
      if (const char* v = std::getenv(nom)) env.push_back(std::string(nom) + "=" + v);
    return env;
  }

  // What xdotool (or another X tool) prints, its lines.
  std::vector<std::string> Xdotool(const std::vector<std::string>& args) { return Outil(*xdotool_, args); }
  std::vector<std::string> Outil(const std::string& outil, const std::vector<std::string>& args) {
    std::string ligne = "DISPLAY=" + display_ + " " + outil;
    for (const std::string& a : args) ligne += " '" + a + "'";
    ligne += " 2>/dev/null";
    std::vector<std::string> lignes;
    FILE* f = ::popen(ligne.c_str(), "r");
    if (!f) return lignes;
    std::string courante;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
      if (c == '\n') {
        lignes.push_back(courante);
        courante.clear();
      } else {
        courante += static_cast<char>(c);
      }
    }
    if (!courante.empty()) lignes.push_back(courante);
    ::pclose(f);
    return lignes;
  }

  // The program's visible top-level windows whose name holds the text.
  std::vector<std::string> Fenetres(const std::string& nom) {
    return Xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(pid_), "--name", nom});
  }
  // Waits for such a window; its id.
  std::string AttendFenetre(const std::string& nom, std::chrono::milliseconds delai = 10s) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (std::chrono::steady_clock::now() < fin) {
      if (auto f = Fenetres(nom); !f.empty()) {
        std::this_thread::sleep_for(300ms);
        return f.back();
      }
      std::this_thread::sleep_for(100ms);
    }
    ADD_FAILURE() << "no window named " << nom;
    return {};
  }
  bool AttendAbsence(const std::string& nom, std::chrono::milliseconds delai = 5s) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (std::chrono::steady_clock::now() < fin) {
      if (Fenetres(nom).empty()) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
  // Waits until the window has that name; the name it has then.
  std::string AttendNom(const std::string& id, const std::string& nom) {
    const auto fin = std::chrono::steady_clock::now() + 5s;
    std::string n = Nom(id);
    while (n != nom && std::chrono::steady_clock::now() < fin) {
      std::this_thread::sleep_for(100ms);
      n = Nom(id);
    }
    return n;
  }
  // Waits until the screen shows a pixel of that colour in the rectangle.
  bool AttendCouleur(const Rect& r, QRgb couleur) {
    const auto fin = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < fin) {
      const QImage e = Ecran();
      for (int y = std::max(0, r.y); y < std::min(e.height(), r.Bas()); ++y)
        for (int x = std::max(0, r.x); x < std::min(e.width(), r.Droite()); ++x)
          if (e.pixel(x, y) == couleur) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
  std::string Nom(const std::string& id) {
    auto l = Xdotool({"getwindowname", id});
    return l.empty() ? std::string() : l.front();
  }
  // The window's client area on the screen.
  Rect Geometrie(const std::string& id) {
    Rect r;
    for (const std::string& l : Outil(*xwininfo_, {"-id", id})) {
      const auto deuxPoints = l.rfind(':');
      if (deuxPoints == std::string::npos) continue;
      const int v = std::atoi(l.c_str() + deuxPoints + 1);
      if (l.find("Absolute upper-left X") != std::string::npos) r.x = v;
      if (l.find("Absolute upper-left Y") != std::string::npos) r.y = v;
      if (l.find("Width:") != std::string::npos) r.largeur = v;
      if (l.find("Height:") != std::string::npos) r.hauteur = v;
    }
    return r;
  }
  // The main window: the one named VELMARIS that is not the full-screen backdrop.
  std::string Principale() {
    for (const std::string& id : Fenetres("^VELMARIS"))
      if (Geometrie(id).largeur < kLargeurEcran) return id;
    return {};
  }
  void Touches(const std::string& touches) {
    Xdotool({"key", "--clearmodifiers", "--delay", "60", touches});
    std::this_thread::sleep_for(400ms);
  }
  // How many of Qt's menus are open: windows named after the program, in its case (the main
  // window's is in capitals); the search by name does not see them.
  int MenusOuverts() {
    int n = 0;
    for (const std::string& id : Fenetres("")) n += Nom(id) == "Velmaris";
    return n;
  }
  bool AttendMenus(int combien) {
    const auto fin = std::chrono::steady_clock::now() + 3s;
    while (MenusOuverts() != combien) {
      if (std::chrono::steady_clock::now() > fin) return false;
      std::this_thread::sleep_for(50ms);
    }
    std::this_thread::sleep_for(100ms);
    return true;
  }
  // A menu of the bar by its letter (Alt), then its items by theirs, each key once the menu
  // it acts on is on the screen.
  void Menu(const std::string& alt, const std::vector<std::string>& lettres) {
    Xdotool({"key", "--clearmodifiers", "alt+" + alt});
    for (std::size_t i = 0; i < lettres.size(); ++i) {
      EXPECT_TRUE(AttendMenus(static_cast<int>(i) + 1)) << "alt+" << alt << " " << lettres[i];
      Xdotool({"key", lettres[i]});
    }
    EXPECT_TRUE(AttendMenus(0)) << "alt+" << alt;
    std::this_thread::sleep_for(300ms);
  }
  void Clic(int x, int y, const std::string& touche = {}) {
    Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
    std::this_thread::sleep_for(100ms);
    if (!touche.empty()) Xdotool({"keydown", touche});
    Xdotool({"click", "1"});
    if (!touche.empty()) Xdotool({"keyup", touche});
    std::this_thread::sleep_for(500ms);
  }
  void Active(const std::string& id) {
    Xdotool({"windowactivate", "--sync", id});
    std::this_thread::sleep_for(200ms);
  }

  QImage Ecran() { return xvfb::EcranXvfb(QString::fromStdString((dossier_ / "Xvfb_screen0").string())); }
  // The screen kept where VELMARIS_DESKTOP_PICTURES names a folder.
  void Photo(const char* nom) {
    std::this_thread::sleep_for(300ms);
    if (const char* d = std::getenv("VELMARIS_DESKTOP_PICTURES")) {
      QDir().mkpath(QString::fromUtf8(d));
      Ecran().save(QString::fromUtf8(d) + "/" + nom);
    }
  }

  // Starts the program and answers Non to its opening question; the main window's id.
  std::string Demarre() {
    pid_ = 0;
    if (!velmaris_.Lance({VELMARIS_PROGRAM}, Environnement())) return {};
    for (int i = 0; i < 100 && pid_ == 0; ++i) {
      auto l = Xdotool({"search", "--onlyvisible", "--name", "^Avant de commencer$"});
      if (!l.empty()) {
        auto p = Xdotool({"getwindowpid", l.front()});
        if (!p.empty()) pid_ = std::atoi(p.front().c_str());
      }
      if (pid_ == 0) std::this_thread::sleep_for(100ms);
    }
    if (pid_ == 0) {
      ADD_FAILURE() << "the opening question did not come";
      return {};
    }
    const std::string question = AttendFenetre("^Avant de commencer$");
    Active(question);
    Photo("desktop_1_opening.png");
    Touches("n");
    EXPECT_TRUE(AttendAbsence("^Avant de commencer$"));
    std::this_thread::sleep_for(300ms);
    return Principale();
  }

  // Every window of the program lies wholly on the screen.
  void SurLEcran(const std::string& quand) {
    for (const std::string& id : Fenetres("")) {
      const Rect r = Geometrie(id);
      if (r.largeur >= kLargeurEcran && r.hauteur >= kHauteurEcran) continue;  // the backdrop
      EXPECT_GE(r.x, 0) << quand << ": " << Nom(id) << " " << r;
      EXPECT_GE(r.y, 0) << quand << ": " << Nom(id) << " " << r;
      EXPECT_LE(r.Droite(), kLargeurEcran) << quand << ": " << Nom(id) << " " << r;
      EXPECT_LE(r.Bas(), kHauteurEcran) << quand << ": " << Nom(id) << " " << r;
    }
  }

  Processus velmaris_;
  int pid_ = 0;

 private:
  std::optional<std::string> xvfb_, xdotool_, xwininfo_, gestionnaire_;
  fs::path dossier_;
  std::string display_;
  Processus x_, wm_;
};

TEST_F(Bureau, APupilsWalkOpensEachWindowInItsPlaceAndQuitterEndsTheProgram) {
  const std::string principale = Demarre();
  ASSERT_FALSE(principale.empty());
  // The client area holds the menu bar; the module windows lie below it.
  const Rect client = Geometrie(principale);
  EXPECT_EQ(Nom(principale), "VELMARIS");
  EXPECT_EQ(client.largeur, 640);
  SurLEcran("after the opening");
  Photo("desktop_2_main.png");
  // The main window shows itself, not black screen memory.
  const QImage ecran = Ecran();
  ASSERT_FALSE(ecran.isNull());
  EXPECT_NE(ecran.pixel(client.x + 50, client.Bas() - 80), qRgb(0, 0, 0));

  // The intersections by the menu, from the keyboard; the caption names the module.
  Active(principale);
  Menu("e", {"e"});
  EXPECT_EQ(AttendNom(principale, "VELMARIS : Exercices classiques d'intersections"),
            "VELMARIS : Exercices classiques d'intersections");
  Photo("desktop_3_activity.png");

  // The first visit describes the activity: SUITE, on the right of the bar along the bottom,
  // leads to the list page; situation 1 is its first cell.
  Clic(client.Droite() - 29, client.Bas() - 18);
  Photo("desktop_4_list.png");
  Clic(client.x + 101, client.y + kHauteurBarreMenus + 81);
  // The figure window's caption, active (navy), in the right half under the statement.
  const Rect zoneFigure{client.x + client.largeur / 2, client.y + kHauteurBarreMenus + 40, client.largeur / 2, 80};
  EXPECT_TRUE(AttendCouleur(zoneFigure, qRgb(0, 0, 128))) << "no figure window";
  Photo("desktop_5_situation.png");
  SurLEcran("with the situation");
  // Another module and back: the caption names the module shown, once.
  Menu("e", {"a"});
  EXPECT_EQ(AttendNom(principale, "VELMARIS : Autres constructions"), "VELMARIS : Autres constructions");
  Photo("desktop_5a_other.png");
  Menu("e", {"e"});
  EXPECT_EQ(AttendNom(principale, "VELMARIS : Exercices classiques d'intersections"),
            "VELMARIS : Exercices classiques d'intersections");
  Photo("desktop_5b_back.png");
  Clic(client.Droite() - 29, client.Bas() - 18);
  Clic(client.x + 101, client.y + kHauteurBarreMenus + 81);
  EXPECT_TRUE(AttendCouleur(zoneFigure, qRgb(0, 0, 128))) << "no figure window";
  Photo("desktop_5c_situation.png");

  // F2: the recall list opens over the figure window, 16 pixels into it, its title without
  // the figure's focus mark.
  Touches("F2");
  const std::string rappel = AttendFenetre("Rappel des objets");
  ASSERT_FALSE(rappel.empty());
  const std::string titre = Nom(rappel);
  EXPECT_EQ(titre, "Intersections - situation 1 : Rappel des objets");
  const Rect r = Geometrie(rappel);
  // The figure window lies in the right half of the module window, under the statement.
  EXPECT_GT(r.x, client.x + client.largeur / 2) << r;
  EXPECT_GT(r.y, client.y + kHauteurBarreMenus + 60) << r;
  EXPECT_LE(r.Droite(), client.Droite()) << r;
  EXPECT_LT(r.y, client.Bas()) << r;
  Photo("desktop_6_recall.png");
  SurLEcran("with the recall list");
  Active(rappel);
  Touches("alt+F4");
  EXPECT_TRUE(AttendAbsence("Rappel des objets"));

  // Ctrl+click on the figure's drawing: the information window opens at the figure window's
  // right edge, below its caption.
  {
    const QImage vue = Ecran();
    std::optional<QPoint> trait;
    for (int y = r.y + 40; y < client.Bas() - 40 && !trait; ++y)
      for (int x = r.x; x < client.Droite() - 10 && !trait; ++x)
        if (qBlue(vue.pixel(x, y)) > 100 && qRed(vue.pixel(x, y)) < 60 && qGreen(vue.pixel(x, y)) < 60)
          trait = QPoint(x, y);
    ASSERT_TRUE(trait) << "no line of the figure";
    Clic(trait->x(), trait->y(), "ctrl");
    const std::string info = AttendFenetre("Informations sur un objet");
    ASSERT_FALSE(info.empty());
    const Rect i = Geometrie(info);
    // The figure window (r.x - 16 onwards) holds the window's right part.
    EXPECT_GT(i.Droite(), r.x) << i;
    EXPECT_GE(i.x, client.x + client.largeur / 2 - 40) << i;
    EXPECT_LE(i.Droite(), client.Droite()) << i;
    EXPECT_GE(i.y, r.y - 16) << i;
    EXPECT_LT(i.y, r.y + 60) << i;
    Photo("desktop_7_information.png");
    SurLEcran("with the information window");
    Active(info);
    Touches("alt+F4");
  }

  // An input box of two fields: at the screen's left edge, clear of the figure window.
  Active(principale);
  Menu("m", {"c", "p", "i"});
  const std::string boite = AttendFenetre("Intersection de deux droites");
  ASSERT_FALSE(boite.empty());
  const Rect b = Geometrie(boite);
  EXPECT_LE(b.x, 12) << b;
  EXPECT_LE(b.Droite(), r.x - 16) << b << " covers the figure";
  Photo("desktop_8_input_box.png");
  SurLEcran("with the input box");
  Touches("Escape");
  EXPECT_TRUE(AttendAbsence("Intersection de deux droites"));

  // The polygon's box, wider than the main window, by the mouse through the figure menu
  // (Créer, Ligne, Polygone convexe, défini par ses sommets), then its list "Rappels utiles"
  // by its R button: both wholly on the screen, clear of the figure.
  {
    auto survole = [&](int x, int y) {
      Xdotool({"mousemove", std::to_string(client.x + x), std::to_string(client.y + y)});
      std::this_thread::sleep_for(500ms);
    };
    Active(principale);
    Clic(client.x + 187, client.y + 8);
    survole(177, 30);
    survole(294, 52);
    survole(407, 52);
    survole(484, 117);
    survole(587, 117);
    Clic(client.x + 670, client.y + 117);
    const std::string polygone = AttendFenetre("^Polygone convexe$");
    ASSERT_FALSE(polygone.empty());
    const Rect p = Geometrie(polygone);
    EXPECT_GT(p.largeur, client.largeur) << p;
    EXPECT_LE(p.Bas(), r.y - 16) << p << " covers the figure";
    Photo("desktop_8a_polygon.png");
    SurLEcran("with the polygon's box");
    Clic(p.Droite() - 15, p.y + 44);
    const std::string rappels = AttendFenetre("^Rappels utiles$");
    ASSERT_FALSE(rappels.empty());
    const Rect u = Geometrie(rappels);
    EXPECT_GE(u.x, p.Droite()) << u;
    Photo("desktop_8b_polygon_list.png");
    SurLEcran("with the polygon's list");
    Active(rappels);
    Touches("Escape");
    Active(polygone);
    Touches("Escape");
    EXPECT_TRUE(AttendAbsence("^Polygone convexe$"));
  }

  // The report, from its button on the bar: on the screen, then closed by its frame.
  Clic(client.Droite() - 167, client.Bas() - 18);
  const std::string rapport = AttendFenetre("Compte-rendu$");
  ASSERT_FALSE(rapport.empty());
  Photo("desktop_9_report.png");
  SurLEcran("with the report");
  Active(rapport);
  Touches("alt+F4");
  EXPECT_TRUE(AttendAbsence("Compte-rendu$"));

  // Fichier, Quitter: every window goes and the process ends with 0 within 2 s.
  Active(principale);
  Xdotool({"key", "--clearmodifiers", "alt+f"});
  EXPECT_TRUE(AttendMenus(1));
  const auto debut = std::chrono::steady_clock::now();
  Xdotool({"key", "q"});
  const std::optional<int> statut = velmaris_.Attend(2s);
  ASSERT_TRUE(statut.has_value()) << "the program is still running 2 s after Quitter";
  EXPECT_LE(std::chrono::steady_clock::now() - debut, 2500ms);
  EXPECT_EQ(*statut, 0);
}

TEST_F(Bureau, TheFramesCloseButtonEndsTheProgram) {
  const std::string principale = Demarre();
  ASSERT_FALSE(principale.empty());
  Active(principale);
  // The window manager's close, as its button sends it.
  Touches("alt+F4");
  const std::optional<int> statut = velmaris_.Attend(2s);
  ASSERT_TRUE(statut.has_value()) << "the program is still running 2 s after the close button";
  EXPECT_EQ(*statut, 0);
}

}  // namespace
