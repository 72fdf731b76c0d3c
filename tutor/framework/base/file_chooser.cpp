/*
 * A file dialog for loading and saving that browses by changing the process's current directory.
 * What the user types or picks becomes NomChemin, and RemplitListes turns it into a directory, a
 * mask and the contents of the lists. The double clicks, the drive box and accept all go through
 * that method and keep the dialog usable when it fails. Names are held in Windows-1252 and
 * converted at the borders with Qt and the file system. The chosen path reaches chemin_ only when
 * accept takes the name as a file.
 */
#include "framework/base/file_chooser.h"

#include <unistd.h>

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "common/colours.h"
#include "common/files.h"
#include "common/message_boxes.h"
#include "common/text_editing.h"
#include "framework/base/dialog_units.h"
#include "framework/base/program_strings.h"
#include "framework/base/styled_dialogs.h"
#include "framework/base/tutor_window.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace velmaris {
namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t kDialogueEnregistrerSous = 32521;
constexpr unsigned kCommandeAide = 272;
constexpr int kCouleurNomsGrises = 6;
constexpr std::string_view kParent = "[..]";

QString VersQt(std::string_view texte) {
  return QString::fromStdString(platform::Cp1252ToUtf8(texte));
}
std::string DepuisQt(const QString& texte) {
  return platform::Utf8ToCp1252(texte.toUtf8().toStdString());
}

// Folds A to Z only, so accented letters must match exactly.
char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool MemeLettres(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Minuscule(x) == Minuscule(y);
         });
}

bool AvantSansCasse(const std::string& a, const std::string& b) {
  const auto ordre =
      std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                   [](char x, char y) { return Minuscule(x) < Minuscule(y); });
  // Names equal but for case fall back to the exact comparison, so "A" comes before "a" and the
  // sorted order is fixed.
  return ordre || (MemeLettres(a, b) && a < b);
}

// Matches the whole name, ignoring ASCII case. A star tries each remaining tail, the empty one
// included: for "a.txt" and "*.t?t" the tail "a.txt" fails on the dot, then ".txt" matches with
// "?" taking the "x".
bool Correspond(std::string_view nom, std::string_view masque) {
  if (masque.empty()) return nom.empty();
  if (masque.front() == '*') {
    for (std::size_t k = 0; k <= nom.size(); ++k)
      if (Correspond(nom.substr(k), masque.substr(1))) return true;
    return false;
  }
  if (nom.empty()) return false;
  if (masque.front() != '?' && Minuscule(masque.front()) != Minuscule(nom.front())) return false;
  return Correspond(nom.substr(1), masque.substr(1));
}

// Keeps the final slash: "/tmp/a.txt" gives "/tmp/". A bare name gives an empty string, which
// EntreDansRepertoire takes as staying where it is.
std::string Dossier(std::string_view chemin) {
  const std::size_t barre = chemin.rfind('/');
  return barre == std::string_view::npos ? std::string() : std::string(chemin.substr(0, barre + 1));
}

// Returns an empty string on failure, which RemplitListes treats as an unreadable directory.
std::string RepertoireCourant() {
  std::error_code erreur;
  const fs::path courant = fs::current_path(erreur);
  return erreur ? std::string() : platform::Utf8ToCp1252(courant.string());
}

// The name as the system spells it, when it has one that Windows-1252 can show.
std::optional<std::string> NomAffichable(const fs::path& chemin) {
  const std::string utf8 = chemin.filename().string();
  std::string nom = platform::Utf8ToCp1252(utf8);
  // Names starting with a dot are left out, and so are names that do not survive the conversion
  // both ways, since the listed text could not lead back to the file.
  if (nom.empty() || nom.front() == '.' || platform::Cp1252ToUtf8(nom) != utf8) return std::nullopt;
  return nom;
}

// The drives' stand-ins: the root, then the home folder.
struct Lecteur {
  QString legende;
  std::string dossier;
};
// The order matters: the combo box is filled from this list, and ChoisitLecteur uses the box's
// index to look up a freshly built one.
std::vector<Lecteur> LecteursDuSysteme() {
  std::vector<Lecteur> lecteurs{{QStringLiteral("[-/-] racine"), "/"}};
  // HOME counts only as an absolute path; otherwise the root is the sole entry.
  if (const char* maison = std::getenv("HOME"); maison && *maison == '/')
    lecteurs.push_back({QStringLiteral("[-~-] personnel"), platform::Utf8ToCp1252(maison)});
  return lecteurs;
}

