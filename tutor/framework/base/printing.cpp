#include "framework/base/printing.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/message_boxes.h"
#include "platform/backend.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/qt_text.h"

namespace velmaris {
namespace {

// A printout that would never end stops here.
constexpr int kPagesMaxImpression = 10000;

// The abort window: the title of what prints and a button that cancels it before its next
// page.
class FenetreAbandon {
 public:
  FenetreAbandon(QWidget* parent, std::string_view titre, TImprimante& imprimante) {
    // Without an application there is no window to show, and no one to cancel.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    fenetre_ = new QWidget(parent ? parent->window() : nullptr, Qt::Dialog);
    fenetre_->setAttribute(Qt::WA_DeleteOnClose, false);
    fenetre_->setWindowTitle(QStringLiteral("Impression"));
    auto* disposition = new QVBoxLayout(fenetre_);
    disposition->addWidget(new QLabel(platform::ToQString(titre), fenetre_));
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), fenetre_);
    disposition->addWidget(annuler);
    QObject::connect(annuler, &QPushButton::clicked, [&imprimante] { imprimante.Abandonne(); });
    fenetre_->show();
    Traite();
  }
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

platform::Hdc PiloteImprimante::CreeContexte() { return platform::CreatePrinterDC(); }
int PiloteImprimante::DebutDocument(platform::Hdc dc, std::string_view titre) {
  return platform::StartDoc(dc, titre);
}
int PiloteImprimante::DebutPage(platform::Hdc dc) { return platform::StartPage(dc); }
int PiloteImprimante::FinPage(platform::Hdc dc) { return platform::EndPage(dc); }
int PiloteImprimante::FinDocument(platform::Hdc dc) { return platform::EndDoc(dc); }
int PiloteImprimante::AbandonDocument(platform::Hdc dc) { return platform::AbortDoc(dc); }
bool PiloteImprimante::Configure(platform::Hwnd proprietaire) { return platform::PrinterSetupDialog(proprietaire); }

TImprimante::TImprimante() : TImprimante(std::make_unique<PiloteImprimante>()) {}

TImprimante::TImprimante(std::unique_ptr<PiloteImprimante> pilote) : pilote_(std::move(pilote)) {}

bool TImprimante::Configure(TutorWindow* parent) {
  if (enCours_) return false;
  return pilote_->Configure(parent ? parent->hwnd() : platform::Hwnd());
}

TImprimante::Resultat TImprimante::Imprime(TutorWindow* parent, TPrintout& impression,
                                           unsigned options) {
  if (enCours_) return Resultat::Erreur;
  const platform::Hdc dc = pilote_->CreeContexte();
  if (!dc) {
    common::AfficheBoite("Aucune imprimante n'est disponible.", "Impression");
    return Resultat::PasDImprimante;
  }
  enCours_ = true;
  abandon_ = false;
  const QPointer<TutorWindow> desactive = parent && IsWindowEnabled(parent) ? parent : nullptr;
  if (desactive) EnableWindow(desactive, false);

  Resultat resultat = Resultat::Imprime;
  {
    FenetreAbandon abandon(parent, impression.Titre, *this);
    if (pilote_->DebutDocument(dc, impression.Titre) <= 0) {
      resultat = Resultat::Erreur;
    } else {
      impression.SetPrintParams(dc, {platform::GetDeviceCaps(dc, platform::HORZRES),
                                     platform::GetDeviceCaps(dc, platform::VERTRES)});
      impression.BeginDocument(1, kPagesMaxImpression, options);
      for (int page = 1; page <= kPagesMaxImpression && impression.HasNextPage(page); ++page) {
        abandon.Traite();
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
      if (resultat == Resultat::Imprime) {
        if (pilote_->FinDocument(dc) <= 0) resultat = Resultat::Erreur;
      } else {
        pilote_->AbandonDocument(dc);
      }
    }
  }
  platform::DeleteDC(dc);
  if (desactive) EnableWindow(desactive, true);
  enCours_ = false;
  if (resultat == Resultat::Erreur)
    common::AfficheBoite(platform::Ansi<"L'impression a échoué.">(), "Impression");
  return resultat;
}

}  // namespace velmaris
