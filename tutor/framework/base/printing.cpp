/*
 * Runs a print from the choice of its destination to the end of the document. TImprimante::Imprime
 * gets a device context from its pilot, then drives the printout page by page between the pilot's
 * start and end calls, whose results decide whether the document is finished or aborted.
 * PiloteSysteme picks that context through the print dialog and, for a PDF, the file chooser, and
 * reports a cancel apart from a missing context. The abort window reaches the page loop only
 * through the printer's abandon_ flag, which the loop reads before each page.
 */
#include "framework/base/printing.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "common/files.h"
#include "common/message_boxes.h"
#include "framework/base/file_chooser.h"
#include "framework/base/icons.h"
#include "framework/base/styled_dialogs.h"
#include "platform/backend.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/window.h"

namespace velmaris {
namespace {

// A printout that would never end stops here.
constexpr int kPagesMaxImpression = 10000;
constexpr std::uint16_t kDialogueEnregistrerSous = 32521;

// The abort window: the title of what prints and a button that cancels it before its next
// page.
class FenetreAbandon {
 public:
  FenetreAbandon(QWidget* parent, std::string_view titre, TImprimante& imprimante) {
    // Without an application there is no window to show, and no one to cancel.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    fenetre_ = new QWidget(parent ? parent->window() : nullptr, Qt::Dialog);
    // Closing the window only hides it, so fenetre_ keeps pointing to it until the destructor.
    fenetre_->setAttribute(Qt::WA_DeleteOnClose, false);
    fenetre_->setWindowTitle(QStringLiteral("Impression"));
    auto* disposition = new QVBoxLayout(fenetre_);
    disposition->addWidget(new QLabel(platform::ToQString(titre), fenetre_));
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), fenetre_);
    disposition->addWidget(annuler);
    // The click only raises a flag; the page loop acts on it. The captured reference stays valid
    // because the window lives inside one call of Imprime.
    QObject::connect(annuler, &QPushButton::clicked, [&imprimante] { imprimante.Abandonne(); });
    fenetre_->show();
    // Gives the window a chance to appear before the document starts, since the print then holds
    // this thread.
    Traite();
  }
  // When the parent was destroyed first it took the window with it; the QPointer is then null and
  // the delete does nothing.
  ~FenetreAbandon() { delete fenetre_.data(); }
  FenetreAbandon(const FenetreAbandon&) = delete;
  FenetreAbandon& operator=(const FenetreAbandon&) = delete;

  // Lets the window take its clicks; the program's own messages wait for the print's end.
  void Traite() {
    if (!fenetre_ || !QCoreApplication::instance()) return;
    const platform::DispatchBlock bloque;
    QCoreApplication::processEvents();
  }

 private:
  QPointer<QWidget> fenetre_;
};

}  // namespace

// A title "Cercle 1/2" gives "Cercle 1-2.PDF"; an empty title, like a blank one, gives
// "Impression.PDF". A document without an extension keeps its whole name before the suffix.
std::string NomPdfPropose(const TPrintout& impression) {
  std::string nom = impression.Document;
  if (nom.empty()) {
    // The title names the work; a title made of blanks gives a name all the same.
    nom = impression.Titre;
    // A slash left in the title would be read as a folder separator in the proposed path.
    std::replace(nom.begin(), nom.end(), '/', '-');
    if (nom.find_first_not_of(' ') == std::string::npos) nom = "Impression";
  } else if (!DonneExtension(nom).empty()) {
    nom.resize(nom.size() - DonneExtension(nom).size());
  }
  return nom + ".PDF";
}