// The character after the prefix must be a slash, so "/home/ab" is not under "/home/a". The root
// matches only itself here, which is why ReprendLecteur takes it as the default instead of testing
// it.
bool Sous(std::string_view chemin, std::string_view dossier) {
  if (dossier.size() > 1 && dossier.back() == '/') dossier.remove_suffix(1);
  return chemin == dossier ||
         (chemin.size() > dossier.size() && chemin.substr(0, dossier.size()) == dossier &&
          chemin[dossier.size()] == '/');
}

}  // namespace

std::string DonneNomFichier(std::string_view chemin) {
  const std::size_t barre = chemin.rfind('/');
  return std::string(barre == std::string_view::npos ? chemin : chemin.substr(barre + 1));
}

// The dot is part of the result: "a.tar.gz" gives ".gz". Working on the bare name keeps a dot in a
// folder name from counting.
std::string DonneExtension(std::string_view chemin) {
  const std::string nom = DonneNomFichier(chemin);
  const std::size_t point = nom.rfind('.');
  return point == std::string::npos ? std::string() : nom.substr(point);
}

bool ContientJokers(std::string_view chemin) {
  return chemin.find_first_of("*?") != std::string_view::npos;
}

// Changes the current directory of the whole process, so relative paths elsewhere are affected
// too.
bool EntreDansRepertoire(std::string_view chemin) {
  if (chemin.empty()) return true;
  std::string dossier(chemin);
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  return ::chdir(platform::Cp1252ToUtf8(dossier).c_str()) == 0;
}

bool CorrespondAuMasque(std::string_view nom, std::string_view masque) {
  if (Correspond(nom, masque)) return true;
  // A mask ending in ".*" also accepts names without a dot: "README" fails "*.*" but matches the
  // "*" left after removing the last two characters.
  return masque.size() >= 2 && masque.substr(masque.size() - 2) == ".*" &&
         nom.find('.') == std::string_view::npos &&
         Correspond(nom, masque.substr(0, masque.size() - 2));
}

