// A figure text run at level 1 in a headless figure window, then a sequence of window
// messages taken from the input: mouse gestures aimed at the drawn points (or anywhere),
// keys with their modifiers, the clock and timer ticks, figure-menu commands, and the list
// commands of the host with objects among those its lists offer. Input: the figure text, a
// zero byte, then four bytes a message. Rules: no crash or sanitizer report; the figure's
// text then reads back whole and writes itself again.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "common/random.h"
#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "fuzz_figures.h"
#include "fuzz_support.h"
#include "language/engine_startup.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

constexpr int kLargeur = 640;
constexpr int kHauteur = 480;
constexpr std::size_t kMessagesMax = 64;

TFigure* figureCourante = nullptr;

// The host: input and timer messages go to the engine, as the program's figure window does.
platform::Lresult Hote(platform::Hwnd h, unsigned m, platform::Wparam w, platform::Lparam l) {
  const bool entree = (m >= platform::WM_MOUSEFIRST && m <= platform::WM_MOUSELAST) || m == platform::WM_KEYDOWN ||
                      m == platform::WM_KEYUP || m == platform::WM_CHAR || m == platform::WM_TIMER;
  if (entree && figureCourante != nullptr) {
    TMessageFenetre message{h, static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(w), l, 0};
    TRAITEMESSAGEVU(figureCourante, message);
    return 0;
  }
  return platform::DefWindowProc(h, m, w, l);
}

// The keys a pupil reaches for: arrows, pages, F1 to F12, letters, digits, signs, Enter,
// Escape, Delete and the blank.
constexpr std::array<int, 24> kTouches = {0x25,     0x26, 0x27, 0x28, 0x21, 0x22, 0x24, 0x23, 0x2E, 0x2D, 0x0D, 0x1B,
                                          0x20,     0xBB, 0xBD, 0x6B, 0x6D, 'A',  'M',  'P',  'Z',  '1',  '5',  0x70};

// The host's list commands with the kind of objects each list offers.
struct Liste {
  std::uint16_t commande, filtre;
};
constexpr std::array<Liste, 13> kListes = {{{123, 71},
                                            {131, 18},
                                            {140, 19},
                                            {144, 99},
                                            {145, 98},
                                            {146, 74},
                                            {154, 77},
                                            {155, 76},
                                            {156, 75},
                                            {157, 78},
                                            {158, 77},
                                            {159, 73},
                                            {164, 93}}};

void IdsDuMenu(platform::Hmenu menu, std::vector<unsigned>& ids, int profondeur = 0) {
  if (!menu || profondeur > 4) return;
  const int n = platform::GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    if (const platform::Hmenu sous = platform::GetSubMenu(menu, i)) {
      IdsDuMenu(sous, ids, profondeur + 1);
    } else {
      const int id = platform::GetMenuItemID(menu, i);
      if (id > 0) ids.push_back(static_cast<unsigned>(id));
    }
  }
}

std::vector<std::pair<int, int>> PointsDessines(const TFigure& f) {
  std::vector<std::pair<int, int>> points;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n)
    if (const auto* p = CorpsDessin<TDessinPoint>(DessinObjet(f, static_cast<TNumeroObjet>(n))))
      points.emplace_back(p->x, p->y);
  return points;
}

void Envoie(platform::Hwnd fenetre, unsigned message, platform::Wparam w, platform::Lparam l) {
  platform::PostMessage(fenetre, message, w, l);
  platform::headless::Pump(2000);
}

void Souris(TFigure& f, platform::Hwnd fenetre, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  constexpr std::array<unsigned, 6> kMessages = {platform::WM_LBUTTONDOWN, platform::WM_MOUSEMOVE,
                                                 platform::WM_LBUTTONUP,   platform::WM_RBUTTONDOWN,
                                                 platform::WM_RBUTTONUP,   platform::WM_LBUTTONDBLCLK};
  const unsigned message = kMessages[a % kMessages.size()];
  int x = b * kLargeur / 256, y = c * kHauteur / 256;
  const std::vector<std::pair<int, int>> points = PointsDessines(f);
  if (!points.empty() && (c & 0x80) == 0) {
    // A drawn point, or a few pixels from it.
    const auto& p = points[b % points.size()];
    x = p.first + (c & 7) - 3;
    y = p.second + ((c >> 3) & 7) - 3;
  }
  platform::Wparam etat = 0;
  if (a & 0x40) etat |= platform::MK_SHIFT;
  if (a & 0x80) etat |= platform::MK_CONTROL;
  platform::Point ecran{x, y};
  platform::ClientToScreen(fenetre, &ecran);
  platform::SetCursorPos(ecran.x, ecran.y);
  Envoie(fenetre, message, etat,
         platform::MakeLong(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)));
}