// Every widget belongs to the dialog on the stack, so the choice must be read before the function
// returns.
std::optional<ChoixImpression> ChoisitSortieImpression(TutorWindow* parent, std::string_view titre,
                                                       const std::vector<std::string>& imprimantes,
                                                       bool selection) {
  QDialog boite(parent ? parent->QWidget::window() : nullptr);
  boite.setObjectName("printDialog");
  boite.setWindowTitle(QStringLiteral("Imprimer"));
  boite.setWindowModality(Qt::ApplicationModal);
  auto* colonne = new QVBoxLayout(&boite);
  colonne->addWidget(new QLabel(platform::ToQString(titre), &boite));
  QRadioButton* seulementSelection = nullptr;
  if (selection) {
    colonne->addWidget(new QLabel(QStringLiteral("Imprimer :"), &boite));
    // Radio buttons under one parent exclude each other by default. The two groups keep the
    // questions apart: without them, choosing a printer would uncheck the choice of text or
    // selection.
    auto* etendue = new QButtonGroup(&boite);
    auto* tout = new QRadioButton(QStringLiteral("Tout le texte"), &boite);
    tout->setObjectName("all");
    seulementSelection = new QRadioButton(QString::fromUtf8("La sélection"), &boite);
    seulementSelection->setObjectName("selection");
    seulementSelection->setChecked(true);
    for (QRadioButton* b : {tout, seulementSelection}) {
      etendue->addButton(b);
      colonne->addWidget(b);
    }
  }
  colonne->addWidget(new QLabel(QStringLiteral("Imprimer sur :"), &boite));
  auto* groupe = new QButtonGroup(&boite);
  for (std::size_t i = 0; i < imprimantes.size(); ++i) {
    auto* choix = new QRadioButton(platform::ToQString(imprimantes[i]), &boite);
    choix->setObjectName(QStringLiteral("printer%1").arg(i));
    // The button's id is the printer's index in the list, which lets the caller find the name
    // again from the dialog's answer.
    groupe->addButton(choix, static_cast<int>(i));
    colonne->addWidget(choix);
  }
  auto* pdf = new QRadioButton(QStringLiteral("Un fichier PDF"), &boite);
  pdf->setObjectName("pdf");
  groupe->addButton(pdf, kSortiePdf);
  colonne->addWidget(pdf);
  (imprimantes.empty() ? pdf : groupe->buttons().front())->setChecked(true);
  auto* boutons = new QDialogButtonBox(&boite);
  boutons->addButton(QStringLiteral("Imprimer"), QDialogButtonBox::AcceptRole)->setDefault(true);
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
  QObject::connect(boutons, &QDialogButtonBox::accepted, &boite, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &boite, &QDialog::reject);
  colonne->addWidget(boutons);
  if (boite.exec() != QDialog::Accepted) return std::nullopt;
  // Without a selection to offer, seulementSelection is null and the answer is false.
  return ChoixImpression{groupe->checkedId(), seulementSelection && seulementSelection->isChecked()};
}

// Refusing to replace a file returns to the chooser instead of cancelling the print; only leaving
// the chooser without OK gives false. The name is both the starting proposal and the result.
bool ChoisitFichierPdf(TutorWindow* parent, std::string& nom) {
  for (;;) {
    TFileChooser choix(parent, kDialogueEnregistrerSous, nom, 0);
    choix.Legende = "Imprimer dans le fichier : ";
    if (choix.Execute() != kBoutonOk) return false;
    if (!common::FichierExiste(nom)) return true;
    if (DemandeOkAnnuler(platform::Ansi<"Ce fichier existe déjà.\r  Le remplacer ?">(), nom,
                         kBoutonAnnuler, kIconeRemplacerFichier) == kBoutonOk)
      return true;
  }
}