TFileChooser::TFileChooser(QWidget* parent, std::uint16_t ressource, std::string& chemin,
                           std::uint16_t aide)
    : QDialog(parent), ressource_(ressource), chemin_(chemin), aide_(aide) {
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(11);
  setFont(police);
  // The positions below are in dialog units of this font, so they scale with its measured size.
  const Unites du(police);
  setFixedSize(du.X(151), du.Y(170));
  if (parent) {
    const platform::Point origine = OrigineClient(parent);
    move(origine.x + du.X(10), origine.y + du.Y(29));
  }

  auto place = [](auto* controle, QRect rect) {
    controle->setGeometry(rect);
    return controle;
  };
  auto etiquette = [&](const char* texte, QRect rect) {
    place(new QLabel(QString::fromUtf8(texte), this), rect);
  };
  etiquette("Nom :", du.Rect(6, 7, 36, 10));
  Nom = place(new QLineEdit(this), du.Rect(44, 5, 96, 12));
  Nom->setMaxLength(static_cast<int>(common::kLongueurTexte));
  etiquette("Chemin :", du.Rect(6, 20, 36, 10));
  Chemin = place(new QLabel(this), du.Rect(44, 20, 95, 10));
  etiquette("Fichiers", du.Rect(6, 42, 64, 10));
  Fichiers = place(new QListWidget(this), du.Rect(6, 53, 64, 82));
  etiquette("Répertoires", du.Rect(83, 42, 64, 10));
  Repertoires = place(new QListWidget(this), du.Rect(83, 53, 64, 49));
  etiquette("Lecteurs", du.Rect(83, 110, 64, 10));
  Lecteurs = place(new QComboBox(this), du.Rect(83, 121, 64, 12));
  place(new QFrame(this), QRect(du.X(6), du.Y(143), du.X(139), 2))->setFrameShape(QFrame::HLine);
  BoutonOk = place(new QPushButton(QStringLiteral("&Ok"), this), du.Rect(6, 150, 40, 14));
  BoutonOk->setDefault(true);
  BoutonAnnuler =
      place(new QPushButton(QStringLiteral("&Annuler"), this), du.Rect(56, 150, 40, 14));
  BoutonAide = place(new QPushButton(QStringLiteral("A&ide"), this), du.Rect(106, 150, 40, 14));
  for (const Lecteur& l : LecteursDuSysteme()) Lecteurs->addItem(l.legende);

  connect(Nom, &QLineEdit::textChanged, this,
          [this](const QString& texte) { BoutonOk->setEnabled(!texte.isEmpty()); });
  // Only the bare name is taken, because the listed directory is already the current one.
  auto prendFichier = [this](const QListWidgetItem* item) {
    NomChemin = DepuisQt(item->text());
    Nom->setText(VersQt(NomChemin));
  };
  connect(Fichiers, &QListWidget::itemSelectionChanged, this, [this, prendFichier] {
    const auto choisis = Fichiers->selectedItems();
    // The selection is also emptied when the list loses focus; the name field must then keep its
    // text.
    if (!choisis.isEmpty()) prendFichier(choisis.front());
  });
  connect(Fichiers, &QListWidget::itemDoubleClicked, this,
          [this, prendFichier](QListWidgetItem* item) {
            prendFichier(item);
            accept();
          });
  // "[name]" stands for "name/", "[..]" for "../".
  auto dossierChoisi = [](const QListWidgetItem* item) {
    const std::string texte = DepuisQt(item->text());
    // For "[docs]", 6 characters long, this takes 4 from position 1 and gives "docs/".
    return texte.substr(1, texte.size() - 2) + "/";
  };
  // A single click only proposes the folder in the name field, with the current filter appended; a
  // double click enters it.
  connect(Repertoires, &QListWidget::itemSelectionChanged, this, [this, dossierChoisi] {
    const auto choisis = Repertoires->selectedItems();
    if (!choisis.isEmpty()) Nom->setText(VersQt(dossierChoisi(choisis.front()) + SpecFichier));
  });
  connect(Repertoires, &QListWidget::itemDoubleClicked, this,
          [this, dossierChoisi](QListWidgetItem* item) {
            // The new path is built before RemplitListes, which clears the list and deletes item,
            // so item must not be used after that call.
            const std::string avant = NomChemin;
            NomChemin = dossierChoisi(item) + SpecFichier;
            if (RemplitListes()) return;
            NomChemin = avant;
            platform::MessageBeep(0);
          });
  // The activated signal comes from the user's choice only, so setCurrentIndex in ReprendLecteur
  // does not call ChoisitLecteur again.
  connect(Lecteurs, &QComboBox::activated, this, &TFileChooser::ChoisitLecteur);
  connect(BoutonOk, &QPushButton::clicked, this, &TFileChooser::accept);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &TFileChooser::reject);
  connect(BoutonAide, &QPushButton::clicked, this, [this] {
    if (TutorWindow* principale = FenetrePrincipale())
      platform::SendMessage(principale->hwnd(), platform::WM_COMMAND, kCommandeAide,
                            platform::MakeLong(0, aide_));
  });
  Fichiers->installEventFilter(this);
  Repertoires->installEventFilter(this);
}

int TFileChooser::Execute() {
  // Filled before showing; showEvent covers a dialog opened by another route, and monte_ makes the
  // second call do nothing.
  SetupWindow();
  setWindowModality(Qt::ApplicationModal);
  return exec() == QDialog::Accepted ? kBoutonOk : kBoutonAnnuler;
}

void TFileChooser::showEvent(QShowEvent* e) {
  SetupWindow();
  QDialog::showEvent(e);
}

// Clears a list's selection when focus leaves it, so that picking the same entry again counts as a
// change and refills the name field.
bool TFileChooser::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::FocusOut && (objet == Fichiers || objet == Repertoires))
    static_cast<QListWidget*>(objet)->clearSelection();
  return QDialog::eventFilter(objet, e);
}

