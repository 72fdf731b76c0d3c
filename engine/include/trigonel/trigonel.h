#pragma once

// TRIGONEL, the figure engine: its exports.
#include <array>
#include <cstdint>
#include <string>

#include "platform/types.h"

#define TRIGONEL_API __attribute__((visibility("default")))

namespace trigonel {

// The figure record; its declaration is model/figure_record.h.
struct TFigure;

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

}  // namespace trigonel
