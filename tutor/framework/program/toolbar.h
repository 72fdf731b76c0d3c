#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "framework/base/tutor_window.h"
#include "platform/types.h"

// A bar of picture buttons described by a "ToolBarData" resource: a count, then for each entry
// a bitmap id (0 for a spacer) and the button's command (or the spacer's size), all 16-bit
// little-endian words. A click posts WM_COMMAND to the bar's parent with the command in wParam
// and the bitmap id in lParam's high word.
namespace velmaris {

inline constexpr std::int16_t kCoteHaut = 1;
inline constexpr std::int16_t kCoteGauche = 2;
inline constexpr std::int16_t kCoteBas = 3;
inline constexpr std::int16_t kCoteDroit = 4;

inline constexpr std::uint8_t kGenreEspace = 10;
inline constexpr std::uint8_t kGenreBouton = 11;

// The class library's status of a child window that could not be made.
inline constexpr int kStatutEnfantInvalide = -4;

class TToolbar;

class TTool {
 public:
  TTool(TToolbar& barre, std::uint16_t commande, std::uint8_t genre)
      : Barre(barre), Commande(commande), Genre(genre) {}
  virtual ~TTool() = default;
  TTool(const TTool&) = delete;
  TTool& operator=(const TTool&) = delete;

  virtual int DonneLargeur() const = 0;
  virtual int DonneHauteur() const = 0;
  virtual bool ContientPoint(platform::Point) const { return false; }
  virtual void DessineOutil(platform::Hdc, platform::Hdc) {}
  virtual void AppuieSouris(platform::Point) {}
  virtual void DeplaceSouris(platform::Point) {}
  // True: the bar forgets the captured tool.
  virtual bool RelacheSouris(platform::Hwnd, platform::Point) { return true; }
  virtual bool APourCommande(std::uint16_t) const { return false; }
  virtual void FixeEtat(std::uint8_t) {}
  virtual void FixePosition(int, int) {}

  TToolbar& Barre;
  std::uint16_t Commande;
  std::uint8_t Genre;
};

class TToolSpacer : public TTool {
 public:
  TToolSpacer(TToolbar& barre, std::uint16_t taille)
      : TTool(barre, 0, kGenreEspace), Taille(taille) {}
  int DonneLargeur() const override { return Taille; }
  int DonneHauteur() const override { return Taille; }

  std::uint16_t Taille;
};

class TToolButton : public TTool {
 public:
  TToolButton(TToolbar& barre, int x, int y, std::uint16_t commande, std::uint16_t idBitmap,
              bool droiteAGauche);
  ~TToolButton() override;

  int DonneLargeur() const override { return Rectangle.right - Rectangle.left; }
  int DonneHauteur() const override { return Rectangle.bottom - Rectangle.top; }
  bool ContientPoint(platform::Point p) const override;
  void DessineOutil(platform::Hdc dc, platform::Hdc memoire) override;
  void AppuieSouris(platform::Point p) override;
  void DeplaceSouris(platform::Point p) override;
  bool RelacheSouris(platform::Hwnd parent, platform::Point p) override;
  bool APourCommande(std::uint16_t commande) const override { return commande == Commande; }
  void FixeEtat(std::uint8_t etat) override;
  void FixePosition(int x, int y) override;

  platform::Hbitmap Bitmap;
  std::uint16_t IdBitmap;
  std::uint8_t DroiteAGauche;
  std::uint8_t Suivi = 0;
  std::uint8_t Enfonce = 0;
  std::uint8_t Actif = 1;
  platform::Rect Rectangle{};
  int LargeurBitmap = 0;
  int HauteurBitmap = 0;

 private:
  bool Dedans(platform::Point p) const;
  void MontreEnfonce();
  void MontreRelache();
  void Dessine();
  void Libere();

  platform::Hdc dcFenetre_;
  platform::Hdc dcMemoire_;
};

class TToolbar : public TutorWindow {
 public:
  // InitBarreOutils: the bar of the named resource along that side of parent, with the
  // buttons of the hidden bitmap ids left out (their places kept).
  TToolbar(TutorWindow* parent, std::string_view ressource, std::int16_t cote,
           const common::EnsembleOctets& caches);
  ~TToolbar() override;

  std::unique_ptr<TTool> CreeOutil(int index, int x, int y, std::uint16_t idBitmap,
                                   std::uint16_t commandeOuTaille, bool droiteAGauche);
  void FixeEtatOutil(std::uint16_t commande, std::uint8_t etat);
  void AvancePlacement(int index, platform::Point& position, const TTool& outil);
  void ReculePlacement(int index, platform::Point& position, const TTool& outil);
  void LitDescriptionOutils();
  std::int16_t DonneCote() const { return Cote; }
  void PlaceSurCote(std::int16_t cote);
  void ChangeBoutonsCaches(const common::EnsembleOctets& caches);

  platform::Point PositionDepart() const;

  std::string NomRessource;
  std::vector<std::unique_ptr<TTool>> Outils;
  TTool* OutilCapture = nullptr;
  std::int16_t Cote;
  common::EnsembleOctets Caches;
  int Statut = 0;
  // The window attributes: the bar's size.
  int Largeur = 5;
  int Hauteur = 5;

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  void Paint();
  void Place(platform::Wparam deplace, platform::Rect& r);
  void Dimensionne();
};

// The graphic objects the bars share: made at the program's start, deleted at its end.
void CreeObjetsBarres();
void LibereObjetsBarres();

}  // namespace velmaris