void TFileChooser::SetupWindow() {
  if (monte_) return;
  monte_ = true;
  setWindowTitle(!Legende.empty()                         ? VersQt(Legende)
                 : ressource_ == kDialogueEnregistrerSous ? QStringLiteral("Enregistrer sous")
                                                          : QStringLiteral("Charger"));
  NomChemin = chemin_.substr(0, common::kLongueurTexte);
  // The extension is kept for accept to add to a name typed without one. From "*.txt" it is
  // ".txt"; from "*.*" it would hold a wildcard and is dropped.
  Extension = DonneExtension(NomChemin);
  if (ContientJokers(Extension)) Extension.clear();

  Pret = EntreDansRepertoire(Dossier(NomChemin));
  if (!Pret) {
    // The home folder first, as the first fixed drive would be.
    std::vector<Lecteur> lecteurs = LecteursDuSysteme();
    std::reverse(lecteurs.begin(), lecteurs.end());
    Pret = std::any_of(lecteurs.begin(), lecteurs.end(),
                       [](const Lecteur& l) { return EntreDansRepertoire(l.dossier); });
    if (!Pret)
      common::AfficheBoiteRessources(texte::kAucunLecteurPret, texte::kTitreErreur,
                                     platform::MB_ICONEXCLAMATION);
    // The folder could not be entered, so only the name is kept and is read against the directory
    // now current.
    NomChemin = DonneNomFichier(NomChemin);
  }
  if (!Pret) {
    // With no directory to enter, the lists stay empty and just the name is shown.
    Nom->setText(VersQt(NomChemin));
  } else if (!RemplitListes()) {
    // This mask names no folder, so the second attempt lists whatever directory is current.
    NomChemin = "*" + Extension;
    RemplitListes();
  }
  BoutonOk->setEnabled(!Nom->text().isEmpty());
  Nom->setFocus();
}

bool TFileChooser::RemplitListes() {
  const std::string dossier = Dossier(NomChemin);
  const std::string masque = "*" + DonneExtension(NomChemin);
  const std::string avant = RepertoireCourant();
  if (!EntreDansRepertoire(dossier)) return false;

  std::vector<std::string> fichiers, dossiers;
  std::error_code erreur;
  for (fs::directory_iterator it(".", erreur), fin; !erreur && it != fin; it.increment(erreur)) {
    const std::optional<std::string> nom = NomAffichable(it->path());
    if (!nom) continue;
    // A separate error code keeps one entry whose type cannot be read from ending the listing; it
    // is then treated as a file. Folders are listed whatever the mask.
    std::error_code genre;
    if (it->is_directory(genre))
      dossiers.push_back(*nom);
    else if (CorrespondAuMasque(*nom, masque))
      fichiers.push_back(*nom);
  }
  const std::string courant = RepertoireCourant();
  if (erreur || courant.empty()) {
    // The move has already happened, so it is undone before reporting failure; accept relies on
    // this.
    EntreDansRepertoire(avant);
    return false;
  }
  std::sort(fichiers.begin(), fichiers.end(), AvantSansCasse);
  std::sort(dossiers.begin(), dossiers.end(), AvantSansCasse);

  Repertoire = courant;
  Chemin->setText(VersQt(Repertoire));
  Fichiers->clear();
  const QColor grise = [] {
    const platform::ColorRef c = common::CouleurRVB(kCouleurNomsGrises);
    return QColor(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c));
  }();
  for (const std::string& f : fichiers) {
    auto* item = new QListWidgetItem(VersQt(f), Fichiers);
    // The colour is the only difference when saving: the names can still be selected.
    if (ressource_ == kDialogueEnregistrerSous) item->setForeground(grise);
  }
  Repertoires->clear();
  if (Repertoire != "/") Repertoires->addItem(VersQt(kParent));
  for (const std::string& d : dossiers) Repertoires->addItem(VersQt("[" + d + "]"));
  // Reads Repertoire, so it must come after that field is set.
  ReprendLecteur();

  SpecFichier = DonneNomFichier(NomChemin);
  NomChemin = SpecFichier;
  Nom->setText(VersQt(NomChemin));
  Nom->selectAll();
  return true;
}

