/*
 * Describes, as constant data, the creation dialog of each construction and option command, and
 * finds the description for a command code. A row joins the code to the kind of extra line, the
 * hidden unit line, the header, the proposed name and up to seven prompt lines. DialogueDeCommande
 * searches both tables, constructions first, and hands out a pointer into them; Lignes then cuts
 * the row's fixed array down to the lines in use. Nothing here changes at run time, so the
 * functions may be called in any order and what they return stays valid for the whole run.
 */
#include "window/creation_dialog_lines.h"

#include <algorithm>

#include "language/creation_dialog.h"

namespace trigonel {

namespace {

// The one-letter names keep the second column of the tables narrow. They stay in the unnamed
// namespace because such short names would easily clash elsewhere. A means that the row has no
// extra line, and it is also the value GenreLigneSupplementaire gives for a code it does not find.
constexpr char A = ligne_supplementaire::kAucune;
// The frame line can be combined with the hidden unit line: command 3 has R with 1 in the third
// column, while command 2 has R with 0.
constexpr char R = ligne_supplementaire::kRepere;
// Every row with U has 0 in the third column, so no dialog has both the visible unit line and the
// hidden one. Keep this when a row is changed to or from U.
constexpr char U = ligne_supplementaire::kUnite;
// Unlike U, the angle unit does not exclude the hidden unit line. Commands 33, 67, 99 and 45 have
// both, because the two columns are independent; command 83 has G alone.
constexpr char G = ligne_supplementaire::kUniteAngle;
// Used in the option table only, so the extra line of a construction is one of the four other
// kinds.
constexpr char O = ligne_supplementaire::kOuiNon;
// Used by all the option rows and by every construction outside groups 2-10 and 2-11.
constexpr TNomPropose kAucunNom = TNomPropose::kAucun;
// Used by the rows of group 2-10. Each of them ends with prompt 4617, four characters wide, which
// leaves room for two digits after a two-letter prefix.
constexpr TNomPropose kNomAf = TNomPropose::kAffichage;
// Used by the rows of group 2-11, the four under 2-11-10 included. Each of them ends with prompt
// 4640, again four characters wide.
constexpr TNomPropose kNomCm = TNomPropose::kCommande;

// Builds one prompt line at compile time, so that the tables are plain constants. The arguments
// are the prompt number, the greatest answer length, the kind of answer and the attribute bits,
// which can be joined as in kSousInvite | kBoutons for command 210. The prompt must not be 0,
// since Lignes takes that as the end of the row. The length is held in eight bits: 300 would
// arrive as 44, so the limit of 80 also keeps it well inside the type.
constexpr TLigneTable L(std::uint16_t invite, std::uint8_t longueur, std::uint16_t genre, std::uint8_t attributs = 0) {
  // The braces fill the members in the order they are declared, so a change in the order of
  // TLigneTable's members must be made here too. The tables themselves need no change then, since
  // they build their lines only through this function.
  return {invite, longueur, genre, attributs};
}

// Each row: command, extra line, hidden unit line, header, proposed name, lines. The
// command is also the construction code of what it creates; the comment is its option
// number. Answers hold at most 80 characters, so no line is wider (the list of objects of
// the drawing-by-block command included).
constexpr TDialogueCommande kConstructions[] = {
    {1, A, 0, 0, kAucunNom, {L(4434, 4, 0)}},  // 2-1-1-1
    {52, A, 0, 0, kAucunNom, {L(4506, 12, 8), L(4434, 4, 0)}},  // 2-1-1-2
    {6, A, 0, 0, kAucunNom, {L(4475, 8, 12), L(4434, 4, 0)}},  // 2-1-1-3
    {5, A, 0, 0, kAucunNom, {L(4601, 8, 11), L(4434, 4, 0)}},  // 2-1-1-4
    {4, A, 0, 0, kAucunNom, {L(4435, 8, 10), L(4434, 4, 0)}},  // 2-1-1-5
    {7, A, 0, 0, kAucunNom, {L(4439, 4, 3), L(4434, 4, 0)}},  // 2-1-1-6
    {8, A, 0, 0, kAucunNom, {L(4459, 4, 4), L(4434, 4, 0)}},  // 2-1-1-7
    {2, R, 0, 0, kAucunNom, {L(4434, 4, 0)}},  // 2-1-1-8
    {112, A, 0, 0, kAucunNom, {L(4638, 8, 21), L(4434, 4, 0)}},  // 2-1-1-9
    {182, A, 0, 0, kAucunNom, {L(4569, 4, 28), L(4434, 4, 0)}},  // 2-1-1-10
    {200, A, 0, 0, kAucunNom, {L(4474, 4, 25), L(4434, 4, 0)}},  // 2-1-1-11
    {3, R, 1, 0, kAucunNom, {L(4432, 80, 95), L(4433, 80, 95), L(4461, 80, 95), L(4434, 4, 0)}},  // 2-1-2-1
    {9, A, 1, 0, kAucunNom, {L(4605, 12, 23), L(4432, 80, 95), L(4433, 80, 95), L(4434, 4, 0)}},  // 2-1-2-2
    {10, A, 1, 0, kAucunNom, {L(4638, 8, 21), L(4432, 80, 95), L(4434, 4, 0)}},  // 2-1-2-3
    {11, U, 0, 0, kAucunNom, {L(4456, 8, 11), L(4457, 80, 95), L(4434, 4, 0)}},  // 2-1-2-4
    {13, A, 0, 0, kAucunNom, {L(4545, 8, 12), L(4546, 8, 12), L(4547, 4, 0)}},  // 2-1-3
    {72, A, 0, 0, kAucunNom, {L(4475, 8, 12), L(4506, 12, 8), L(4547, 4, 0)}},  // 2-1-4
    {14, A, 0, 0, kAucunNom, {L(4475, 8, 12), L(4439, 4, 3), L(4548, 8, 0)}},  // 2-1-5-1
    {15, A, 0, 0, kAucunNom, {L(4475, 8, 12), L(4439, 4, 3), L(4550, 4, 1), L(4549, 4, 0)}},  // 2-1-5-2
    {16, A, 0, 0, kAucunNom, {L(4551, 4, 3), L(4552, 4, 3), L(4548, 8, 0)}},  // 2-1-6-1
    {17, A, 0, 0, kAucunNom, {L(4551, 4, 3), L(4552, 4, 3), L(4550, 4, 1), L(4549, 4, 0)}},  // 2-1-6-2
    {196, A, 0, 0, kAucunNom, {L(4475, 8, 12), L(4474, 4, 25), L(4548, 8, 0)}},  // 2-1-7-1
    {197, A, 0, 0, kAucunNom, {L(4475, 8, 12), L(4474, 4, 25), L(4550, 4, 1), L(4549, 4, 0)}},  // 2-1-7-2
    {18, A, 0, 0, kAucunNom, {L(4435, 8, 10), L(4436, 4, 0)}},  // 2-1-8
    {19, A, 0, 0, kAucunNom, {L(4437, 12, 1), L(4591, 4, 0)}},  // 2-1-9-1
    {20, A, 0, 0, kAucunNom, {L(4437, 12, 1), L(4592, 4, 0)}},  // 2-1-9-2
    {21, A, 0, 0, kAucunNom, {L(4437, 12, 1), L(4593, 4, 0)}},  // 2-1-9-3
    {22, A, 0, 0, kAucunNom, {L(4437, 12, 1), L(4594, 4, 0)}},  // 2-1-9-4
    {23, A, 0, 0, kAucunNom, {L(4439, 4, 3), L(4438, 4, 0)}},  // 2-1-9-5
    {24, A, 1, 4404, kAucunNom, {L(4448, 80, 95, kSousInvite), L(4450, 4, 0)}},  // 2-1-10
    {35, A, 0, 0, kAucunNom, {L(4544, 4, 14), L(4530, 80, 1, kSousInvite), L(4531, 80, 0, kSousInvite)}},  // 2-1-11-1
    {28, A, 0, 0, kAucunNom, {L(4533, 8, 12), L(4530, 80, 1, kSousInvite), L(4531, 80, 0, kSousInvite)}},  // 2-1-11-2
    {29, A, 0, 0, kAucunNom, {L(4534, 4, 1), L(4530, 80, 1, kSousInvite), L(4531, 80, 0, kSousInvite)}},  // 2-1-11-3
    {36, A, 0, 0, kAucunNom, {L(4506, 12, 8), L(4530, 80, 1, kSousInvite), L(4531, 80, 0, kSousInvite)}},  // 2-1-11-4
    // 2-1-11-5
    {27, A, 1, 0, kAucunNom, {L(4532, 80, 95, kSousInvite), L(4530, 80, 1, kSousInvite), L(4531, 80, 0, kSousInvite)}},
    // 2-1-11-6
    {153, A, 0, 0, kAucunNom, {L(4453, 4, 1), L(4454, 4, 1), L(4530, 80, 1, kSousInvite), L(4531, 80, 0, kSousInvite)}},
    // 2-1-11-7
    {33, G, 1, 0, kAucunNom, {L(4483, 8, 21), L(4487, 80, 95), L(4530, 80, 1, kSousInvite),
       L(4531, 80, 0, kSousInvite)}},
    // 2-1-11-8
    {30, A, 1, 0, kAucunNom, {L(4438, 4, 1), L(4490, 80, 95), L(4530, 80, 1, kSousInvite),
       L(4531, 80, 0, kSousInvite)}},
    // 2-1-11-9
    {31, A, 0, 0, kAucunNom, {L(4438, 4, 1), L(4491, 4, 1), L(4492, 4, 1), L(4530, 80, 1, kSousInvite),
       L(4531, 80, 0, kSousInvite)}},
    {32, A, 0, 0, kAucunNom, {L(4475, 8, 12), L(4530, 80, 1, kSousInvite), L(4531, 80, 0, kSousInvite)}},  // 2-1-11-10
    {37, A, 0, 0, kAucunNom, {L(4506, 12, 8), L(4530, 80, 1, kSousInvite), L(4531, 80, 0, kSousInvite)}},  // 2-1-11-11
    // 2-1-11-12
    {186, A, 0, 0, kAucunNom, {L(4506, 12, 8), L(4475, 8, 2), L(4530, 80, 1, kSousInvite),
       L(4531, 80, 0, kSousInvite)}},
    {38, A, 0, 0, kAucunNom, {L(4606, 80, 1, kSousInvite)}},  // 2-2-1-1
    {39, A, 0, 0, kAucunNom, {L(4512, 4, 1), L(4513, 8, 13), L(4475, 4, 0)}},  // 2-2-1-2
    {40, A, 0, 0, kAucunNom, {L(4512, 4, 1), L(4514, 8, 13), L(4475, 4, 0)}},  // 2-2-1-3
    {73, A, 0, 0, kAucunNom, {L(4512, 4, 1), L(4516, 8, 8), L(4475, 4, 0)}},  // 2-2-1-4
    {176, A, 0, 0, kAucunNom, {L(4499, 12, 8), L(4500, 12, 8), L(4475, 4, 0)}},  // 2-2-1-5
    {42, A, 0, 0, kAucunNom, {L(4489, 12, 1), L(4515, 4, 0)}},  // 2-2-1-6
    {43, A, 0, 0, kAucunNom, {L(4517, 8, 12), L(4442, 4, 14), L(4518, 4, 0)}},  // 2-2-1-7
    {44, A, 1, 0, kAucunNom, {L(4512, 4, 1), L(4616, 80, 95, kSousInvite), L(4475, 4, 0)}},  // 2-2-1-8
    // 2-2-1-9
    {111, A, 1, 0, kAucunNom, {L(4512, 4, 1), L(4610, 80, 95), L(4468, 80, 95), L(4587, 80, 95), L(4475, 8, 0)}},
    {185, A, 0, 0, kAucunNom, {L(4540, 8, 1), L(4475, 4, 0)}},  // 2-2-1-10
    {46, A, 0, 0, kAucunNom, {L(4581, 80, 1, kSousInvite)}},  // 2-2-2
    {47, A, 0, 0, kAucunNom, {L(4580, 80, 1, kSousInvite)}},  // 2-2-3
    {60, A, 0, 0, kAucunNom, {L(4568, 80, 1, kSousInvite), L(4569, 4, 0)}},  // 2-2-4-1
    {34, A, 0, 0, kAucunNom, {L(4567, 4, 24), L(4506, 12, 8), L(4569, 4, 0)}},  // 2-2-4-2
    {203, A, 0, 0, kAucunNom, {L(4509, 4, 28), L(4442, 4, 14), L(4510, 4, 0)}},  // 2-2-4-3
    {208, A, 1, 0, kAucunNom, {L(4483, 8, 12), L(4570, 4, 1), L(4571, 80, 95), L(4569, 4, 0)}},  // 2-2-4-4
    {209, A, 0, 0, kAucunNom, {L(4657, 80, 30, kSousInvite), L(4569, 4, 0)}},  // 2-2-4-5
    {48, U, 0, 0, kAucunNom, {L(4506, 12, 8), L(4438, 4, 1), L(4444, 80, 95, kSousInvite), L(4439, 4, 0)}},  // 2-2-5-1
    {49, A, 0, 0, kAucunNom, {L(4506, 12, 8), L(4438, 4, 1), L(4440, 4, 1), L(4439, 4, 0)}},  // 2-2-5-2
    {55, A, 0, 0, kAucunNom, {L(4483, 8, 12), L(4440, 4, 1), L(4439, 4, 0)}},  // 2-2-5-3
    {50, A, 0, 0, kAucunNom, {L(4437, 12, 1), L(4439, 4, 0)}},  // 2-2-5-4
    {51, A, 0, 0, kAucunNom, {L(4437, 12, 1), L(4439, 4, 0)}},  // 2-2-5-5
    {118, A, 0, 0, kAucunNom, {L(4474, 4, 25), L(4506, 12, 8), L(4439, 4, 0)}},  // 2-2-5-6
    {204, A, 0, 0, kAucunNom, {L(4470, 4, 25), L(4471, 4, 25), L(4439, 4, 0)}},  // 2-2-5-7
    {57, A, 0, 0, kAucunNom, {L(4483, 8, 21), L(4452, 4, 1), L(4458, 4, 1), L(4459, 4, 0)}},  // 2-2-6
    // 2-2-7-1
    {26, R, 1, 0, kAucunNom, {L(4576, 1, 94), L(4465, 80, 95, kSousInvite), L(4466, 80, 95, kSousInvite),
       L(4467, 80, 95, kSousInvite), L(4579, 80, 95), L(4575, 80, 95), L(4463, 4, 0)}},
    {58, A, 1, 0, kAucunNom, {L(4577, 4, 9), L(4578, 4, 1), L(4575, 80, 95), L(4463, 4, 0)}},  // 2-2-7-2
    // 2-2-7-3
    {12, A, 1, 0, kAucunNom, {L(4605, 12, 23), L(4464, 80, 95, kSousInvite), L(4579, 80, 95), L(4575, 80, 95),
       L(4463, 4, 0)}},
    {198, A, 0, 0, kAucunNom, {L(4434, 4, 1), L(4475, 8, 2), L(4506, 4, 0)}},  // 2-3-1
    {199, A, 0, 0, kAucunNom, {L(4545, 8, 2), L(4546, 8, 2), L(4506, 4, 0)}},  // 2-3-2
    {62, A, 0, 0, kAucunNom, {L(4511, 4, 1), L(4519, 12, 8), L(4506, 4, 0)}},  // 2-3-3
    {183, A, 0, 0, kAucunNom, {L(4511, 4, 1), L(4545, 8, 2), L(4546, 8, 2), L(4506, 4, 0)}},  // 2-3-4
    {63, A, 0, 0, kAucunNom, {L(4511, 4, 1), L(4514, 8, 2), L(4506, 4, 0)}},  // 2-3-5
    {41, A, 0, 0, kAucunNom, {L(4435, 8, 10), L(4506, 4, 0)}},  // 2-3-6
    {61, R, 1, 4406, kAucunNom, {L(4521, 80, 95, kSousInvite), L(4506, 4, 0)}},  // 2-3-7
    {91, A, 1, 0, kAucunNom, {L(4452, 4, 1), L(4558, 80, 95), L(4559, 80, 95), L(4506, 4, 0)}},  // 2-3-8
    {184, A, 0, 0, kAucunNom, {L(4539, 12, 1), L(4506, 4, 0)}},  // 2-3-9
    {179, A, 0, 0, kAucunNom, {L(4506, 12, 8), L(4482, 4, 0)}},  // 2-4-1
    {65, A, 0, 0, kAucunNom, {L(4483, 8, 12), L(4482, 4, 0)}},  // 2-4-2
    {66, A, 0, 0, kAucunNom, {L(4438, 4, 1), L(4482, 4, 0)}},  // 2-4-3
    {64, A, 1, 0, kAucunNom, {L(4480, 80, 95, kSousInvite), L(4481, 4, 0)}},  // 2-4-4
    {152, A, 0, 0, kAucunNom, {L(4453, 4, 1), L(4454, 4, 1), L(4481, 4, 0)}},  // 2-4-5
    {67, G, 1, 0, kAucunNom, {L(4483, 8, 21), L(4487, 80, 95), L(4488, 4, 0)}},  // 2-4-6
    {68, A, 0, 4407, kAucunNom, {L(4483, 8, 21), L(4502, 4, 1), L(4503, 4, 1), L(4488, 4, 0)}},  // 2-4-7
    {69, A, 1, 0, kAucunNom, {L(4438, 4, 1), L(4490, 80, 95), L(4493, 4, 0)}},  // 2-4-8
    {70, A, 0, 0, kAucunNom, {L(4438, 4, 1), L(4491, 4, 1), L(4492, 4, 1), L(4493, 4, 0)}},  // 2-4-9
    {71, A, 0, 0, kAucunNom, {L(4496, 4, 14), L(4497, 4, 14), L(4498, 4, 0)}},  // 2-4-10
    {75, A, 1, 0, kAucunNom, {L(4579, 80, 95), L(4478, 4, 0)}},  // 2-5-1
    {115, A, 0, 0, kAucunNom, {L(4478, 4, 0)}},  // 2-5-2
    {74, A, 1, 0, kAucunNom, {L(4579, 80, 95), L(4478, 4, 0)}},  // 2-5-3
    {116, A, 0, 0, kAucunNom, {L(4478, 4, 0)}},  // 2-5-4
    {77, U, 0, 0, kAucunNom, {L(4439, 4, 3), L(4554, 4, 0)}},  // 2-5-5-1
    {80, U, 0, 0, kAucunNom, {L(4434, 4, 1), L(4475, 8, 12), L(4557, 4, 0)}},  // 2-5-5-2
    {79, U, 0, 0, kAucunNom, {L(4434, 4, 1), L(4506, 12, 8), L(4557, 4, 0)}},  // 2-5-5-3
    {78, U, 0, 0, kAucunNom, {L(4437, 12, 1), L(4556, 4, 0)}},  // 2-5-5-4
    {81, U, 0, 0, kAucunNom, {L(4522, 4, 27), L(4556, 4, 0)}},  // 2-5-5-5
    {84, U, 0, 0, kAucunNom, {L(4555, 4, 26), L(4566, 4, 0)}},  // 2-5-5-6
    {83, G, 0, 0, kAucunNom, {L(4489, 12, 1), L(4563, 4, 0)}},  // 2-5-5-7
    {82, A, 0, 0, kAucunNom, {L(4434, 4, 1), L(4561, 8, 21, kSousInvite), L(4562, 4, 0)}},  // 2-5-5-8
    {85, R, 0, 0, kAucunNom, {L(4434, 4, 1), L(4562, 4, 0)}},  // 2-5-5-9
    {86, R, 0, 0, kAucunNom, {L(4434, 4, 1), L(4565, 4, 0)}},  // 2-5-5-10
    {177, R, 0, 0, kAucunNom, {L(4434, 4, 1), L(4508, 4, 0)}},  // 2-5-5-11
    {87, R, 1, 0, kAucunNom, {L(4480, 80, 95), L(4562, 4, 0)}},  // 2-5-5-12
    {88, R, 1, 0, kAucunNom, {L(4480, 80, 95), L(4565, 4, 0)}},  // 2-5-5-13
    {178, R, 0, 0, kAucunNom, {L(4480, 80, 95), L(4508, 4, 0)}},  // 2-5-5-14
    {202, U, 0, 0, kAucunNom, {L(4569, 4, 28), L(4460, 4, 0)}},  // 2-5-5-15
    {89, A, 1, 0, kAucunNom, {L(4589, 80, 95, kSousInvite), L(4588, 4, 0)}},  // 2-5-6
    {90, A, 1, 0, kAucunNom, {L(4585, 1, 94), L(4586, 80, 95, kSousInvite), L(4572, 4, 0)}},  // 2-5-7
    {149, A, 1, 0, kAucunNom, {L(4484, 80, 95), L(4485, 80, 95, kSousInvite), L(4529, 1, 0)}},  // 2-5-8
    // 2-5-9
    {150, A, 1, 0, kAucunNom, {L(4484, 80, 95), L(4494, 80, 95), L(4485, 80, 95, kSousInvite), L(4529, 1, 0)}},
    // 2-5-10
    {151, A, 1, 0, kAucunNom, {L(4484, 80, 95), L(4494, 80, 95), L(4495, 80, 95), L(4485, 80, 95, kSousInvite),
       L(4529, 1, 0)}},
    {92, A, 1, 0, kAucunNom, {L(4452, 4, 1), L(4558, 80, 95), L(4559, 80, 95), L(4535, 80, 95), L(4472, 4, 0)}},  // 2-6
    {93, A, 1, 0, kAucunNom, {L(4610, 80, 95), L(4611, 4, 0)}},  // 2-7
    {94, A, 1, 0, kAucunNom, {L(4613, 80, 95), L(4614, 9, 0, kBoutons)}},  // 2-8-1
    {95, R, 1, 0, kAucunNom, {L(4432, 80, 95), L(4433, 80, 95), L(4461, 80, 95), L(4614, 9, 0, kBoutons)}},  // 2-8-2
    {173, A, 0, 0, kAucunNom, {L(4568, 80, 1, kSousInvite), L(4567, 4, 0)}},  // 2-9-1-1
    {120, A, 0, 0, kAucunNom, {L(4504, 12, 8), L(4505, 4, 1), L(4567, 4, 24), L(4462, 4, 0)}},  // 2-9-1-2
    {122, A, 0, 0, kAucunNom, {L(4501, 4, 24), L(4507, 4, 24), L(4462, 4, 0)}},  // 2-9-1-3
    {54, A, 0, 0, kAucunNom, {L(4441, 4, 24), L(4442, 4, 14), L(4443, 4, 0)}},  // 2-9-1-4
    // 2-9-1-5
    {205, U, 0, 0, kAucunNom, {L(4483, 8, 21), L(4655, 80, 95), L(4654, 4, 1), L(4571, 80, 95), L(4652, 4, 0)}},
    // 2-9-1-6
    {206, U, 0, 0, kAucunNom, {L(4483, 8, 21), L(4655, 80, 95), L(4654, 4, 1), L(4571, 80, 95), L(4653, 4, 0)}},
    {207, A, 0, 0, kAucunNom, {L(4656, 80, 29, kSousInvite), L(4567, 4, 0)}},  // 2-9-1-7
    {117, U, 0, 0, kAucunNom, {L(4438, 4, 1), L(4444, 80, 95), L(4474, 4, 0)}},  // 2-9-2
    {181, U, 0, 0, kAucunNom, {L(4537, 8, 1), L(4444, 80, 95), L(4538, 4, 0)}},  // 2-9-3
    {191, U, 0, 0, kAucunNom, {L(4643, 4, 1), L(4644, 4, 1), L(4645, 80, 95), L(4646, 4, 0)}},  // 2-9-4
    // 2-9-5
    {195, U, 0, 0, kAucunNom, {L(4647, 4, 1), L(4649, 80, 95), L(4648, 4, 1), L(4650, 80, 95), L(4651, 4, 0)}},
    {121, A, 1, 0, kAucunNom, {L(4567, 4, 24), L(4527, 80, 95), L(4536, 4, 0)}},  // 2-9-6
    {96, A, 0, 0, kNomAf, {L(4590, 4, 15), L(4617, 4, 0)}},  // 2-10-1
    {76, U, 0, 0, kNomAf, {L(4435, 8, 10), L(4617, 4, 0)}},  // 2-10-2
    {97, R, 0, 0, kNomAf, {L(4434, 4, 1), L(4617, 4, 0)}},  // 2-10-3
    {98, R, 0, 0, kNomAf, {L(4506, 12, 8), L(4617, 4, 0)}},  // 2-10-4
    {210, A, 0, 0, kNomAf, {L(4658, 80, 0, kSousInvite | kBoutons), L(4617, 4, 0)}},  // 2-10-5
    {101, A, 0, 4401, kNomCm, {L(4623, 80, 51, kSousInvite), L(4622, 7, 97), L(4640, 4, 0)}},  // 2-11-1
    {102, A, 0, 4401, kNomCm, {L(4623, 80, 51, kSousInvite), L(4622, 7, 97), L(4640, 4, 0)}},  // 2-11-2
    {103, A, 0, 4401, kNomCm, {L(4630, 80, 18, kSousInvite), L(4449, 7, 97), L(4640, 4, 0)}},  // 2-11-3
    {113, A, 0, 4405, kNomCm, {L(4630, 80, 18, kSousInvite), L(4449, 7, 97), L(4640, 4, 0)}},  // 2-11-4
    {119, A, 0, 0, kNomCm, {L(4622, 7, 97), L(4640, 4, 0)}},  // 2-11-5
    {114, A, 0, 0, kNomCm, {L(4639, 4, 71, kSousInvite), L(4622, 7, 97), L(4640, 4, 0)}},  // 2-11-6
    // 2-11-7
    {104, A, 0, 4401, kNomCm, {L(4631, 80, 71, kSousInvite), L(4632, 80, 95, kSousInvite), L(4622, 7, 97),
       L(4640, 4, 0)}},
    {106, A, 0, 4401, kNomCm, {L(4624, 80, 101, kSousInvite), L(4622, 7, 97), L(4640, 4, 0)}},  // 2-11-8
    {105, A, 0, 4401, kNomCm, {L(4629, 80, 102, kSousInvite), L(4451, 7, 97), L(4640, 4, 0)}},  // 2-11-9
    {53, A, 0, 4403, kNomCm, {L(4451, 7, 97), L(4640, 4, 0)}},  // 2-11-10-1
    {59, A, 0, 0, kNomCm, {L(4506, 12, 8), L(4445, 2, 94), L(4622, 7, 97), L(4640, 4, 0)}},  // 2-11-10-2
    {99, G, 1, 0, kNomCm, {L(4523, 80, 95), L(4487, 80, 95), L(4622, 7, 97), L(4640, 4, 0)}},  // 2-11-10-3
    // 2-11-10-4
    {45, G, 1, 4408, kNomCm, {L(4524, 80, 95), L(4525, 80, 95), L(4526, 80, 95), L(4487, 80, 95), L(4622, 7, 97),
       L(4640, 4, 0)}},
    // 2-11-11
    {100, A, 0, 4401, kNomCm, {L(4619, 40, 0), L(4620, 40, 0), L(4621, 40, 0), L(4622, 7, 97), L(4640, 4, 0)}},
    // 2-11-12
    {25, A, 1, 0, kNomCm, {L(4603, 80, 97, kSousInvite), L(4604, 80, 95), L(4596, 80, 95), L(4622, 7, 97),
       L(4640, 4, 0)}},
    {190, A, 1, 4410, kNomCm, {L(4573, 80, 95), L(4574, 80, 95), L(4622, 7, 97), L(4640, 4, 0)}},  // 2-11-13
};
// Stops the build when a row is lost or added by accident; a new construction must raise the
// number. It checks the count alone, not that the codes are distinct: a second row with the same
// code would never be found by DialogueDeCommande, which stops at the first.
static_assert(std::size(kConstructions) == 150);

// The option commands; their answers and extra lines are filled by the dialog itself. The
// yes/no extra line of 163, 172, 193 and 258 is its question.
constexpr TDialogueCommande kOptions[] = {
    {108, A, 0, 0, kAucunNom, {L(4478, 4, 70), L(4633, 80, 95, kSousInvite)}},
    {109, A, 0, 0, kAucunNom, {L(4434, 4, 69), L(4634, 4, 1)}},
    {110, R, 0, 0, kAucunNom, {L(4434, 4, 69), L(4432, 80, 95), L(4433, 80, 95), L(4461, 80, 95)}},
    {137, A, 0, 4401, kAucunNom, {L(4522, 4, 7), L(4628, 80, 103, kSousInvite)}},
    {138, A, 0, 4401, kAucunNom, {L(4625, 80, 20, kSousInvite), L(4626, 80, 0, kSousInvite)}},
    {139, A, 0, 0, kAucunNom, {L(4635, 10, 96)}},
    {148, A, 0, 0, kAucunNom, {L(4479, 8, 94)}},
    {163, O, 0, 4400, kAucunNom, {L(4637, 40, 95)}},
    {172, O, 0, 0, kAucunNom, {L(4599, 4, 94)}},
    {188, A, 0, 4410, kAucunNom, {L(4573, 15, 94), L(4574, 15, 94)}},
    {192, A, 0, 0, kAucunNom, {L(4506, 12, 8), L(4445, 2, 94)}},
    {193, O, 0, 0, kAucunNom, {L(4506, 12, 8)}},
    {258, O, 0, 0, kAucunNom, {L(4599, 4, 94)}},
};

}  // namespace

// Gives the lines the row really has, without copying them. The array has the same size in every
// row, and the entries a row does not fill have prompt 0. Command 1 fills one entry and gives a
// span of one line; command 26 fills seven and gives seven. The span points into this object, so
// it must not outlive it: with the rows of the tables that is no limit, but with a temporary copy
// of a row it is.
std::span<const TLigneTable> TDialogueCommande::Lignes() const {
  // The search stops at the first prompt 0, so the lines of a row must follow each other without a
  // gap; anything after a gap would be dropped. When the array is full there is no 0 to find, fin
  // is the end of the array and the whole of it is returned.
  const auto fin = std::find_if(lignes.begin(), lignes.end(), [](const TLigneTable& l) { return l.invite == 0; });
  // The end is exclusive, so the entry with prompt 0 is never part of the result.
  return {lignes.begin(), fin};
}

// The rows are in the order of their option numbers, not of their codes: the first three are
// commands 1, 52 and 6. A position in the span is therefore not a command code, and a binary
// search by code would fail.
std::span<const TDialogueCommande> DialoguesConstructions() { return kConstructions; }
// These thirteen rows do happen to be in rising order of code, from 108 to 258, but the lookup
// does not depend on it.
std::span<const TDialogueCommande> DialoguesOptions() { return kOptions; }

// Finds the row of a command in either table by a plain scan, which suits rows not sorted by code
// and a total of 163 of them. The code needs sixteen bits, since 258 does not fit in a byte. The
// pointer refers to the table itself, so the caller neither frees it nor changes what it points
// to.
const TDialogueCommande* DialogueDeCommande(std::uint16_t commande) {
  // The loop copies two spans, not the rows, so the address returned from inside it is that of the
  // static row and remains good after the loop's variables are gone. No code is in both tables, so
  // their order does not alter the result; an option added with a construction's code would be
  // hidden by it.
  for (std::span<const TDialogueCommande> table : {DialoguesConstructions(), DialoguesOptions()})
    for (const TDialogueCommande& d : table)
      if (d.commande == commande) return &d;
  // Reached for a code that is in neither table, such as 0, 56 or 107. Callers must test for null
  // before they read the row.
  return nullptr;
}

// Reads the extra line's kind straight from the command's row: 3 gives the frame, 11 the unit, 193
// the yes/no question and 1 none.
char GenreLigneSupplementaire(std::uint16_t commande) {
  const TDialogueCommande* d = DialogueDeCommande(commande);
  // An unknown command gets the same answer as one without an extra line, so callers need no null
  // test here. A caller that must tell the two apart has to use DialogueDeCommande.
  return d != nullptr ? d->ligneSupplementaire : ligne_supplementaire::kAucune;
}

}  // namespace trigonel