platform::Hdc PiloteImprimante::CreeContexte() { return platform::CreatePrinterDC(); }
// Leaves annule and the options as they came, so a null context from here is taken by Imprime as a
// missing printer, not as a cancel.
platform::Hdc PiloteImprimante::ChoisitContexte(TutorWindow*, const TPrintout&, unsigned&, bool&) {
  return CreeContexte();
}
int PiloteImprimante::DebutDocument(platform::Hdc dc, std::string_view titre) {
  return platform::StartDoc(dc, titre);
}
int PiloteImprimante::DebutPage(platform::Hdc dc) { return platform::StartPage(dc); }
int PiloteImprimante::FinPage(platform::Hdc dc) { return platform::EndPage(dc); }
int PiloteImprimante::FinDocument(platform::Hdc dc) { return platform::EndDoc(dc); }
int PiloteImprimante::AbandonDocument(platform::Hdc dc) { return platform::AbortDoc(dc); }
bool PiloteImprimante::Configure(platform::Hwnd proprietaire) { return platform::PrinterSetupDialog(proprietaire); }

std::vector<std::string> PiloteSysteme::Imprimantes() { return platform::PrinterNames(); }
platform::Hdc PiloteSysteme::CreeContexteImprimante(std::string_view nom) {
  return platform::CreateNamedPrinterDC(nom);
}
platform::Hdc PiloteSysteme::CreeContextePdf(std::string_view chemin) {
  return platform::CreatePdfPrinterDC(chemin);
}

platform::Hdc PiloteSysteme::CreeContexte() {
  // The base class is named explicitly: an unqualified call would be virtual and come back here
  // without end.
  if (const platform::Hdc dc = PiloteImprimante::CreeContexte()) return dc;
  const std::vector<std::string> imprimantes = Imprimantes();
  return imprimantes.empty() ? CreeContextePdf({}) : CreeContexteImprimante(imprimantes.front());
}

// Tries the environment variable first, then the dialog, then the file chooser. DerniereSortie
// changes only once a destination is settled, so a cancel leaves the previous one in place.
platform::Hdc PiloteSysteme::ChoisitContexte(TutorWindow* parent, const TPrintout& impression,
                                             unsigned& options, bool& annule) {
  const char* pdf = std::getenv(platform::kPrintToPdfVariable);
  // A variable set to nothing counts as unset.
  if (pdf && *pdf) {
    DerniereSortie = pdf;
    // The qualified call skips this class's own fallback to a listed printer or a measuring
    // context.
    return PiloteImprimante::CreeContexte();
  }
  const std::vector<std::string> imprimantes = Imprimantes();
  // The defaults, a PDF of the whole printout, stand when there is neither a printer nor a
  // selection; the user then goes straight to the file chooser.
  ChoixImpression choix;
  if (!imprimantes.empty() || impression.AUneSelection()) {
    const std::optional<ChoixImpression> c =
        ChoisitSortieImpression(parent, impression.Titre, imprimantes, impression.AUneSelection());
    if (!c) {
      annule = true;
      return {};
    }
    choix = *c;
  }
  // Adds the bit to the caller's options without dropping them: 1 becomes 9.
  if (choix.selection) options |= kOptionSelection;
  // With two printers, 0 and 1 name a printer; any other value, negative ones included, goes on to
  // the PDF. The sign is tested before the cast, which would turn a negative number into a huge
  // index.
  if (choix.sortie >= 0 && static_cast<std::size_t>(choix.sortie) < imprimantes.size()) {
    DerniereSortie = imprimantes[static_cast<std::size_t>(choix.sortie)];
    return CreeContexteImprimante(DerniereSortie);
  }
  std::string nom = NomPdfPropose(impression);
  if (!ChoisitFichierPdf(parent, nom)) {
    annule = true;
    return {};
  }
  DerniereSortie = nom;
  return CreeContextePdf(nom);
}

TImprimante::TImprimante() : TImprimante(std::make_unique<PiloteSysteme>()) {}

TImprimante::TImprimante(std::unique_ptr<PiloteImprimante> pilote) : pilote_(std::move(pilote)) {}

bool TImprimante::Configure(TutorWindow* parent) {
  // A refusal during a print looks the same to the caller as a cancelled dialog.
  if (enCours_) return false;
  return pilote_->Configure(parent ? parent->hwnd() : platform::Hwnd());
}

