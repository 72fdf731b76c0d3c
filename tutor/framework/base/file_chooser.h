#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The program's dialog to choose a file to open or to save: a name field, the current
// directory, its files that match the wanted extension, its sub-directories and, in place of
// the drives, the root and the home folder. Names are Windows-1252 texts; '/' separates
// folders. Masks match letters in either case; paths keep theirs.
namespace velmaris {

// The part after the last '/', else the whole path.
std::string DonneNomFichier(std::string_view chemin);
// From the last dot of the name part on; empty when the name part has no dot.
std::string DonneExtension(std::string_view chemin);
bool ContientJokers(std::string_view chemin);
// True when the path is empty or names a directory that becomes the current one.
bool EntreDansRepertoire(std::string_view chemin);
// Wildcards as the system's: '*' any run of characters, '?' any one; letters match in either
// case; "*.*" (and any mask ending in ".*") also takes names without a dot.
bool CorrespondAuMasque(std::string_view nom, std::string_view masque);

class TFileChooser : public QDialog {
 public:
  // ressource: 32520 "Charger" or 32521 "Enregistrer sous" (its file names in light grey).
  // chemin: the proposed name or mask, and on OK the chosen full path.
  TFileChooser(QWidget* parent, std::uint16_t ressource, std::string& chemin, std::uint16_t aide);

  // Runs the dialog modally: kBoutonOk or kBoutonAnnuler.
  int Execute();

  std::string Legende;  // when set, replaces the dialog's caption

  // The dialog's state.
  bool Pret = false;        // a reachable directory was found at set-up
  std::string NomChemin;    // the text being worked on
  std::string Extension;    // the default extension, with its dot, or empty
  std::string SpecFichier;  // the name part kept while the user moves between directories
  std::string Repertoire;   // the directory shown, in full

  // The controls, by their ids: 100 name, 101 path, 102 files, 103 directories, 104 drives,
  // 1 OK, 2 cancel, 9 help.
  QLineEdit* Nom;
  QLabel* Chemin;
  QListWidget* Fichiers;
  QListWidget* Repertoires;
  QComboBox* Lecteurs;
  QPushButton* BoutonOk;
  QPushButton* BoutonAnnuler;
  QPushButton* BoutonAide;

  // The lists for NomChemin; false, with nothing changed, when its directory cannot be
  // entered or read.
  bool RemplitListes();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  // OK: closes only on a name that is no directory and holds no wildcard.
  void accept() override;

 private:
  void SetupWindow();
  void ChoisitLecteur(int index);
  void ReprendLecteur();
  void RefuseNom();

  std::uint16_t ressource_;
  std::string& chemin_;
  std::uint16_t aide_;
  bool monte_ = false;
};

}  // namespace velmaris