void TFileChooser::ReprendLecteur() {
  const std::vector<Lecteur> lecteurs = LecteursDuSysteme();
  int choisi = 0;
  for (std::size_t k = 1; k < lecteurs.size(); ++k) {
    std::error_code erreur;
    // The current directory comes back with symbolic links resolved while HOME may be a link, so
    // both spellings are compared.
    const std::string reel = platform::Utf8ToCp1252(
        fs::weakly_canonical(platform::Cp1252ToUtf8(lecteurs[k].dossier), erreur).string());
    if (Sous(Repertoire, lecteurs[k].dossier) || (!erreur && Sous(Repertoire, reel)))
      choisi = static_cast<int>(k);
  }
  Lecteurs->setCurrentIndex(choisi);
}

void TFileChooser::ChoisitLecteur(int index) {
  const std::vector<Lecteur> lecteurs = LecteursDuSysteme();
  if (index < 0 || static_cast<std::size_t>(index) >= lecteurs.size()) return;
  std::string dossier = lecteurs[static_cast<std::size_t>(index)].dossier;
  // Without the slash, Dossier would take the last folder for a file name.
  if (dossier.back() != '/') dossier += '/';
  const std::string avant = NomChemin;
  if (EntreDansRepertoire(dossier)) {
    NomChemin = dossier + SpecFichier;
    if (RemplitListes()) return;
    NomChemin = avant;
  }
  // The directory may have been entered but not listed, so return to the one still on display
  // before the box appears.
  EntreDansRepertoire(Repertoire);
  common::AfficheBoiteRessources(texte::kLecteurNonPret, texte::kTitreErreur,
                                 platform::MB_ICONEXCLAMATION);
  ReprendLecteur();
}

void TFileChooser::RefuseNom() {
  Nom->setFocus();
  Nom->selectAll();
}

// Ok and a double click on a file both arrive here. The dialog closes only when the text names
// neither a folder nor a mask; otherwise the lists are refilled and it stays open.
void TFileChooser::accept() {
  const std::string tape = DepuisQt(Nom->text());
  if (tape.empty()) return;
  const std::string base = tape.front() == '/' ? std::string() : RepertoireCourant() + "/";
  // Resolves "." and ".." by text alone: "../a.txt" typed in "/home/x" becomes "/home/a.txt".
  std::string complet = platform::Utf8ToCp1252(
      fs::path(platform::Cp1252ToUtf8(base + tape)).lexically_normal().string());
  if (!EntreDansRepertoire(Dossier(complet))) {
    common::AfficheBoiteRessources(texte::kLecteurNonPret, texte::kTitreErreur,
                                   platform::MB_ICONEXCLAMATION);
    RefuseNom();
    return;
  }
  const bool finBarre = complet.back() == '/';
  if (!finBarre && !ContientJokers(complet) && !Repertoires->hasFocus() && !Lecteurs->hasFocus()) {
    // The name is tried as a folder first. If that fails, RemplitListes leaves the current
    // directory at the folder entered above, which the search through "." below depends on.
    NomChemin = complet + "/" + SpecFichier;
    if (RemplitListes()) return;
    NomChemin = complet;
    if (DonneExtension(complet).empty() && !Extension.empty()) {
      NomChemin = complet + Extension;
      // A file of that name whose extension differs only in case is the one meant.
      const std::string nom = DonneNomFichier(NomChemin);
      std::error_code erreur;
      if (!common::FichierExiste(NomChemin))
        for (fs::directory_iterator it(".", erreur), fin; !erreur && it != fin;
             it.increment(erreur)) {
          const std::optional<std::string> autre = NomAffichable(it->path());
          // For "fig.txt" and the extension ".txt", the first 3 characters must match exactly and
          // the last 4 may differ in case, so "fig.TXT" is accepted.
          if (autre && autre->size() == nom.size() &&
              autre->compare(0, nom.size() - Extension.size(), nom, 0,
                             nom.size() - Extension.size()) == 0 &&
              MemeLettres(autre->substr(nom.size() - Extension.size()), Extension)) {
            NomChemin = Dossier(complet) + *autre;
            break;
          }
        }
    }
    chemin_ = NomChemin;
    QDialog::accept();
    return;
  }
  // A final slash means a folder, listed with the present filter; otherwise the typed text itself
  // supplies the new filter.
  NomChemin = finBarre ? complet + SpecFichier : complet;
  if (!RemplitListes()) {
    platform::MessageBeep(0);
    RefuseNom();
  }
}

}  // namespace velmaris