TImprimante::Resultat TImprimante::Imprime(TutorWindow* parent, TPrintout& impression,
                                           unsigned options) {
  // The abort window's event processing lets code run during a print; a second call made then is
  // turned away with no message box.
  if (enCours_) return Resultat::Erreur;
  bool annule = false;
  const platform::Hdc dc = pilote_->ChoisitContexte(parent, impression, options, annule);
  // Must come before the test of dc: a cancel also brings a null context, and it is not to be
  // reported as a missing printer.
  if (annule) return Resultat::Abandonne;
  if (!dc) {
    common::AfficheBoite("Aucune imprimante n'est disponible.", "Impression");
    return Resultat::PasDImprimante;
  }
  enCours_ = true;
  // Forgets an Abandonne called before this print began.
  abandon_ = false;
  // A parent that was already disabled is left out, so the end of the print does not enable it
  // against whoever disabled it. The QPointer covers a parent destroyed meanwhile.
  const QPointer<TutorWindow> desactive = parent && IsWindowEnabled(parent) ? parent : nullptr;
  if (desactive) EnableWindow(desactive, false);

  Resultat resultat = Resultat::Imprime;
  {
    // The enclosing block removes this window before the parent is enabled again and before any
    // error box.
    FenetreAbandon abandon(parent, impression.Titre, *this);
    // When the document does not start, neither FinDocument nor AbandonDocument is called for it.
    if (pilote_->DebutDocument(dc, impression.Titre) <= 0) {
      resultat = Resultat::Erreur;
    } else {
      // Comes before the page questions below, because a printout may need the page size to count
      // its pages.
      impression.SetPrintParams(dc, {platform::GetDeviceCaps(dc, platform::HORZRES),
                                     platform::GetDeviceCaps(dc, platform::VERTRES)});
      // The pages as the print dialog gives them: the selection's, or the document's.
      int premiere = 1, derniere = kPagesMaxImpression, pages = 0;
      if (options & kOptionSelection) {
        impression.GetSelection(premiere, derniere);
      } else if (impression.GetDialogInfo(pages) && pages > 0) {
        derniere = pages;
      }
      // Bounds what the printout answered: a selection of pages 0 to 3 prints 1 to 3. A last page
      // below the first prints none, yet the document is still ended normally.
      premiere = std::max(1, premiere);
      derniere = std::min(derniere, kPagesMaxImpression);
      impression.BeginDocument(premiere, derniere, options);
      // HasNextPage can stop the print before the last page: for 3 to 5, a refusal of 5 prints 3
      // and 4.
      for (int page = premiere; page <= derniere && impression.HasNextPage(page); ++page) {
        abandon.Traite();
        // Tested before the page is opened, so a cancel never leaves a page half drawn.
        if (abandon_) {
          resultat = Resultat::Abandonne;
          break;
        }
        if (pilote_->DebutPage(dc) <= 0) {
          resultat = Resultat::Erreur;
          break;
        }
        impression.PrintPage(page);
        if (pilote_->FinPage(dc) <= 0) {
          resultat = Resultat::Erreur;
          break;
        }
      }
      // A cancel or a failed page aborts the started document; only a complete run ends it.
      if (resultat == Resultat::Imprime) {
        if (pilote_->FinDocument(dc) <= 0) resultat = Resultat::Erreur;
      } else {
        pilote_->AbandonDocument(dc);
      }
    }
  }
  // Reached on success, cancel and failure alike, so the context is released once whatever the
  // result.
  platform::DeleteDC(dc);
  if (desactive) EnableWindow(desactive, true);
  // Cleared before the error box, so the printer is already free while the box is open.
  enCours_ = false;
  if (resultat == Resultat::Erreur)
    common::AfficheBoite(platform::Ansi<"L'impression a échoué.">(), "Impression");
  return resultat;
}

}  // namespace velmaris
