#pragma once

// What the tests of printing share: the text of a PDF file as pdftotext reads it, and the
// current folder kept across the file chooser (which enters the folders it shows).

#include <QDir>
#include <QProcess>
#include <QString>

namespace tutor_test {

// Whether pdftotext (poppler-utils, which tools/install-deps.sh installs) can be run.
inline bool PdftotextPresent() {
  return QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) >= 0;
}

// The file's text in reading order; empty when it cannot be read.
inline QString TexteDuPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  if (!p.waitForFinished(120000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct GardeDossierCourant {
  QString avant = QDir::currentPath();
  ~GardeDossierCourant() { QDir::setCurrent(avant); }
};

}  // namespace tutor_test
