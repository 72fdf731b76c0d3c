#pragma once

// The typed datum reader: one datum of a definition, read by its one-letter type into the
// creation request, and the cursor that takes the data off the request one by one.
//
// Type codes (a byte): 1-50 the genre of the object being defined (its name); '3' a point;
// '<' circle, '=' arc, '>' frame, 'G' real number, 'D' transformation, 'F' polyhedron,
// 'a' sphere, 'b' polygon; 'A' length unit; '7' line, 'K' line with a frame; 'H' half-line;
// 'Y' segment, 'Z' segment of two separate points; ':' angle; ';' triangle; 'B' plane,
// 'C' plane with a frame; 'I' pilot of a locus; 'V' free object; 'c' solid; 'd' convex
// object; 'O' angle unit; 'U' key; 'e' text; 'M' one dummy letter; '?' number, 'L' vector,
// 'P' number of one dummy variable, 'N' number not negative; 'Q' 'R' 'S' 'W' '[' '\' ']'
// object lists and '_' an interval (definition_lists.h).

#include <cstdint>
#include <string_view>

#include "language/creation_request.h"
#include "record/figure_record.h"

namespace trigonel {

// The line counters of the open creation dialog that the readers keep, in the order they
// end the dialog's record: the first answer line holding data, the line of the datum being
// read, and the line of the datum that failed (0 none).
struct TLignesDialogue {
  std::uint8_t premiereLigneLue = 0;
  std::uint8_t ligneLue = 0;
  std::uint8_t ligneErreur = 0;
};

// One run of reading the data of a request.
struct TLectureDonnees {
  TFigure& figure;
  TCreationRequest& requete;
  // The counters of the open creation dialog; nil when no dialog is open.
  TLignesDialogue* dialogue = nullptr;
};

// Compiles the text already put in expressions[b] for the type ('L' a vector, 'P' one dummy
// number, the others a number) at the request's access level.
void CompileDonneeExpression(const TFigure& figure, TCreationRequest& requete, std::uint8_t type, unsigned b);

// Reads one datum by its type into the request: object numbers into liste[b], [c], [d],
// expressions into expressions[b] with their constant value into reels[c].
void LitDonneeTypee(TLectureDonnees& lecture, std::uint8_t type, std::string_view texte, unsigned b, unsigned c,
                    unsigned d);

// Takes the next datum off the request's data, turns its characters 255 back into ';',
// puts it into the first message parameter and reads it; keeps the dialog's line counters.
void LitDonneeSuivante(TLectureDonnees& lecture, std::uint8_t type, unsigned b, unsigned c = 0, unsigned d = 0);
// A datum inserted by the reading itself has no line in the dialog.
void DonneeParDefaut(TLectureDonnees& lecture);
// A check made after reading: the result becomes the code (when still below 532) and the
// dialog's caret goes to the line.
void SignaleErreurDonnee(TLectureDonnees& lecture, std::uint16_t code, std::uint8_t ligne);
// What every list reader does with the dialog's counters after its datum.
void AvanceLigneDialogue(TLectureDonnees& lecture);

}  // namespace trigonel
