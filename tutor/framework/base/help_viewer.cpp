/*
 * Turns numeric help contexts into HTML pages kept in the Qt resources and shows them in one
 * browser window. A request enters through WinHelp, which filters the file and command, creates
 * the window if none is open, and passes a page name to Montre. The context table is read once, at
 * the first lookup. The window is shared through a guarded pointer, so a window the user has
 * closed is simply created again at the next request.
 */
#include "framework/base/help_viewer.h"

#include <QFile>
#include <QTextStream>
#include <QUrl>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

#include "framework/base/icons.h"
#include "platform/desktop.h"

namespace velmaris {
namespace {

struct Plage {
  std::uint32_t premier;
  std::uint32_t dernier;
  std::string page;
};

// contexts.txt: "<context>" or "<first>-<last>", a tab, the page's name; '#' starts a comment.
const std::vector<Plage>& Plages() {
  // Filled by the first call and kept for the rest of the run. If the resource cannot be opened
  // the table stays empty, and every context then leads to "index".
  static const std::vector<Plage> plages = [] {
    std::vector<Plage> p;
    QFile f(QStringLiteral(":/velmaris/help/contexts.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return p;
    QTextStream flux(&f);
    while (!flux.atEnd()) {
      const QString ligne = flux.readLine().trimmed();
      if (ligne.isEmpty() || ligne.startsWith('#')) continue;
      const QStringList champs = ligne.split('\t', Qt::SkipEmptyParts);
      if (champs.size() != 2) continue;
      const QStringList bornes = champs[0].split('-');
      // ok2 starts true because a single context has no second bound to parse: "105" gives 105 to
      // 105, "100-120" gives 100 to 120. A bound that is no number drops the line.
      bool ok1 = false, ok2 = true;
      const std::uint32_t premier = bornes[0].toUInt(&ok1);
      const std::uint32_t dernier = bornes.size() > 1 ? bornes[1].toUInt(&ok2) : premier;
      if (ok1 && ok2) p.push_back({premier, dernier, champs[1].toStdString()});
    }
    return p;
  }();
  return plages;
}

// Qt clears a QPointer when its widget is destroyed, so after WA_DeleteOnClose has done its work
// this reads as null, not as a stale address.
QPointer<THelpViewer>& Fenetre() {
  static QPointer<THelpViewer> fenetre;
  return fenetre;
}

QUrl Adresse(const std::string& page) {
  return QUrl(QStringLiteral("qrc:/velmaris/help/%1.html").arg(QString::fromStdString(page)));
}

}  // namespace

std::string PageDeContexte(std::uint32_t contexte) {
  // The narrowest range that holds the context wins: a context of its own over a range.
  const Plage* choisie = nullptr;
  // With ranges 100-199 and 150-150, context 150 compares widths 99 and 0 and takes the second. On
  // equal widths the earlier line stays.
  for (const Plage& p : Plages())
    if (contexte >= p.premier && contexte <= p.dernier &&
        (!choisie || p.dernier - p.premier < choisie->dernier - choisie->premier))
      choisie = &p;
  return choisie ? choisie->page : "index";
}

THelpViewer* VisionneuseAide() { return Fenetre().data(); }

THelpViewer::THelpViewer() {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Aide de Velmaris"));
  setWindowIcon(IconeQt(kIconeProgramme));
  setOpenLinks(true);
  setOpenExternalLinks(false);
  resize(560, 460);
  // Links followed inside the pages also update page_: "index.html" less its 5 last characters
  // gives "index".
  connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    page_ = url.fileName().chopped(5).toStdString();
  });
}

void THelpViewer::Montre(const std::string& page) {
  setSource(Adresse(page));
  page_ = page;
}

bool WinHelp(platform::Hwnd, std::string_view fichier, unsigned commande, std::uint32_t donnee) {
  if (fichier != kFichierAide) return false;
  // Deleting a null pointer does nothing, so quitting succeeds with no window open too.
  if (commande == HELP_QUIT) {
    delete Fenetre().data();
    return true;
  }
  if (commande != HELP_CONTEXT && commande != HELP_INDEX) return false;
  // Centred only on creation; later requests leave the window where the user put it.
  if (!Fenetre()) {
    Fenetre() = new THelpViewer();
    Fenetre()->move((platform::GetSystemMetrics(platform::SM_CXSCREEN) - Fenetre()->width()) / 2,
                    (platform::GetSystemMetrics(platform::SM_CYSCREEN) - Fenetre()->height()) / 2);
  }
  THelpViewer* f = Fenetre();
  f->Montre(commande == HELP_CONTEXT ? PageDeContexte(donnee) : std::string("index"));
  f->show();
  f->raise();
  f->activateWindow();
  return true;
}

}  // namespace velmaris
