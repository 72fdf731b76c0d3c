/*
 * Drives printing through Qt behind Windows-style calls: a device context wraps a QPrinter,
 * StartDoc opens a painter on it, StartPage and EndDoc steer that painter, and the document calls
 * answer 1 or -1. The three ways of creating a context share NewPrinter for the resolution and
 * PrinterDC for the paper. The paper comes from one layout per process, which the set-up dialog
 * rewrites. A context takes its paper from that layout when it is made, so a later choice in the
 * dialog reaches only contexts created afterwards.
 */
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>

#include "platform/cp1252.h"
#include "platform/device.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/qt_window_widget.h"
#include "qt_painter_device.h"

namespace platform {

namespace {

// A printer page: the painter exists between StartDoc and EndDoc.
class PrinterDevice final : public qt::PainterDevice {
 public:
  // The base is built before printer_ is set, so it starts with no painter and empty caps;
  // UpdateCaps then fills them, and the page's measures are there before StartDoc.
  explicit PrinterDevice(std::unique_ptr<QPrinter> printer)
      : PainterDevice(nullptr, {}), printer_(std::move(printer)) {
    UpdateCaps();
  }
  // A context deleted in mid-document still ends its painter while the printer exists: members are
  // destroyed in reverse order, painter_ before printer_.
  ~PrinterDevice() override {
    if (painter_) painter_->end();
  }

  // A non-null painter_ means that a document is open, so a second start before End is refused.
  bool Start(std::string_view title) {
    if (painter_) return false;
    printer_->setDocName(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    painter_ = std::make_unique<QPainter>();
    // begin fails when, say, the output file cannot be opened. Dropping the painter brings back
    // the "no document" state, so a later start can be tried.
    if (!painter_->begin(printer_.get())) {
      painter_.reset();
      return false;
    }
    pages_ = 0;
    UpdateCaps();
    // The base gets a plain pointer and painter_ keeps the ownership; End sets the pointer back to
    // null.
    SetPainter(painter_.get());
    return true;
  }

  bool NewPage() {
    if (!painter_) return false;
    // Beginning the painter already opens the first page, so the first call only counts, taking
    // pages_ from 0 to 1. The second call finds 1 and asks the printer for a new sheet.
    if (pages_++ > 0 && !printer_->newPage()) return false;
    StateChanged();
    return true;
  }

  bool End(bool abort) {
    if (!painter_) return false;
    // The abort has to come before the painter ends, as ending it completes the job.
    if (abort) printer_->abort();
    bool ok = painter_->end();
    painter_.reset();
    SetPainter(nullptr);
    // An abort counts as done whatever the painter reports.
    return ok || abort;
  }

 private:
  void UpdateCaps() {
    caps_.technology = DT_RASPRINTER;
    caps_.width_px = printer_->width();
    caps_.height_px = printer_->height();
    caps_.width_mm = printer_->widthMM();
    caps_.height_mm = printer_->heightMM();
    caps_.dpi_x = printer_->logicalDpiX();
    caps_.dpi_y = printer_->logicalDpiY();
    caps_.bits_pixel = 24;
  }

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
};

// What the set-up dialog chose, kept for the run.
QPageLayout& ChosenLayout() {
  // A4 upright until the dialog is accepted. PrinterDC reads only the size and the orientation
  // from it, so the zero margins do not reach the printer.
  static QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  return layout;
}

// A handle that is not found and a context on another kind of device both give null, which the
// document calls turn into -1.
PrinterDevice* Printer(Hdc dc) {
  DeviceContext* c = LookupDC(dc);
  return c ? dynamic_cast<PrinterDevice*>(&c->device()) : nullptr;
}

}  // namespace

// Printouts mapped as Windows programs map them, one logical unit (a screen pixel) to three
// printer dots, keep their pens, fonts and label offsets at about their screen size on a
// printer of 300 dots per inch; at the 1200 a PDF would take, they shrank to a quarter.
constexpr int kPrinterDotsPerInch = 300;

namespace {

std::unique_ptr<QPrinter> NewPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Set before a painter begins, since the resolution cannot change during a print. At 300 dots
  // per inch a sheet 210 mm wide is about 2480 dots across, margins included.
  printer->setResolution(kPrinterDotsPerInch);
  return printer;
}

Hdc PrinterDC(std::unique_ptr<QPrinter> printer) {
  // Size and orientation must be set before the PrinterDevice is built, because its constructor
  // measures the page.
  printer->setPageSize(ChosenLayout().pageSize());
  printer->setPageOrientation(ChosenLayout().orientation());
  return CreateDeviceDC(std::make_unique<PrinterDevice>(std::move(printer)));
}

QString PrinterLabel(const QPrinterInfo& info) {
  return info.description().isEmpty() ? info.printerName() : info.description();
}

}  // namespace

Hdc CreatePrinterDC() {
  auto printer = NewPrinter();
  const char* pdf = std::getenv(kPrintToPdfVariable);
  // A variable that is set but empty counts as unset. With a file name no system printer is
  // needed; without one, a missing default printer gives an empty handle.
  if (pdf && *pdf) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    // The environment uses the system's encoding, not CP1252, hence no ToQString here.
    printer->setOutputFileName(QString::fromLocal8Bit(pdf));
  } else if (QPrinterInfo::defaultPrinter().isNull()) {
    return Hdc();
  }
  return PrinterDC(std::move(printer));
}

