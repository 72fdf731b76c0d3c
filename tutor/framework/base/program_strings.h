/*
 * Gives names to the numbers under which the program's texts are found. The constants are grouped
 * by the window or task that uses them, and some numbers serve as menu commands too, so changing
 * one affects the command as well as the caption. Several groups follow each other without a gap,
 * which leaves no room to extend one in place. Values are 16-bit, so an id cannot exceed 65535.
 */
#pragma once

#include <cstdint>

// Ids of the program's string table. A menu item's id is both its command and the id of its
// caption, by which the item is found in the menu tree.
namespace velmaris::texte {

// Figure-text and comment editors.
inline constexpr std::uint16_t kAideEditeur = 400;
// This menu and kMenuPointInterrogationPrincipal, 663, have separate ids; a search in a menu tree
// needs the one that belongs to that tree.
inline constexpr std::uint16_t kMenuPointInterrogation = 401;
inline constexpr std::uint16_t kImprimerTexte = 403;
inline constexpr std::uint16_t kPhrasesDeCreation = 404;
inline constexpr std::uint16_t kAutresPhrases = 405;
inline constexpr std::uint16_t kElementsDePhrases = 406;
// The page commands are not a continuous run: 408 to 410 are followed by 411 and 412, which do
// other work, and the last page is 413. Test them by name, not as a range.
inline constexpr std::uint16_t kPremierePage = 408;
inline constexpr std::uint16_t kPagePrecedente = 409;
inline constexpr std::uint16_t kPageSuivante = 410;
inline constexpr std::uint16_t kExecuterTexte = 411;
inline constexpr std::uint16_t kActualiserCommentaire = 412;
inline constexpr std::uint16_t kDernierePage = 413;
inline constexpr std::uint16_t kEnregistrerSelection = 414;
inline constexpr std::uint16_t kInsererFichier = 415;

// Main window.
inline constexpr std::uint16_t kMenuFichier = 501;
inline constexpr std::uint16_t kSauverTravail = 502;
inline constexpr std::uint16_t kSauverTravailSous = 503;
inline constexpr std::uint16_t kChargerTravail = 504;
inline constexpr std::uint16_t kMenuFigure = 506;
inline constexpr std::uint16_t kEtatMemoire = 507;
// The ids jump from 507 to 651 here, so this group cannot be walked by counting from its first
// entry.
inline constexpr std::uint16_t kMenuExercices = 651;
inline constexpr std::uint16_t kAutresConstructions = 652;
inline constexpr std::uint16_t kIntersections = 653;
inline constexpr std::uint16_t kRegleDuJeu = 655;
inline constexpr std::uint16_t kExempleGuide = 656;
inline constexpr std::uint16_t kMenuAide = 657;
inline constexpr std::uint16_t kAideExercice = 658;
inline constexpr std::uint16_t kAideOrbivalW = 659;
inline constexpr std::uint16_t kAideGenerale = 660;
inline constexpr std::uint16_t kTheoremesUtiles = 661;
inline constexpr std::uint16_t kAPropos = 662;
inline constexpr std::uint16_t kMenuPointInterrogationPrincipal = 663;
// Lies far from its neighbours because the class library sets the number; it cannot be renumbered
// along with them.
inline constexpr std::uint16_t kQuitter = 24340;  // the class library's exit command

// Report window.
inline constexpr std::uint16_t kMenuFichierCompteRendu = 801;
inline constexpr std::uint16_t kFermerCompteRendu = 802;
inline constexpr std::uint16_t kMenuEditerCompteRendu = 803;
inline constexpr std::uint16_t kCopierCompteRendu = 804;
inline constexpr std::uint16_t kImprimerCompteRendu = 805;
inline constexpr std::uint16_t kConfigurerImprimante = 806;

// Lines of the action log that the figure window writes.
inline constexpr std::uint16_t kJournalCommentaire = 6069;
inline constexpr std::uint16_t kJournalAide = 6070;
inline constexpr std::uint16_t kJournalRappels = 6071;
// Not next to the three log lines above: the numbers between 6071 and 6087 have no name here,
// which does not show that the string table leaves them free.
inline constexpr std::uint16_t kJournalEnregistrement = 6087;

// Button captions.
inline constexpr std::uint16_t kBoutonOk = 6112;
inline constexpr std::uint16_t kBoutonAide = 6113;
inline constexpr std::uint16_t kBoutonAnnuler = 6114;
inline constexpr std::uint16_t kBoutonCopier = 6115;
// Shares 6153 with kFermerStyles below, so a change to that text shows in both uses, and the two
// names cannot be separate cases of one switch.
inline constexpr std::uint16_t kBoutonFermer = 6153;

// Figure window.
inline constexpr std::uint16_t kAucuneSelectionTrace = 6122;
inline constexpr std::uint16_t kTraceImpossible = 6123;
inline constexpr std::uint16_t kTraceALaDemandeImpossible = 6124;
inline constexpr std::uint16_t kChoisirObjetPilote = 6125;
inline constexpr std::uint16_t kModificationImpossible = 6126;
inline constexpr std::uint16_t kImpressionAbandonnee = 6127;
inline constexpr std::uint16_t kRienDeDessine = 6128;
inline constexpr std::uint16_t kImpressionDe = 6129;
inline constexpr std::uint16_t kAffichagesTropSerres = 6130;
inline constexpr std::uint16_t kZoneAffichagesTropBasse = 6131;
inline constexpr std::uint16_t kNomIncorrect = 6133;
inline constexpr std::uint16_t kFigureDejaOuverte = 6134;
inline constexpr std::uint16_t kFichierARemplacer = 6135;
inline constexpr std::uint16_t kFichierProtege = 6136;
inline constexpr std::uint16_t kVerifiezLecteur = 6137;
inline constexpr std::uint16_t kLecteurPasPret = 6138;
inline constexpr std::uint16_t kDisquePlein = 6139;
inline constexpr std::uint16_t kOptionsDuMenuDe = 6142;
inline constexpr std::uint16_t kEditionDuCommentaireDe = 6143;
inline constexpr std::uint16_t kErreurEnregistrement = 6144;
// The next number, 6147, already belongs to the file chooser, so a new figure window text needs an
// id from elsewhere.
inline constexpr std::uint16_t kEnregistrementDe = 6146;

// File chooser.
inline constexpr std::uint16_t kLecteurNonPret = 6147;
// kTitreErreur and kTitreErreurSimple, 6200, are distinct entries; changing the text of one leaves
// the other as it was.
inline constexpr std::uint16_t kTitreErreur = 6148;
inline constexpr std::uint16_t kAucunLecteurPret = 6149;

// Style palette.
inline constexpr std::uint16_t kTitreStyles = 6152;
inline constexpr std::uint16_t kFermerStyles = 6153;
// The five headings run without a gap from 6154 to 6158, and the two values after them, 6159 and
// 6160, are not headings.
inline constexpr std::uint16_t kRubriquePoint = 6154;
inline constexpr std::uint16_t kRubriqueLigne = 6155;
inline constexpr std::uint16_t kRubriqueRepere = 6156;
inline constexpr std::uint16_t kRubriqueMotif = 6157;
inline constexpr std::uint16_t kRubriqueSelection = 6158;
inline constexpr std::uint16_t kNon = 6159;
inline constexpr std::uint16_t kDessine = 6160;

// Input box.
inline constexpr std::uint16_t kSaisieIncomplete = 6162;
inline constexpr std::uint16_t kTitreAttention = 6163;
inline constexpr std::uint16_t kTitreExpression = 6165;

// Object information and history windows.
inline constexpr std::uint16_t kTitreHistorique = 6168;
inline constexpr std::uint16_t kInterdit = 6169;
inline constexpr std::uint16_t kObjetAccesInterdit = 6170;
inline constexpr std::uint16_t kObjetInterditPilotage = 6171;
inline constexpr std::uint16_t kObjetProtege = 6172;
// The combined state has an entry of its own, 6173, beside 6171 and 6172, so one id is enough to
// name it.
inline constexpr std::uint16_t kObjetInterditPilotageEtProtege = 6173;
inline constexpr std::uint16_t kObjetRappelLimite = 6174;
inline constexpr std::uint16_t kObjetProtegeSaufRedefinition = 6175;
inline constexpr std::uint16_t kTitreInformations = 6176;

// Object lists.
inline constexpr std::uint16_t kPasDObjetConcerne = 6178;
inline constexpr std::uint16_t kObjetsPredefinis = 6179;
inline constexpr std::uint16_t kObjetsConstruits = 6180;
inline constexpr std::uint16_t kAffichages = 6181;
inline constexpr std::uint16_t kCommandes = 6182;
inline constexpr std::uint16_t kRappelsUtiles = 6183;

// Find and replace, figure-text files, comment editor.
inline constexpr std::uint16_t kPasTrouve = 6186;
inline constexpr std::uint16_t kChercherRemplacer = 6187;
inline constexpr std::uint16_t kRemplacerOccurrence = 6188;
inline constexpr std::uint16_t kSansNom = 6189;
inline constexpr std::uint16_t kEnregistrer = 6190;
inline constexpr std::uint16_t kTexteAChange = 6191;
inline constexpr std::uint16_t kTexteModifie = 6192;
inline constexpr std::uint16_t kRemplacerSelection = 6193;
inline constexpr std::uint16_t kTitreInsertion = 6194;
inline constexpr std::uint16_t kInsertionTropLongue = 6195;
inline constexpr std::uint16_t kErreurInsertion = 6196;
inline constexpr std::uint16_t kFichierTropGrand = 6197;
inline constexpr std::uint16_t kChargementImpossible = 6198;
inline constexpr std::uint16_t kSelectionnerTexte = 6199;
inline constexpr std::uint16_t kTitreErreurSimple = 6200;
inline constexpr std::uint16_t kMemoireInsuffisante = 6201;
inline constexpr std::uint16_t kFermerEditeurCommentaire = 6202;
// The highest id of the 6000 range named here. A new text should still be checked against the
// string table, since a number without a name may already have an entry.
inline constexpr std::uint16_t kModificationsPerdues = 6203;

}  // namespace velmaris::texte
