#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/types.h"

// The work report: one entry per solved situation, each a picture of the figure with a title
// and a text that the pupil may complete.
namespace velmaris {

inline constexpr int kEntreesMax = 60;
// The longest entry text, in the saved-work file's Windows-1252 bytes (CR LF line breaks): its
// length word counts the zero too.
inline constexpr std::size_t kLongueurTexteEntreeMax = 65534;
// How entry titles are drawn, on screen and on paper: the text library's colour and type.
inline constexpr std::uint8_t kCouleurTitreEntree = 10;
inline constexpr std::uint8_t kTypeTitreEntree = 2;

struct TReportEntry {
  platform::Hmetafile Image;  // owned by the report; 0 when none
  std::int16_t Hauteur = 0;   // of the picture, in its own units
  std::int16_t Largeur = 0;
  std::uint8_t AvecTexte = 0;  // 1: the entry has a title and a text
  std::string Titre;           // at most 255 characters, lines separated by CR
  std::uint8_t NbLignes = 0;   // the height of the text area, in lines of 24 pixels
  std::string Texte;           // lines separated by CR LF or CR; empty without a text
};

struct TReport {
  std::uint8_t NbEntrees = 0;  // entries above it are empty
  std::array<TReportEntry, kEntreesMax> Entrees{};
  std::uint8_t* Progression = nullptr;  // the program's progress record, not owned
  std::uint16_t TailleProgression = 0;
};

void CreeCompteRendu(std::unique_ptr<TReport>& rapport);
// Deletes the pictures and texts and empties the entries; the link to the progress record
// stays.
void VideCompteRendu(TReport& rapport);
void LibereCompteRendu(std::unique_ptr<TReport>& rapport);

// Entry n (1-60); nullptr for any other number.
TReportEntry* EntreeCompteRendu(TReport& rapport, int n);
const TReportEntry* EntreeCompteRendu(const TReport& rapport, int n);

// What the modules write, through their exercise window. Each refuses (false, nothing
// changed) an entry number outside 1-60.
//
// Entry n takes the picture, which the report owns from then on (the one it had is deleted),
// and the count grows to n when it was smaller. Refused, the picture stays the caller's.
bool FixeImageEntree(TReport& rapport, int n, platform::Hmetafile image, std::int16_t hauteur,
                     std::int16_t largeur);
// Deletes entry n's picture; when entries n to the count then hold neither picture nor text,
// the count becomes n - 1.
bool EffaceImageEntree(TReport& rapport, int n);
// Entry n gets a title (cut to 255 characters), a text area of that many lines and a copy of
// the text; the count grows to n when it was smaller.
bool FixeTexteEntree(TReport& rapport, int n, std::string_view titre, std::uint8_t lignes,
                     std::string_view texte);

}  // namespace velmaris