std::vector<std::string> PrinterNames() {
  std::vector<std::string> names;
  const QPrinterInfo first = QPrinterInfo::defaultPrinter();
  // The default printer leads the list and the loop skips it, so it is not listed twice. Without a
  // default the system's order stands.
  if (!first.isNull()) names.push_back(FromQString(first.printerName()));
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    if (first.isNull() || name != first.printerName()) names.push_back(FromQString(name));
  return names;
}

Hdc CreateNamedPrinterDC(std::string_view name) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(name));
  // A name the system does not know gives an empty handle instead of falling back to the default
  // printer.
  if (info.isNull()) return Hdc();
  auto printer = NewPrinter();
  printer->setPrinterName(info.printerName());
  return PrinterDC(std::move(printer));
}

// The path is CP1252 text, unlike the one CreatePrinterDC takes from the environment.
Hdc CreatePdfPrinterDC(std::string_view path) {
  auto printer = NewPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(ToQString(path));
  return PrinterDC(std::move(printer));
}

// Blocks until the user answers. Only OK changes the kept layout and returns true; cancelling or
// closing leaves it as it was.
bool PrinterSetupDialog(Hwnd owner) {
  // Our own dialog: Qt's page set-up refuses to work without a system printer, and a pupil
  // without one still prints to a file.
  QWidget* parent = qt::WindowWidget::FromHwnd(owner);
  // An owner without a widget gives a dialog without a parent.
  QDialog dialog(parent ? parent->window() : nullptr);
  dialog.setObjectName("printerSetup");
  dialog.setWindowTitle(QString::fromUtf8("Configuration de l'impression"));
  dialog.setWindowModality(Qt::ApplicationModal);
  auto* forme = new QFormLayout;
  // Where the next print goes, as CreatePrinterDC chooses it.
  const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
  const char* pdf = std::getenv(kPrintToPdfVariable);
  const QString sortie = pdf && *pdf      ? QString::fromUtf8("fichier PDF ") + QString::fromLocal8Bit(pdf)
                         : defaut.isNull() ? QString::fromUtf8("un fichier PDF")
                                           : PrinterLabel(defaut);
  forme->addRow(QString::fromUtf8("Imprimante :"), new QLabel(sortie));
  auto* papier = new QComboBox;
  papier->setObjectName("paper");
  for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter, QPageSize::Legal}) {
    // The size's id travels as the item's data, so the result depends neither on the label shown
    // nor on the order of the list.
    papier->addItem(QPageSize::name(id), static_cast<int>(id));
    if (id == ChosenLayout().pageSize().id()) papier->setCurrentIndex(papier->count() - 1);
  }
  forme->addRow(QString::fromUtf8("Papier :"), papier);
  auto* portrait = new QRadioButton(QString::fromUtf8("Portrait"));
  portrait->setObjectName("portrait");
  auto* paysage = new QRadioButton(QString::fromUtf8("Paysage"));
  paysage->setObjectName("landscape");
  (ChosenLayout().orientation() == QPageLayout::Landscape ? paysage : portrait)->setChecked(true);
  auto* orientation = new QHBoxLayout;
  orientation->addWidget(portrait);
  orientation->addWidget(paysage);
  forme->addRow(QString::fromUtf8("Orientation :"), orientation);
  auto* boutons = new QDialogButtonBox;
  boutons->addButton(QString::fromUtf8("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  boutons->addButton(QString::fromUtf8("Annuler"), QDialogButtonBox::RejectRole);
  QObject::connect(boutons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Installing the layout on the dialog makes it the parent of the widgets created above, which
  // are then deleted with it on return. Sharing one parent also makes the two radio buttons
  // exclude each other.
  auto* colonne = new QVBoxLayout(&dialog);
  colonne->addLayout(forme);
  colonne->addWidget(boutons);
  if (dialog.exec() != QDialog::Accepted) return false;
  ChosenLayout() = QPageLayout(QPageSize(static_cast<QPageSize::PageSizeId>(papier->currentData().toInt())),
                               paysage->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
  return true;
}

// Gives 1 on success and -1 otherwise, also when a document is already open on the context.
int StartDoc(Hdc dc, std::string_view title) {
  PrinterDevice* p = Printer(dc);
  return p && p->Start(title) ? 1 : -1;
}

int StartPage(Hdc dc) {
  PrinterDevice* p = Printer(dc);
  return p && p->NewPage() ? 1 : -1;
}

// Sends nothing to the printer: the sheet is finished by the next StartPage or by EndDoc.
int EndPage(Hdc dc) { return Printer(dc) ? 1 : -1; }

int EndDoc(Hdc dc) {
  PrinterDevice* p = Printer(dc);
  return p && p->End(false) ? 1 : -1;
}

// Like EndDoc, gives -1 when no document is open.
int AbortDoc(Hdc dc) {
  PrinterDevice* p = Printer(dc);
  return p && p->End(true) ? 1 : -1;
}

}  // namespace platform
