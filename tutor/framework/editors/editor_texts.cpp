/*
 * Builds the strings that the text editors display, from resource texts and the names passed in.
 * The functions keep no state and can be called in any order; DonneListePhrases passes what it
 * loads through the two cleaning functions.
 */
#include "framework/editors/editor_texts.h"

#include "common/resource_texts.h"

namespace velmaris {

namespace {

constexpr unsigned kSansNom = 6189;
constexpr unsigned kEnregistrer = 6190;
constexpr unsigned kTexteAChange = 6191;

struct Plage {
  unsigned commande, premier, dernier;
};
// Both ends are included: command 404 gives 2189 - 2000 + 1 = 190 lines.
constexpr Plage kPlages[] = {{404, 2000, 2189}, {405, 2190, 2294}, {406, 2307, 2364}};

}  // namespace

std::string NettoieModele(std::string_view modele) {
  std::string texte;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] != '#') {
      texte.push_back(modele[i]);
      continue;
    }
    texte.push_back('?');
    while (i + 1 < modele.size() && modele[i + 1] >= '0' && modele[i + 1] <= '9') ++i;
  }
  return texte;
}

std::string OteEsperluette(std::string_view texte) {
  std::string s(texte);
  if (const std::size_t p = s.find('&'); p != std::string::npos) s.erase(p, 1);
  return s;
}

ListePhrases DonneListePhrases(unsigned commande) {
  ListePhrases liste;
  for (const Plage& plage : kPlages) {
    if (plage.commande != commande) continue;
    // The cut comes before the access mark is removed, so a long caption with a mark in its first
    // 63 characters ends up with 62.
    liste.legende = OteEsperluette(common::ChaineRessource(commande).substr(0, 63));
    for (unsigned id = plage.premier; id <= plage.dernier; ++id)
      liste.lignes.push_back(NettoieModele(common::ChaineRessource(id)));
  }
  return liste;
}

std::string LegendeEditeur(std::string_view titre, std::string_view nom) {
  const std::string montre = nom.empty() ? common::ChaineRessource(kSansNom) : std::string(nom);
  // Without a title the name is returned uncut. With one, the caption holds at most 40 + 3 + 37 =
  // 80 characters.
  if (titre.empty()) return montre;
  return std::string(titre.substr(0, 40)) + " - " + montre.substr(0, 37);
}

std::string QuestionEnregistrement(std::string_view nom) {
  if (nom.empty()) return common::ChaineRessource(kEnregistrer);
  return "\"" + std::string(nom) + "\" " + common::ChaineRessource(kTexteAChange);
}

// "C:\v1.2\essai" gives "essai", and "C:\essai.old.ofg" gives "essai.old".
std::string NomRefuse(std::string_view chemin) {
  // The folders go first, so that a dot in one of them is not taken for the extension.
  std::string_view nom = chemin;
  if (const std::size_t separateur = nom.find_last_of("\\:/"); separateur != std::string_view::npos)
    nom.remove_prefix(separateur + 1);
  if (const std::size_t point = nom.rfind('.'); point != std::string_view::npos)
    nom = nom.substr(0, point);
  return std::string(nom);
}

}  // namespace velmaris
