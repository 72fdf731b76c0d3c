#pragma once

// TRIGONEL, the figure engine: its exports.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/types.h"

#define TRIGONEL_API __attribute__((visibility("default")))

namespace trigonel {

// The figure record; its declaration is model/figure_record.h.
struct TFigure;

// A message of the figure's window as the host hands it over. The long parameter is wide
// enough for a pointer (the object set of a selection command, the text of a replacement);
// for the other messages it holds the window message's 32-bit long parameter. Only
// WM_REMPLACEFIGURE writes back (wParam).
struct TMessageFenetre {
  platform::Hwnd receveur;
  std::uint16_t message = 0;
  std::uint16_t wParam = 0;
  std::intptr_t lParam = 0;
  std::int32_t resultat = 0;
};

// Messages between the engine and a figure's window.
inline constexpr unsigned WM_TOUCHEFIGURE = 0x400 + 1005;       // wParam: a key code for EXECUTETOUCHE
inline constexpr unsigned WM_REMPLACEFIGURE = 0x400 + 1010;     // lParam: the figure text
inline constexpr unsigned WM_FENETREPILOTAGE = 0x400 + 1012;    // lParam: which step changed
inline constexpr unsigned WM_ETATREPETITIONS = 0x400 + 1026;    // wParam: repetitions running or not
inline constexpr unsigned WM_MOUVEMENTFIGURE = 0x400 + 1030;    // wParam: origin; lParam: active object
inline constexpr std::int32_t kPasPilotageChange = 1014;
inline constexpr std::int32_t kPasRotationChange = 1017;
inline constexpr std::uint16_t kRepetitionsEnCours = 1027;
inline constexpr std::uint16_t kRepetitionsArretees = 1028;
// The high word of a WM_COMMAND by which the engine tells the host of a change it made.
inline constexpr std::uint16_t NOTIF_MOTEUR = 3522;
// The figure's clock; a repeated command's timer has the command object's number.
inline constexpr unsigned TIMER_HORLOGE = 271;

// Where a movement of free objects came from (wParam of WM_MOUVEMENTFIGURE).
namespace mouvement {
inline constexpr std::uint8_t kSouris = 0;
inline constexpr std::uint8_t kClavier = 1;
inline constexpr std::uint8_t kAffectationsCalculees = 2;
inline constexpr std::uint8_t kAffectationsMemorisees = 3;
inline constexpr std::uint8_t kAffectationsAleatoires = 4;
inline constexpr std::uint8_t kHorloge = 5;
inline constexpr std::uint8_t kVariable = 6;
inline constexpr std::uint8_t kPointSurPoint = 7;
inline constexpr std::uint8_t kPointParCoordonnees = 8;
}  // namespace mouvement

// Handles one message of the figure's window: size, keys, characters, mouse, timers,
// figure commands and WM_REMPLACEFIGURE. True unless the key or command handler says
// otherwise.
TRIGONEL_API bool TRAITEMESSAGEVU(TFigure* figure, TMessageFenetre& message);
// Runs a key code as typed, past the busy, forbidden-key and forwarding gates.
TRIGONEL_API bool EXECUTETOUCHE(TFigure* figure, std::uint8_t touche);
// The figure refuses the keys whose codes are the bytes of the text (the empty text none).
TRIGONEL_API void INTERDITTOUCHES(TFigure* figure, const char* texte);
// Tells the window, then the figures that import movements, that the free objects moved.
TRIGONEL_API void EXPORTEMOUVEMENT(TFigure* figure, std::uint8_t origine);
// Stops the figure's clock and every running repetition.
TRIGONEL_API void ARRETETOUSLESTIMERS(TFigure* figure);
// The object under the mouse of the message (x and y in lParam); false and 0 for none.
TRIGONEL_API bool OBJETCLIQUE(TFigure* figure, TMessageFenetre& message, std::uint8_t& objet);
// The figure's current style command applied to the object under the mouse of the message.
TRIGONEL_API void CHANGESTYLECLIQUE(TFigure* figure, TMessageFenetre& message);
// The input kind that the figure's current style command applies to.
TRIGONEL_API std::uint16_t SELECTIONSELONSTYLE(TFigure* figure);
// The objects that an input of the kind may name.
TRIGONEL_API void CONSTRUITSELECTION(TFigure* figure, std::uint16_t genre, std::bitset<256>& ensemble);
// Runs, in increasing object number, every command object bound to the key code; false when
// there is none, else the figure is marked modified.
TRIGONEL_API bool EXECUTECOMMANDESFIGURE(TFigure* figure, std::uint8_t touche);

// The engine's version text, "3.00"; the program requires exact equality.
TRIGONEL_API void NUMERODEVERSION(std::string& text);

// A new registered figure with its window (0 for none): the empty figure of 13 objects for
// an empty file name, else the figure of the file. A file that cannot be opened gives the
// empty figure and an empty name in the caller's variable.
TRIGONEL_API TFigure* CREEFIGUREVU(platform::Hwnd fenetre, std::string& nomFichier);
// CREEFIGUREVU without a window; the host writes the window field later.
TRIGONEL_API TFigure* CREEFIGUREVUSANSFENETRE(std::string& nomFichier);
// Stops the figure's timers, frees it and all it owns, removes it from the registry and
// sets the pointer to nil; nothing for nil.
TRIGONEL_API void DETRUITFIGUREVU(TFigure*& figure);
// The registered figures in creation order; returns their count.
TRIGONEL_API std::uint8_t NOMBREDEFIGURES(std::array<TFigure*, 64>& figures);
// True when a registered figure was created with this path (letters a..z compared upper-cased).
TRIGONEL_API bool FIGUREDEJACHARGEE(const std::string& chemin);

// Settings a host may leave with the engine and read back; the engine does not use them.
TRIGONEL_API void SETFENETREORBIVALEW(platform::Hwnd fenetre);
TRIGONEL_API platform::Hwnd GETFENETREORBIVALEW();
// Kept cut to 255 characters.
TRIGONEL_API void SETPARAMETRESORBIVALEW(const std::string& parametres);
TRIGONEL_API void GETPARAMETRESORBIVALEW(std::string& parametres);

// While set, every new figure starts with a black background.
TRIGONEL_API void PREVIENTFONDNOIR(std::uint8_t fondNoir);
// Announces the figure that the next creation copies.
TRIGONEL_API void PREVIENTFIGUREADUPLIQUER(TFigure* figure);

// The value of a numeric expression typed in a figure-text line or a creation dialog, at
// the text's access level: error 0, a message id above 532 from the compiler, or 566 when
// the value cannot be computed; the value is 0 on any error.
TRIGONEL_API void CALCULVALEURDONNEE(TFigure* figure, const std::string& texte, std::uint8_t contexte,
                                     double& valeur, std::uint16_t& erreur);

// One line of figure text at the access level (1 for a host building a figure): 0 done, 99
// "Commentaire" reached, else the line's result code after a box "Phrase incorrecte." with
// the line. The line is not drawn; the second form redraws the figure after it.
TRIGONEL_API std::uint16_t EXECUTELIGNEFIGURE(TFigure* figure, const std::string& ligne, std::uint8_t niveau);
TRIGONEL_API std::uint16_t EXECUTELIGNEFIGUREETREDESSINE(TFigure* figure, const std::string& ligne,
                                                         std::uint8_t niveau);
// A zero-ended figure text: 0 when it ran to its end, else the number of the failing line.
TRIGONEL_API std::uint16_t EXECUTETEXTEFIGURE(TFigure* figure, const char* texte, std::uint8_t niveau);
// Runs the deferred start-up lines of the figure loaded last; always 0.
TRIGONEL_API std::uint16_t EXECUTEPARAGRAPHEAEXECUTIONDIFFEREE();
// Appends a line to the figure's comment.
TRIGONEL_API void AJOUTELIGNECOMMENTAIRE(TFigure* figure, const std::string& ligne);
// Renames objects: the old names, ';', the new names. 0, or the message shown; a refused
// renaming leaves the figure unchanged.
TRIGONEL_API std::uint16_t RENOMMEVU(TFigure* figure, std::uint8_t niveau, const std::string& liste);

// Figure texts are zero-ended texts of at most 60000 characters in buffers of this size.
inline constexpr std::size_t kTailleTexteFigure = 60001;
using TTexteFigure = std::array<char, kTailleTexteFigure>;

// Writes the figure as figure text (lines separated by CR LF, "Fin de la figure" last). A
// text that would pass 60000 characters, or hold a line the reader could not take, is not
// cut: a box says why, the buffer holds the empty text and the result is false.
TRIGONEL_API bool REMPLITTEXTEFIGURE(TFigure* figure, TTexteFigure& tampon);
// Writes the figure text into the file: 0 saved, 1 write error (or a text that cannot be
// written), 2 not enough room. On any failure the old file stays as it was.
TRIGONEL_API std::uint16_t SAUVECONSTRUCTION(const std::string& nomFichier, TFigure* figure);

// The "Options interdites" lines: each is CR LF and one filled line, zero-ended; no line is cut.
inline constexpr std::size_t kLignesOptionsMax = 64;
inline constexpr std::size_t kLigneOptionsMax = 100;
struct TForbiddenOptionsList {
  std::uint8_t nbLignes = 0;
  std::array<std::array<char, kLigneOptionsMax + 1>, kLignesOptionsMax> lignes{};
  std::uint8_t nbOptions = 0;
  std::array<std::uint16_t, 250> options{};
  std::array<char, 256> travail{};
};
TRIGONEL_API void REMPLITLISTEOPTIONSINTERDITES(TFigure* figure, TForbiddenOptionsList& liste);
// False, text untouched, when every option is allowed; else the lines, each after CR LF.
TRIGONEL_API bool REMPLITTEXTEOPTIONSINTERDITES(TFigure* figure, std::string& texte);

// The reminder of an object: its phrase with names as formula spans, at most 255 characters.
TRIGONEL_API std::string PHRASEOBJETSANSATTRIBUTS(TFigure* figure, std::uint8_t objet);
// The same with " (*)" for a blocked free object and "xx " in front of an invalid one.
TRIGONEL_API std::string PHRASEOBJET(TFigure* figure, std::uint8_t objet);
// The slot texts of the object as the creation dialog shows them, joined by ';'.
TRIGONEL_API void ANALYSEOBJET(TFigure* figure, std::uint8_t objet, std::string& creneaux);
// The height of the reminder in the text library's cell units.
TRIGONEL_API double HAUTEURRAPPEL(TFigure* figure, std::uint8_t objet);
// Draws the reminder at (colonne, ligne) with the text library's mixed-text drawing.
TRIGONEL_API void DESSINERAPPEL(platform::Hdc dc, TFigure* figure, std::uint8_t objet, double colonne, double ligne,
                                std::uint8_t couleurFormule, std::uint8_t couleurTexte, std::uint8_t typeFormule,
                                std::uint8_t typeTexte);

// Runs the pending command of the open creation dialog from its answers: true when it took
// effect (an undo snapshot then keeps the figure as it was before). A failed command leaves
// the figure as it was and puts the dialog's caret on the line in error.
TRIGONEL_API bool TRAITEDIALOGUE(TFigure* figure);
// Appends the text and a zero byte to the figure's action log when the figure names one
// that exists; nothing otherwise.
TRIGONEL_API void SAUVEACTION(TFigure* figure, const std::string& texte);

// The construction history, one user object more at each step (command objects are no
// steps), with the phrase of the step's object. INITHISTORIQUE starts at the first step and
// is false when there is none; at the last step the history ends and the whole figure is
// drawn. ABANDONNEHISTORIQUE ends it at any time.
TRIGONEL_API bool INITHISTORIQUE(TFigure* figure, std::string& phrase, bool& derniere);
TRIGONEL_API void AVANCEHISTORIQUE(TFigure* figure, std::string& phrase, bool& derniere);
TRIGONEL_API void ABANDONNEHISTORIQUE(TFigure* figure);

// Stores the state of figure `etat` as an undo snapshot of `figure` (the host passes one
// figure twice). False when the snapshot could not be stored.
TRIGONEL_API bool METAUFRIGO(TFigure* figure, TFigure* etat);

// Executes the text in place of the figure after the user's confirmation (asked only when
// the figure has a window): ligne is the failing line, 0 for success; accepte tells that the
// figure was replaced. A refused or failing text leaves the figure as it was.
TRIGONEL_API void RECREEFIGUREDAPRESTEXTE(TFigure* figure, const char* texte, bool& accepte, std::uint16_t& ligne);

// Drawing. Every model and drawable of the figure is built from its objects (PREPAREDESSIN),
// or freed and built again and the figure repainted (REDESSINEBRUTAL, double-buffered with a
// window, else into the context of the paint under way).
TRIGONEL_API void PREPAREDESSIN(TFigure* figure);
TRIGONEL_API void REDESSINEBRUTAL(TFigure* figure);
// Paints the figure into the host's context: a window's paint context, or the printer's once
// the host has set the figure's printing flag.
TRIGONEL_API void REPEINTFIGUREVU(TFigure* figure, platform::Hdc dc);
// Takes the window's new client size and recomputes the view; nothing without a window, or
// when the client area is empty or has kept its size.
TRIGONEL_API void CALCULEAVECNOUVEAUCADRE(TFigure* figure);
// Gives the figure window the rectangle's size at (0, 0), then rebuilds the picture for it
// (no repaint).
TRIGONEL_API void CHANGETAILLE(TFigure* figure, const platform::Rect& rectangle);
// Some object 7..count has a drawable.
TRIGONEL_API bool ILYAQUELQUECHOSEADESSINER(TFigure* figure);
// Before printing: 0 fine, 1 two displays overlap, 2 a display does not fit in the display zone.
TRIGONEL_API std::uint8_t PBAVECAFFICHAGES(TFigure* figure, platform::Hdc imprimante);
// Puts a metafile picture of the figure on the clipboard, at the screen's size, or adjusted to
// the copy parameters' millimetres.
TRIGONEL_API void COPIEFIGURE(TFigure* figure, std::uint8_t ajustee);
// The hourglass around a long operation; input queued for the window meanwhile is dropped.
TRIGONEL_API void SABLIER(platform::Hwnd fenetre);
TRIGONEL_API void FINSABLIER(platform::Hwnd fenetre);

// Draws the figure a text describes, in a figure of that logical size, at (x, y).
TRIGONEL_API void DESSINEFIGUREENTEXTE(platform::Hdc dc, std::int16_t x, std::int16_t y, std::int16_t largeur,
                                       std::int16_t hauteur, const char* texte);
// Draws the figure at (x, y) within largeur x hauteur; in trace mode the size comes back
// reduced to the drawn size.
TRIGONEL_API void DESSINEFIGUREDANSRECTANGLE(platform::Hdc dc, std::int16_t x, std::int16_t y, std::int16_t& largeur,
                                             std::int16_t& hauteur, TFigure* figure);

// The creation dialog of the figure's pending command (commandeEnAttente), which the host
// lays out: the engine fills the figure's record (dialogue), reusing the answers that a
// modification prepared; LIBEREDIALOGUEFIGURE frees it.
TRIGONEL_API void INITDIALOGUEBOITESAISIE(TFigure* figure);
TRIGONEL_API void LIBEREDIALOGUEFIGURE(TFigure* figure);
// Inserts the text (a clicked object's name) at the current line's selection; nothing when
// the answer would pass the line's width.
TRIGONEL_API void AJOUTELIGNEDIALOGUEFIGURE(TFigure* figure, const std::string& texte);
// The current line's answer as formula mark-up in the record's expression; ok tells whether
// to show it (a wrong text is told in a box).
TRIGONEL_API void PREPAREEXPRESSIONDIALOGUEFIGURE(TFigure* figure, bool& ok);
// After an accepted dialog: the redraw, the adjusted copy, or for a modification the second
// dialog's record prepared from the object.
TRIGONEL_API void ACTUALISEAPRESSAISIE(TFigure* figure);
// Applies the figure's current style code to the object and redraws when its style changed.
TRIGONEL_API void MODIFIESTYLEOBJET(TFigure* figure, std::uint8_t objet);

// The figure's menu bar for its allowed options, with its greyed and checked items; 0 when
// no popup would show. The host destroys it.
TRIGONEL_API platform::Hmenu HMENUFIG(TFigure* figure);
// Every command and popup id that has an option number, in menu order.
TRIGONEL_API void LISTEORDONNEEDESCM(std::uint16_t& nombre, std::array<std::uint16_t, 256>& ids);
// The options-list line of the id for that allowed set.
TRIGONEL_API std::string CHAINEPOURMODIFIEMENU(const std::bitset<256>& permises, std::uint16_t id);

// Answer tests; the records are declared in motion/test_records.h. The engine allocates
// and frees them; a destructor frees only a record it gave out and sets the pointer to nil.
struct TATester;
struct TATesterPlus;
struct TParametres;
struct TResultat;
TRIGONEL_API void NEWATESTER(TFigure* figure, TATester*& test);
TRIGONEL_API void DISPOSEATESTER(TATester*& test);
TRIGONEL_API void NEWATESTERPLUS(TFigure* figure, TATesterPlus*& test);
TRIGONEL_API void DISPOSEATESTERPLUS(TATesterPlus*& test);
TRIGONEL_API void NEWPARAMETRES(TParametres*& parametres);
TRIGONEL_API void DISPOSEPARAMETRES(TParametres*& parametres);
TRIGONEL_API void NEWRESULTAT(TResultat*& resultat);
TRIGONEL_API void DISPOSERESULTAT(TResultat*& resultat);
TRIGONEL_API void NEWTEST(TFigure* figure, TATester*& test, TParametres*& parametres, TResultat*& resultat);
TRIGONEL_API void NEWTESTPLUS(TFigure* figure, TATesterPlus*& test, TParametres*& parametres,
                              TResultat*& resultat);
TRIGONEL_API void DISPOSETEST(TATester*& test, TParametres*& parametres, TResultat*& resultat);
TRIGONEL_API void DISPOSETESTPLUS(TATesterPlus*& test, TParametres*& parametres, TResultat*& resultat);
// The test, or the tests combined, on the present configuration: the verdict goes into the
// result. A request the argument check refuses gives Possible = 0 after a box that says why
// (no box for more than ten names); so does a record the engine did not give out or whose
// figure no longer exists. Nothing in the figure changes.
TRIGONEL_API void TESTVAL(TATester* test, TResultat*& resultat);
TRIGONEL_API void TESTVALPLUS(TATesterPlus* test, TResultat*& resultat);
// The same on the present configuration and then on up to Essais configurations where the
// free objects move (by their schedule, or at random with Mode 1); the first configuration
// that fails ends the test, and the result then names the moved free objects with their
// values there. Unless Visible is set the figure is backed up first and put back after.
TRIGONEL_API void TESTVAR(TATester* test, TParametres* parametres, TResultat*& resultat);
TRIGONEL_API void TESTVARPLUS(TATesterPlus* test, TParametres* parametres, TResultat*& resultat);
// The object changes by 0.1 or more in some value when the free objects are drawn again,
// within Essais + 1 draws; the figure and the parameters are as before afterwards.
TRIGONEL_API bool ESTVARIABLEPARAGITATION(TFigure* figure, const std::string& nom, TParametres* parametres);
// The object is free or built, at any depth, on a free object. An unknown name gives a box
// "Test impossible" and false.
TRIGONEL_API bool ESTVARIABLEPARANTECEDENTS(TFigure* figure, const std::string& nom);
// Waits that many hundredths of a second of the time of day (at least until the clock
// moves), handling no message meanwhile.
TRIGONEL_API void TEMPORISATION(std::uint8_t centiemes);
// Animations of the free objects, left in their last configuration; the result records the
// objects moved and their values before the move. ANIMFIG moves them as the agitated tests
// do, Essais steps with a pause after each.
TRIGONEL_API void ANIMFIG(TFigure* figure, TParametres* parametres, TResultat*& resultat);
// Walks the free objects NomsAMouvoir names to the final positions of Reserve (one each,
// ';' between them) in Essais steps, at most 50; a request it cannot follow shows why in a
// box "Animation impossible", sets Vrai to 0 and moves nothing.
TRIGONEL_API void ANIMFIGJQFI(TFigure* figure, TParametres* parametres, TResultat*& resultat);
// Puts the objects the result records at its values (at once, or with Reserve1 0 and Visible
// in Essais steps, at most 50) and records in their place the values they had, so that a
// second call goes back.
TRIGONEL_API void ATTEINTPOSITION(TFigure* figure, TParametres* parametres, TResultat*& resultat);

// Object search; the record is declared in motion/object_search.h.
struct TCherche;
TRIGONEL_API void NEWCHERCHE(TFigure* figure, TCherche*& cherche);
// Runs the search the record describes: Erreur, NombreTrouves and Trouves. Nothing for a
// record the engine did not give out; no result for a figure that no longer exists.
TRIGONEL_API void CHERCHEOBJ(TCherche*& cherche);
TRIGONEL_API void DISPOSECHERCHE(TCherche*& cherche);

}  // namespace trigonel