void Touche(platform::Hwnd fenetre, std::uint8_t a, std::uint8_t b) {
  int touche = kTouches[a % kTouches.size()];
  if (touche == platform::VK_F1) touche += b % 12;
  platform::headless::SetKeyDown(platform::VK_SHIFT, b & 0x40);
  platform::headless::SetKeyDown(platform::VK_CONTROL, b & 0x80);
  Envoie(fenetre, platform::WM_KEYDOWN, static_cast<platform::Wparam>(touche), 1);
  if (touche >= 0x20 && touche < 0x7F && (b & 0x80) == 0) Envoie(fenetre, platform::WM_CHAR, static_cast<platform::Wparam>(touche), 1);
  Envoie(fenetre, platform::WM_KEYUP, static_cast<platform::Wparam>(touche), 1);
  platform::headless::SetKeyDown(platform::VK_SHIFT, false);
  platform::headless::SetKeyDown(platform::VK_CONTROL, false);
}

void Commande(TFigure* f, platform::Hwnd fenetre, std::uint16_t id, std::intptr_t l) {
  TMessageFenetre message{fenetre, static_cast<std::uint16_t>(platform::WM_COMMAND), id, l, 0};
  TRAITEMESSAGEVU(f, message);
  platform::headless::Pump(2000);
}

// A list command answered with some of the objects its list offers.
void CommandeListe(TFigure* f, platform::Hwnd fenetre, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  const Liste& liste = kListes[a % kListes.size()];
  std::bitset<256> offerts;
  CONSTRUITSELECTION(f, liste.filtre, offerts);
  TEnsemble marques;
  const unsigned choix = b | (c << 8);
  unsigned rang = 0;
  for (unsigned n = 0; n < 256; ++n)
    if (offerts.test(n) && ((choix >> (rang++ % 16)) & 1)) marques.set(n);
  Commande(f, fenetre, liste.commande, reinterpret_cast<std::intptr_t>(&marques));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::headless::Reset();
  InitialiseMoteur();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Entree entree = fuzz::Decoupe(data, size);
  fuzz::FigureEnFenetre o = fuzz::OuvreFigure(entree.texte, Hote, {100, 50, 100 + kLargeur, 50 + kHauteur});
  TFigure* f = o.figure;
  const platform::Hwnd fenetre = o.fenetre;
  if (o.construite) {
    figureCourante = f;
    TMessageFenetre taille{fenetre, static_cast<std::uint16_t>(platform::WM_SIZE), 0, 0, 0};
    TRAITEMESSAGEVU(f, taille);
    CALCULEAVECNOUVEAUCADRE(f);
    PREPAREDESSIN(f);
    std::vector<unsigned> menu;
    IdsDuMenu(HMENUFIG(f), menu);

    fuzz::Lecteur l(entree.suite);
    for (std::size_t k = 0; k < kMessagesMax && !l.Fini(); ++k) {
      const std::uint8_t genre = l.Octet(), a = l.Octet(), b = l.Octet(), c = l.Octet();
      switch (genre % 6) {
        case 0:
        case 1: Souris(*f, fenetre, a, b, c); break;
        case 2: Touche(fenetre, a, b); break;
        case 3:
          // Up to 2.55 s of the clock, then maybe a tick of the figure clock or of a command.
          platform::headless::AdvanceClock(a * 10u + 1);
          if (b & 1) Envoie(fenetre, platform::WM_TIMER, (b & 2) ? TIMER_HORLOGE : c, 0);
          break;
        case 4:
          if (!menu.empty()) Commande(f, fenetre, static_cast<std::uint16_t>(menu[(a | (b << 8)) % menu.size()]), 0);
          break;
        default: CommandeListe(f, fenetre, a, b, c); break;
      }
    }
    ARRETETOUSLESTIMERS(f);
    platform::headless::Pump(2000);
    fuzz::VerifieTexteRelu(f, entree.texte, entree.suite);
    figureCourante = nullptr;
  }
  fuzz::FermeFigure(o);
  return 0;
}
