// The creation dialogs that the engine fills for its host: every construction and option
// command's lines against the tables they were specified by, the frame and unit lists, the
// filling of the option commands, the modification round trip, the insertion of names and
// the preview of expressions.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "language/creation_dialog.h"
#include "language/figure_files.h"
#include "language/figure_menu_tree.h"
#include "language/rollback_stack.h"
#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "view_figure_fixture.h"
#include "window/creation_dialog_filling.h"

namespace trigonel {
namespace {

using platform::Cp1252ToUtf8;
using platform::Utf8ToCp1252;

// Three points, two user frames and a user unit, a point given in R2, a circle with a free
// point on it, a free real of an interval and a curve.
constexpr std::string_view kFigure =
    "Figure Orbivale\r\n"
    "Numéro de version: 1\r\n"
    "A point libre dans l'espace\r\n"
    "Objet libre A, paramètres: 1, 0, 0\r\n"
    "B point libre dans l'espace\r\n"
    "Objet libre B, paramètres: 0, 2, 0\r\n"
    "C point libre dans l'espace\r\n"
    "Objet libre C, paramètres: 0, 0, 3\r\n"
    "R1 repère (A,vec(i),vec(j),vec(k))\r\n"
    "R2 repère (B,vec(i),vec(j),vec(k))\r\n"
    "U1 unité de longueur (vecteur unitaire 2*vec(i))\r\n"
    "P point de coordonnées (1,2,3) dans le repère R2\r\n"
    "c cercle de centre A passant par B dans le plan oxy\r\n"
    "M point libre sur le cercle c\r\n"
    "r réel libre de [0,5]\r\n"
    "G courbe paramétrée par X=t, Y=t, Z=0, t décrivant [0,1] (50 points, repère Rxyz)\r\n"
    "Fin de la figure";

// One row of the tables: command, option number, extra line ('-' none, '.' frame, '/' unit,
// '0' angle), hidden unit line, header, lines as prompt/width/kind, '*' for a field under
// its prompt and 'E' for expression buttons on a line of another kind than 95.
struct Ligne {
  unsigned commande;
  // Positions in the menu tree from the top, joined by hyphens; empty for 258, which has no place
  // in the menu.
  const char* chemin;
  char supplementaire;
  // False means that the closing line is not checked from the table, not that there is none: 172
  // and 258 have one, and CopyAndPrintDialogs checks it.
  bool ligneUnite;
  unsigned entete;
  // For example "4448/80/95*" is prompt 4448, at most 80 characters, kind 95, with the field under
  // its prompt. The expression buttons follow from kind 95, so no 'E' is written.
  const char* lignes;
};

// The construction commands in menu order. The drawing-by-block command's object list is
// 80 wide, as every answer holds at most 80 characters.
const Ligne kConstructions[] = {
    {1, "2-1-1-1", '-', false, 0, "4434/4/0"},
    {52, "2-1-1-2", '-', false, 0, "4506/12/8 ; 4434/4/0"},
    {6, "2-1-1-3", '-', false, 0, "4475/8/12 ; 4434/4/0"},
    {5, "2-1-1-4", '-', false, 0, "4601/8/11 ; 4434/4/0"},
    {4, "2-1-1-5", '-', false, 0, "4435/8/10 ; 4434/4/0"},
    {7, "2-1-1-6", '-', false, 0, "4439/4/3 ; 4434/4/0"},
    {8, "2-1-1-7", '-', false, 0, "4459/4/4 ; 4434/4/0"},
    {2, "2-1-1-8", '.', false, 0, "4434/4/0"},
    {112, "2-1-1-9", '-', false, 0, "4638/8/21 ; 4434/4/0"},
    {182, "2-1-1-10", '-', false, 0, "4569/4/28 ; 4434/4/0"},
    {200, "2-1-1-11", '-', false, 0, "4474/4/25 ; 4434/4/0"},
    {3, "2-1-2-1", '.', true, 0, "4432/80/95 ; 4433/80/95 ; 4461/80/95 ; 4434/4/0"},
    {9, "2-1-2-2", '-', true, 0, "4605/12/23 ; 4432/80/95 ; 4433/80/95 ; 4434/4/0"},
    {10, "2-1-2-3", '-', true, 0, "4638/8/21 ; 4432/80/95 ; 4434/4/0"},
    {11, "2-1-2-4", '/', false, 0, "4456/8/11 ; 4457/80/95 ; 4434/4/0"},
    {13, "2-1-3", '-', false, 0, "4545/8/12 ; 4546/8/12 ; 4547/4/0"},
    {72, "2-1-4", '-', false, 0, "4475/8/12 ; 4506/12/8 ; 4547/4/0"},
    {14, "2-1-5-1", '-', false, 0, "4475/8/12 ; 4439/4/3 ; 4548/8/0"},
    {15, "2-1-5-2", '-', false, 0, "4475/8/12 ; 4439/4/3 ; 4550/4/1 ; 4549/4/0"},
    {16, "2-1-6-1", '-', false, 0, "4551/4/3 ; 4552/4/3 ; 4548/8/0"},
    {17, "2-1-6-2", '-', false, 0, "4551/4/3 ; 4552/4/3 ; 4550/4/1 ; 4549/4/0"},
    {196, "2-1-7-1", '-', false, 0, "4475/8/12 ; 4474/4/25 ; 4548/8/0"},
    {197, "2-1-7-2", '-', false, 0, "4475/8/12 ; 4474/4/25 ; 4550/4/1 ; 4549/4/0"},
    {18, "2-1-8", '-', false, 0, "4435/8/10 ; 4436/4/0"},
    {19, "2-1-9-1", '-', false, 0, "4437/12/1 ; 4591/4/0"},
    {20, "2-1-9-2", '-', false, 0, "4437/12/1 ; 4592/4/0"},
    {21, "2-1-9-3", '-', false, 0, "4437/12/1 ; 4593/4/0"},
    {22, "2-1-9-4", '-', false, 0, "4437/12/1 ; 4594/4/0"},
    {23, "2-1-9-5", '-', false, 0, "4439/4/3 ; 4438/4/0"},
    {24, "2-1-10", '-', true, 4404, "4448/80/95* ; 4450/4/0"},
    {35, "2-1-11-1", '-', false, 0, "4544/4/14 ; 4530/80/1* ; 4531/80/0*"},
    {28, "2-1-11-2", '-', false, 0, "4533/8/12 ; 4530/80/1* ; 4531/80/0*"},
    {29, "2-1-11-3", '-', false, 0, "4534/4/1 ; 4530/80/1* ; 4531/80/0*"},
    {36, "2-1-11-4", '-', false, 0, "4506/12/8 ; 4530/80/1* ; 4531/80/0*"},
    {27, "2-1-11-5", '-', true, 0, "4532/80/95* ; 4530/80/1* ; 4531/80/0*"},
    {153, "2-1-11-6", '-', false, 0, "4453/4/1 ; 4454/4/1 ; 4530/80/1* ; 4531/80/0*"},
    {33, "2-1-11-7", '0', true, 0, "4483/8/21 ; 4487/80/95 ; 4530/80/1* ; 4531/80/0*"},
    {30, "2-1-11-8", '-', true, 0, "4438/4/1 ; 4490/80/95 ; 4530/80/1* ; 4531/80/0*"},
    {31, "2-1-11-9", '-', false, 0, "4438/4/1 ; 4491/4/1 ; 4492/4/1 ; 4530/80/1* ; 4531/80/0*"},
    {32, "2-1-11-10", '-', false, 0, "4475/8/12 ; 4530/80/1* ; 4531/80/0*"},
    {37, "2-1-11-11", '-', false, 0, "4506/12/8 ; 4530/80/1* ; 4531/80/0*"},
    {186, "2-1-11-12", '-', false, 0, "4506/12/8 ; 4475/8/2 ; 4530/80/1* ; 4531/80/0*"},
    {38, "2-2-1-1", '-', false, 0, "4606/80/1*"},
    {39, "2-2-1-2", '-', false, 0, "4512/4/1 ; 4513/8/13 ; 4475/4/0"},
    {40, "2-2-1-3", '-', false, 0, "4512/4/1 ; 4514/8/13 ; 4475/4/0"},
    {73, "2-2-1-4", '-', false, 0, "4512/4/1 ; 4516/8/8 ; 4475/4/0"},
    {176, "2-2-1-5", '-', false, 0, "4499/12/8 ; 4500/12/8 ; 4475/4/0"},
    {42, "2-2-1-6", '-', false, 0, "4489/12/1 ; 4515/4/0"},
    {43, "2-2-1-7", '-', false, 0, "4517/8/12 ; 4442/4/14 ; 4518/4/0"},
    {44, "2-2-1-8", '-', true, 0, "4512/4/1 ; 4616/80/95* ; 4475/4/0"},
    {111, "2-2-1-9", '-', true, 0, "4512/4/1 ; 4610/80/95 ; 4468/80/95 ; 4587/80/95 ; 4475/8/0"},
    {185, "2-2-1-10", '-', false, 0, "4540/8/1 ; 4475/4/0"},
    {46, "2-2-2", '-', false, 0, "4581/80/1*"},
    {47, "2-2-3", '-', false, 0, "4580/80/1*"},
    {60, "2-2-4-1", '-', false, 0, "4568/80/1* ; 4569/4/0"},
    {34, "2-2-4-2", '-', false, 0, "4567/4/24 ; 4506/12/8 ; 4569/4/0"},
    {203, "2-2-4-3", '-', false, 0, "4509/4/28 ; 4442/4/14 ; 4510/4/0"},
    {208, "2-2-4-4", '-', true, 0, "4483/8/12 ; 4570/4/1 ; 4571/80/95 ; 4569/4/0"},
    {209, "2-2-4-5", '-', false, 0, "4657/80/30* ; 4569/4/0"},
    {48, "2-2-5-1", '/', false, 0, "4506/12/8 ; 4438/4/1 ; 4444/80/95* ; 4439/4/0"},
    {49, "2-2-5-2", '-', false, 0, "4506/12/8 ; 4438/4/1 ; 4440/4/1 ; 4439/4/0"},
    {55, "2-2-5-3", '-', false, 0, "4483/8/12 ; 4440/4/1 ; 4439/4/0"},
    {50, "2-2-5-4", '-', false, 0, "4437/12/1 ; 4439/4/0"},
    {51, "2-2-5-5", '-', false, 0, "4437/12/1 ; 4439/4/0"},
    {118, "2-2-5-6", '-', false, 0, "4474/4/25 ; 4506/12/8 ; 4439/4/0"},
    {204, "2-2-5-7", '-', false, 0, "4470/4/25 ; 4471/4/25 ; 4439/4/0"},
    {57, "2-2-6", '-', false, 0, "4483/8/21 ; 4452/4/1 ; 4458/4/1 ; 4459/4/0"},
    {26, "2-2-7-1", '.', true, 0, "4576/1/94 ; 4465/80/95* ; 4466/80/95* ; 4467/80/95* ; "
     "4579/80/95 ; 4575/80/95 ; 4463/4/0"},
    {58, "2-2-7-2", '-', true, 0, "4577/4/9 ; 4578/4/1 ; 4575/80/95 ; 4463/4/0"},
    {12, "2-2-7-3", '-', true, 0, "4605/12/23 ; 4464/80/95* ; 4579/80/95 ; 4575/80/95 ; 4463/4/0"},
    {198, "2-3-1", '-', false, 0, "4434/4/1 ; 4475/8/2 ; 4506/4/0"},
    {199, "2-3-2", '-', false, 0, "4545/8/2 ; 4546/8/2 ; 4506/4/0"},
    {62, "2-3-3", '-', false, 0, "4511/4/1 ; 4519/12/8 ; 4506/4/0"},
    {183, "2-3-4", '-', false, 0, "4511/4/1 ; 4545/8/2 ; 4546/8/2 ; 4506/4/0"},
    {63, "2-3-5", '-', false, 0, "4511/4/1 ; 4514/8/2 ; 4506/4/0"},
    {41, "2-3-6", '-', false, 0, "4435/8/10 ; 4506/4/0"},
    {61, "2-3-7", '.', true, 4406, "4521/80/95* ; 4506/4/0"},
    {91, "2-3-8", '-', true, 0, "4452/4/1 ; 4558/80/95 ; 4559/80/95 ; 4506/4/0"},
    {184, "2-3-9", '-', false, 0, "4539/12/1 ; 4506/4/0"},
    {179, "2-4-1", '-', false, 0, "4506/12/8 ; 4482/4/0"},
    {65, "2-4-2", '-', false, 0, "4483/8/12 ; 4482/4/0"},
    {66, "2-4-3", '-', false, 0, "4438/4/1 ; 4482/4/0"},
    {64, "2-4-4", '-', true, 0, "4480/80/95* ; 4481/4/0"},
    {152, "2-4-5", '-', false, 0, "4453/4/1 ; 4454/4/1 ; 4481/4/0"},
    {67, "2-4-6", '0', true, 0, "4483/8/21 ; 4487/80/95 ; 4488/4/0"},
    {68, "2-4-7", '-', false, 4407, "4483/8/21 ; 4502/4/1 ; 4503/4/1 ; 4488/4/0"},
    {69, "2-4-8", '-', true, 0, "4438/4/1 ; 4490/80/95 ; 4493/4/0"},
    {70, "2-4-9", '-', false, 0, "4438/4/1 ; 4491/4/1 ; 4492/4/1 ; 4493/4/0"},
    {71, "2-4-10", '-', false, 0, "4496/4/14 ; 4497/4/14 ; 4498/4/0"},
    {75, "2-5-1", '-', true, 0, "4579/80/95 ; 4478/4/0"},
    {115, "2-5-2", '-', false, 0, "4478/4/0"},
    {74, "2-5-3", '-', true, 0, "4579/80/95 ; 4478/4/0"},
    {116, "2-5-4", '-', false, 0, "4478/4/0"},
    {77, "2-5-5-1", '/', false, 0, "4439/4/3 ; 4554/4/0"},
    {80, "2-5-5-2", '/', false, 0, "4434/4/1 ; 4475/8/12 ; 4557/4/0"},
    {79, "2-5-5-3", '/', false, 0, "4434/4/1 ; 4506/12/8 ; 4557/4/0"},
    {78, "2-5-5-4", '/', false, 0, "4437/12/1 ; 4556/4/0"},
    {81, "2-5-5-5", '/', false, 0, "4522/4/27 ; 4556/4/0"},
    {84, "2-5-5-6", '/', false, 0, "4555/4/26 ; 4566/4/0"},
    {83, "2-5-5-7", '0', false, 0, "4489/12/1 ; 4563/4/0"},
    {82, "2-5-5-8", '-', false, 0, "4434/4/1 ; 4561/8/21* ; 4562/4/0"},
    {85, "2-5-5-9", '.', false, 0, "4434/4/1 ; 4562/4/0"},
    {86, "2-5-5-10", '.', false, 0, "4434/4/1 ; 4565/4/0"},
    {177, "2-5-5-11", '.', false, 0, "4434/4/1 ; 4508/4/0"},
    {87, "2-5-5-12", '.', true, 0, "4480/80/95 ; 4562/4/0"},
    {88, "2-5-5-13", '.', true, 0, "4480/80/95 ; 4565/4/0"},
    {178, "2-5-5-14", '.', false, 0, "4480/80/95 ; 4508/4/0"},
    {202, "2-5-5-15", '/', false, 0, "4569/4/28 ; 4460/4/0"},
    {89, "2-5-6", '-', true, 0, "4589/80/95* ; 4588/4/0"},
    {90, "2-5-7", '-', true, 0, "4585/1/94 ; 4586/80/95* ; 4572/4/0"},
    {149, "2-5-8", '-', true, 0, "4484/80/95 ; 4485/80/95* ; 4529/1/0"},
    {150, "2-5-9", '-', true, 0, "4484/80/95 ; 4494/80/95 ; 4485/80/95* ; 4529/1/0"},
    {151, "2-5-10", '-', true, 0, "4484/80/95 ; 4494/80/95 ; 4495/80/95 ; 4485/80/95* ; 4529/1/0"},
    {92, "2-6", '-', true, 0, "4452/4/1 ; 4558/80/95 ; 4559/80/95 ; 4535/80/95 ; 4472/4/0"},
    {93, "2-7", '-', true, 0, "4610/80/95 ; 4611/4/0"},
    {94, "2-8-1", '-', true, 0, "4613/80/95 ; 4614/9/0E"},
    {95, "2-8-2", '.', true, 0, "4432/80/95 ; 4433/80/95 ; 4461/80/95 ; 4614/9/0E"},
    {173, "2-9-1-1", '-', false, 0, "4568/80/1* ; 4567/4/0"},
    {120, "2-9-1-2", '-', false, 0, "4504/12/8 ; 4505/4/1 ; 4567/4/24 ; 4462/4/0"},
    {122, "2-9-1-3", '-', false, 0, "4501/4/24 ; 4507/4/24 ; 4462/4/0"},
    {54, "2-9-1-4", '-', false, 0, "4441/4/24 ; 4442/4/14 ; 4443/4/0"},
    {205, "2-9-1-5", '/', false, 0, "4483/8/21 ; 4655/80/95 ; 4654/4/1 ; 4571/80/95 ; 4652/4/0"},
    {206, "2-9-1-6", '/', false, 0, "4483/8/21 ; 4655/80/95 ; 4654/4/1 ; 4571/80/95 ; 4653/4/0"},
    {207, "2-9-1-7", '-', false, 0, "4656/80/29* ; 4567/4/0"},
    {117, "2-9-2", '/', false, 0, "4438/4/1 ; 4444/80/95 ; 4474/4/0"},
    {181, "2-9-3", '/', false, 0, "4537/8/1 ; 4444/80/95 ; 4538/4/0"},
    {191, "2-9-4", '/', false, 0, "4643/4/1 ; 4644/4/1 ; 4645/80/95 ; 4646/4/0"},
    {195, "2-9-5", '/', false, 0, "4647/4/1 ; 4649/80/95 ; 4648/4/1 ; 4650/80/95 ; 4651/4/0"},
    {121, "2-9-6", '-', true, 0, "4567/4/24 ; 4527/80/95 ; 4536/4/0"},
    {96, "2-10-1", '-', false, 0, "4590/4/15 ; 4617/4/0"},
    {76, "2-10-2", '/', false, 0, "4435/8/10 ; 4617/4/0"},
    {97, "2-10-3", '.', false, 0, "4434/4/1 ; 4617/4/0"},
    {98, "2-10-4", '.', false, 0, "4506/12/8 ; 4617/4/0"},
    {210, "2-10-5", '-', false, 0, "4658/80/0*E ; 4617/4/0"},
    {101, "2-11-1", '-', false, 4401, "4623/80/51* ; 4622/7/97 ; 4640/4/0"},
    {102, "2-11-2", '-', false, 4401, "4623/80/51* ; 4622/7/97 ; 4640/4/0"},
    {103, "2-11-3", '-', false, 4401, "4630/80/18* ; 4449/7/97 ; 4640/4/0"},
    {113, "2-11-4", '-', false, 4405, "4630/80/18* ; 4449/7/97 ; 4640/4/0"},
    {119, "2-11-5", '-', false, 0, "4622/7/97 ; 4640/4/0"},
    {114, "2-11-6", '-', false, 0, "4639/4/71* ; 4622/7/97 ; 4640/4/0"},
    {104, "2-11-7", '-', false, 4401, "4631/80/71* ; 4632/80/95* ; 4622/7/97 ; 4640/4/0"},
    {106, "2-11-8", '-', false, 4401, "4624/80/101* ; 4622/7/97 ; 4640/4/0"},
    {105, "2-11-9", '-', false, 4401, "4629/80/102* ; 4451/7/97 ; 4640/4/0"},
    {53, "2-11-10-1", '-', false, 4403, "4451/7/97 ; 4640/4/0"},
    {59, "2-11-10-2", '-', false, 0, "4506/12/8 ; 4445/2/94 ; 4622/7/97 ; 4640/4/0"},
    {99, "2-11-10-3", '0', true, 0, "4523/80/95 ; 4487/80/95 ; 4622/7/97 ; 4640/4/0"},
    {45, "2-11-10-4", '0', true, 4408, "4524/80/95 ; 4525/80/95 ; 4526/80/95 ; 4487/80/95 ; 4622/7/97 ; 4640/4/0"},
    {100, "2-11-11", '-', false, 4401, "4619/40/0 ; 4620/40/0 ; 4621/40/0 ; 4622/7/97 ; 4640/4/0"},
    {25, "2-11-12", '-', true, 0, "4603/80/97* ; 4604/80/95 ; 4596/80/95 ; 4622/7/97 ; 4640/4/0"},
    {190, "2-11-13", '-', true, 4410, "4573/80/95 ; 4574/80/95 ; 4622/7/97 ; 4640/4/0"},

};

// The option commands with their own lines ("1" marks the yes/no extra line).
const Ligne kOptions[] = {
    {108, "3-5", '-', false, 0, "4478/4/70 ; 4633/80/95*"},
    {109, "3-6", '-', false, 0, "4434/4/69 ; 4634/4/1"},
    {110, "3-7", '.', false, 0, "4434/4/69 ; 4432/80/95 ; 4433/80/95 ; 4461/80/95"},
    {137, "5-2", '-', false, 4401, "4522/4/7 ; 4628/80/103*"},
    {138, "5-7", '-', false, 4401, "4625/80/20* ; 4626/80/0*"},
    {139, "5-4", '-', false, 0, "4635/10/96"},
    {148, "3-9", '-', false, 0, "4479/8/94"},
    {163, "3-2", '1', false, 4400, "4637/40/95"},
    {172, "6-2", '1', false, 0, "4599/4/94"},
    {188, "7-10", '-', false, 4410, "4573/15/94 ; 4574/15/94"},
    {192, "7-5", '-', false, 0, "4506/12/8 ; 4445/2/94"},
    {193, "4-14", '1', false, 0, "4506/12/8"},
    {258, "", '1', false, 0, "4599/4/94"},
};

// Loads kFigure into the view figure f before each test. The helpers convert between the UTF-8 of
// this source and the CP1252 of the engine, so expected texts can be written with their accents.
class CreationDialog : public test::TestAvecFigureVue {
 protected:
  void SetUp() override {
    TestAvecFigureVue::SetUp();
    // The text is converted first, as the engine reads CP1252. A fatal failure here keeps the test
    // body from running on a half-built figure.
    ASSERT_EQ(ExecuteTexteFigure(*f, Utf8ToCp1252(kFigure), 1), 0);
    platform::headless::ClearMessageBoxes();
  }
  void TearDown() override {
    // The rollback stack is not part of the figure, so saves left by one test would otherwise be
    // there for the next.
    VidePileSauvegardes();
    TestAvecFigureVue::TearDown();
  }
  TNumeroObjet N(std::string_view nom) const { return DonneNumeroObjetNomme(Utf8ToCp1252(nom), *f); }
  // The dialog of the command, filled afresh.
  TCreationDialog& Ouvre(unsigned commande) {
    // INITDIALOGUEBOITESAISIE takes no command argument: it reads the pending command from the
    // figure, which therefore has to be set first.
    f->commandeEnAttente = static_cast<std::uint16_t>(commande);
    INITDIALOGUEBOITESAISIE(f);
    // The reference points into the figure's single dialog. Finish reading it before opening
    // another command or freeing the dialog.
    return *f->dialogue;
  }
  static std::string Reponse(const TCreationDialog& d, unsigned ligne) {
    return Cp1252ToUtf8(std::string(d.lignes[ligne].reponse.texte()));
  }
  static void Repond(TCreationDialog& d, unsigned ligne, std::string_view texte) {
    d.lignes[ligne].reponse.affecte(Utf8ToCp1252(texte));
  }
  // Returns the recorded texts in order, so comparing the whole vector checks the number of boxes
  // as well as their wording.
  std::vector<std::string> Boites() const {
    std::vector<std::string> t;
    for (const auto& b : platform::headless::MessageBoxes()) t.push_back(Cp1252ToUtf8(b.text));
    return t;
  }
};

// The record against its row: title, help, header, extra line, regular lines and unit line.
void VerifieLignes(const TCreationDialog& d, const Ligne& l) {
  SCOPED_TRACE(l.commande);
  // Title texts are numbered 4000 above their command: command 26 has title 4026.
  EXPECT_EQ(d.titre, l.commande + 4000);
  // Printing, command 258, borrows the help of 242; the other rows use their own number.
  EXPECT_EQ(d.commandeAide, l.commande == 258 ? 242u : l.commande);
  EXPECT_EQ(d.texteEntete, l.entete);
  EXPECT_EQ(d.ligneCourante, l.commande == 26 ? 2 : 1);
  const char genre = l.supplementaire;
  EXPECT_EQ(d.genreLigneSupplementaire, genre);
  const std::uint16_t invite0 = genre == '.' ? 4607 : genre == '/' ? 4608 : genre == '0' ? 4609 : 0;
  // The yes/no rows have a prompt of their own, such as 4612 for command 193 or 4600 for 172. The
  // tests of those commands check it.
  if (genre != '1') {
    EXPECT_EQ(d.lignes[0].invite, invite0);
  }

  // The last two groups are optional but always take part in the match, so they read as empty when
  // the sign is absent. "4614/9/0E" gives 4614, 9, 0, an empty group and E. The search skips the
  // semicolons and spaces between items.
  const std::regex ligne(R"((\d+)/(\d+)/(\d+)(\*?)(E?))");
  // The regex iterator keeps positions inside this string, so it has to be a named object that
  // outlives the loop.
  const std::string texte = l.lignes;
  unsigned k = 0;
  for (auto it = std::sregex_iterator(texte.begin(), texte.end(), ligne); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const TCreationDialogLine& x = d.lignes[++k];
    SCOPED_TRACE(k);
    EXPECT_EQ(x.invite, std::stoul(m[1]));
    EXPECT_EQ(x.longueurMax, std::stoul(m[2]));
    EXPECT_EQ(x.genreDonnee, std::stoul(m[3]));
    // The flag is the reverse of the asterisk: 1 when prompt and field share a line, 0 when the
    // field lies below.
    EXPECT_EQ(x.uneLigne, m[4].length() == 0 ? 1 : 0);
    EXPECT_EQ(x.boutonsExpression, m[5].length() != 0 || x.genreDonnee == 95 ? 1 : 0);
  }
  // After the loop k is the number of items in the row, so a dialog with surplus lines fails here
  // even if the listed ones match.
  EXPECT_EQ(d.nombreLignes, k);
  // The unit line stands just after the counted lines and is not part of nombreLignes. Command 3
  // has four lines, so its unit line is number 5. It is present but stays hidden at first.
  if (l.ligneUnite) {
    EXPECT_EQ(d.ligneFinalePresente, 1);
    EXPECT_EQ(d.ligneFinaleVisible, 0);
    EXPECT_EQ(d.lignes[k + 1].invite, 4608);
    EXPECT_EQ(d.lignes[k + 1].longueurMax, 4);
  }
}

TEST_F(CreationDialog, EveryCommandGetsTheLinesOfItsTable) {
  TEnsemble creer;
  // The expected set comes from the menu tree itself, so a construction added there without a row
  // makes the comparison of the two sets fail.
  MembresOption(kPopupCreer, creer);
  TEnsemble vues;
  for (const Ligne& l : kConstructions) {
    EXPECT_EQ(CheminOptionMenu(static_cast<std::uint16_t>(l.commande)), l.chemin) << l.commande;
    vues.set(l.commande);
    VerifieLignes(Ouvre(l.commande), l);
  }
  // Every construction command of the menu has its row, and only those.
  EXPECT_EQ(vues, creer);
  // These rows are checked in the same way but not collected, since their commands lie outside the
  // creation menu.
  for (const Ligne& l : kOptions) {
    EXPECT_EQ(CheminOptionMenu(static_cast<std::uint16_t>(l.commande)), l.chemin) << l.commande;
    VerifieLignes(Ouvre(l.commande), l);
  }
  // A command without lines gets its title and nothing else.
  const TCreationDialog& d = Ouvre(147);
  EXPECT_EQ(d.titre, 4147);
  EXPECT_EQ(d.nombreLignes, 0);
  EXPECT_EQ(d.genreLigneSupplementaire, '-');
}

TEST_F(CreationDialog, ExtraAndUnitLinesNeedAFrameOrAUnitToOffer) {
  std::string nom;
  // A figure without user frames or units, unlike the one of the fixture. It belongs to this test,
  // which must destroy it at the end.
  TFigure* vide = CREEFIGUREVUSANSFENETRE(nom);
  // The commands cover the three signs: 2 and 3 ask for a frame, 11 for a unit and 83 for an
  // angle. Command 3 also has a closing unit line in the table.
  for (unsigned commande : {2u, 3u, 11u, 83u}) {
    vide->commandeEnAttente = static_cast<std::uint16_t>(commande);
    INITDIALOGUEBOITESAISIE(vide);
    const TCreationDialog& d = *vide->dialogue;
    SCOPED_TRACE(commande);
    // The sign is kept even when there is nothing to offer. What tells that the extra line is
    // unused is a prompt of 0, not the sign '-'.
    EXPECT_EQ(d.genreLigneSupplementaire, commande == 11 ? '/' : commande == 83 ? '0' : '.');
    // The angle unit is always asked; frames and units only when the figure has its own.
    EXPECT_EQ(d.lignes[0].invite, commande == 83 ? 4609 : 0);
    EXPECT_EQ(d.ligneFinalePresente, 0);
  }
  DETRUITFIGUREVU(vide);
}

TEST_F(CreationDialog, FrameAndUnitLists) {
  const TCreationDialog& d = Ouvre(3);
  EXPECT_EQ(Reponse(d, 0), "Rxyz;R1;R2");
  EXPECT_EQ(Reponse(d, 5), "Uxyz;U1");  // the hidden unit line after the four lines

  f->repereParDefaut = N("R1");
  // The default moves to the front and the others keep their order.
  EXPECT_EQ(ListeReperesDialogue(*f), "R1;Rxyz;R2");
  f->uniteParDefaut = N("U1");
  EXPECT_EQ(ListeUnitesDialogue(*f), "U1;Uxyz");
  // A forbidden default goes back to the built-in one, and the forbidden frame is not offered.
  ModifieEtatObjet(etat::kAccesInterdit, true, f->EntreesObjets[N("R1")]);
  EXPECT_EQ(ListeReperesDialogue(*f), "Rxyz;R2");
  // Building the list also writes the corrected default back to the figure, so this must be read
  // after the call. Frame 1 is Rxyz.
  EXPECT_EQ(f->repereParDefaut, 1);
  // A default of 0, no frame at all, is corrected in the same way. R1 is still forbidden, so it
  // stays out of the list.
  f->repereParDefaut = 0;
  EXPECT_EQ(ListeReperesDialogue(*f), "Rxyz;R2");
  EXPECT_EQ(f->repereParDefaut, 1);
  f->uniteParDefaut = 0;
  EXPECT_EQ(ListeUnitesDialogue(*f), "Uxyz;U1");
  // The built-in unit has number 2 where the built-in frame has 1, so the two corrections cannot
  // share a value.
  EXPECT_EQ(f->uniteParDefaut, 2);
}

TEST_F(CreationDialog, ChoiceComesFirstInItsList) {
  // Shows what happens to separators when the choice moves to the front. Taking Rxyz from the
  // middle of "R1;Rxyz;R2" removes one separator with it and gives "Rxyz;R1;R2". Taking R2 from
  // the end leaves the one before it, so code that splits the result must accept an empty last
  // item.
  struct Cas {
    const char* choix;
    const char* liste;
    const char* attendu;
  };
  const Cas cas[] = {
      {"R2", "R1;Rxyz;R2", "R2;R1;Rxyz;"},  // last: a lone separator stays at the end
      {"Rxyz", "Rxyz;R2", "Rxyz;R2"},
      {"Rxyz", "R1;Rxyz;R2", "Rxyz;R1;R2"},
      {"R2", "R1;R22;R2", "R2;R1;R22;"},    // whole items only
      {"R9", "Rxyz;R1", "R9;Rxyz;R1;"},     // gone from the list: still first
  };
  for (const Cas& c : cas) EXPECT_EQ(ListeAvecChoixEnTete(c.choix, c.liste), c.attendu) << c.choix << " in " << c.liste;
}

TEST_F(CreationDialog, AngleUnitAndDefaultNames) {
  f->degresParDefaut = 1;
  EXPECT_EQ(Reponse(Ouvre(83), 0), "degré;radian");
  // The width is that of the longer choice: "radian" has 6 letters and "degré" 5.
  EXPECT_EQ(Ouvre(83).lignes[0].longueurMax, 6);
  f->degresParDefaut = 0;
  EXPECT_EQ(Reponse(Ouvre(83), 0), "radian;degré");

  // A proposed name is a prefix with the first free number, here 0 because the figure has no
  // display yet.
  EXPECT_EQ(Reponse(Ouvre(96), 2), "Af0");
  EXPECT_EQ(Reponse(Ouvre(101), 3), "Cm0");
  const std::string affichages = "Af0 affichage du texte: un\r\nAf1 affichage du texte: deux\r\n";
  ASSERT_EQ(ExecuteTexteFigure(*f, Utf8ToCp1252(affichages), 1), 0);
  // Af0 and Af1 now exist, so the next display is Af2. Commands 210 and 76 share this numbering,
  // while the prefix Cm of command 45 still starts at 0.
  EXPECT_EQ(Reponse(Ouvre(210), 2), "Af2");
  EXPECT_EQ(Reponse(Ouvre(76), 2), "Af2");
  EXPECT_EQ(Reponse(Ouvre(45), 6), "Cm0");

  const TCreationDialog& courbe = Ouvre(26);
  EXPECT_EQ(courbe.ligneCourante, 2);
  EXPECT_EQ(Reponse(courbe, 1), "t");
}

TEST_F(CreationDialog, OptionCommandsStartFromTheFiguresSettings) {
  f->periodeHorloge = 250;
  EXPECT_EQ(Reponse(Ouvre(148), 1), "250");

  f->vue.parametresOblique = {0.5, -1.25};
  // Read before the next command is opened, which would refill the dialog behind this reference.
  // The numbers are written with a decimal point.
  const TCreationDialog& oblique = Ouvre(188);
  EXPECT_EQ(Reponse(oblique, 1), "0.5");
  EXPECT_EQ(Reponse(oblique, 2), "-1.25");

  f->planFace = {N("A"), N("B"), N("C")};
  f->etapesPlanFace = 7;
  const TCreationDialog& face = Ouvre(192);
  // The three points stored by number come back as one answer, their names run together.
  EXPECT_EQ(Reponse(face, 1), "ABC");
  EXPECT_EQ(Reponse(face, 2), "7");

  // A plane known by a single object uses the first place and leaves the other two at 0; the
  // answer is then that object's name instead of three points.
  f->planIsole = {11, 0, 0};  // oxy
  f->limiterPlanIsole = 1;
  const TCreationDialog& isole = Ouvre(193);
  EXPECT_EQ(Reponse(isole, 1), "oxy");
  EXPECT_EQ(isole.lignes[0].invite, 4612);
  // A yes/no line lists both words with the current setting first. Setting limiterPlanIsole to 0
  // reverses them.
  EXPECT_EQ(Reponse(isole, 0), "Oui;Non");
  f->limiterPlanIsole = 0;
  EXPECT_EQ(Reponse(Ouvre(193), 0), "Non;Oui");

  f->objetRedefini = N("P");
  EXPECT_EQ(Reponse(Ouvre(139), 1), "P");
  // Built-in objects can be shown for redefinition as well: number 5 is vec(j), which no line of
  // kFigure creates.
  f->objetRedefini = 5;
  EXPECT_EQ(Reponse(Ouvre(139), 1), "vec(j)");
}

TEST_F(CreationDialog, CopyAndPrintDialogs) {
  f->parametresCopie.affecte("NF");
  // A size of 0 is shown as an empty answer, whereas the 120 set below for printing is written
  // out.
  f->mmCopie = 0;
  const TCreationDialog& copie = Ouvre(172);
  EXPECT_EQ(copie.texteEntete, 0);
  EXPECT_EQ(copie.ligneFinaleADroite, 1);
  EXPECT_EQ(copie.lignes[0].invite, 4600);
  EXPECT_EQ(Reponse(copie, 0), "Non;Oui");
  EXPECT_EQ(Reponse(copie, 1), "");
  EXPECT_EQ(copie.ligneFinalePresente, 1);
  // Unlike the unit line of the constructions, this closing line is visible from the start.
  EXPECT_EQ(copie.ligneFinaleVisible, 1);
  EXPECT_EQ(copie.lignes[2].invite, 4598);
  EXPECT_EQ(Reponse(copie, 2), "largeur de l'image;unité de longueur Uxyz");
  // The width of the longer choice: "unité de longueur Uxyz" is 22 characters, counted in CP1252
  // where the accented letter is a single byte.
  EXPECT_EQ(copie.lignes[2].longueurMax, 22);

  f->parametresImpression.affecte("CU");
  f->mmImpression = 120;
  // This setting brings header 4409. The table's row for 258, run without it, expects no header.
  f->doubleCadreActif = 1;
  const TCreationDialog& impression = Ouvre(258);
  EXPECT_EQ(impression.titre, 4258);
  EXPECT_EQ(impression.commandeAide, 242);
  EXPECT_EQ(impression.texteEntete, 4409);
  EXPECT_EQ(impression.lignes[0].invite, 4597);
  EXPECT_EQ(Reponse(impression, 0), "Oui;Non");
  EXPECT_EQ(Reponse(impression, 1), "120");
  // The same two choices as in the copy dialog but in the opposite order, since the settings
  // differ: "CU" here, "NF" there.
  EXPECT_EQ(Reponse(impression, 2), "unité de longueur Uxyz;largeur de l'image");
}

TEST_F(CreationDialog, PilotingParameters) {
  // A point on a circle whose step counts along the circle: the circle first.
  f->objetPilote = N("M");
  const TCreationDialog& point = Ouvre(163);
  EXPECT_EQ(point.argumentEntete.texte(), "M");
  EXPECT_EQ(point.genreLigneSupplementaire, '1');
  EXPECT_EQ(point.ligneFinaleADroite, 1);
  EXPECT_EQ(point.lignes[0].invite, 4641);
  EXPECT_EQ(Reponse(point, 0), "Oui;Non");
  EXPECT_EQ(Reponse(point, 1), "0.01");
  // The third line depends on the kind of object: for this point it asks in which unit the step is
  // counted, for the free real below it asks about looping.
  EXPECT_EQ(point.lignes[2].invite, 4642);
  EXPECT_EQ(Reponse(point, 2), "longueur du cercle c;unité de longueur Uxyz");
  // The step counted in Uxyz, and not modifiable by + and -.
  ModifieEtatObjet(etat::kVariante | etat::kPasFixe, true, f->EntreesObjets[N("M")]);
  const TCreationDialog& autre = Ouvre(163);
  // Two flags were set together and each turns one line round: kPasFixe the yes/no line, kVariante
  // the choice of unit.
  EXPECT_EQ(Reponse(autre, 0), "Non;Oui");
  EXPECT_EQ(Reponse(autre, 2), "unité de longueur Uxyz;longueur du cercle c");

  f->objetPilote = N("r");
  const TCreationDialog& reel = Ouvre(163);
  EXPECT_EQ(reel.lignes[2].invite, 4636);
  EXPECT_EQ(Reponse(reel, 2), "non bouclé;bouclé");
  // The width of "non bouclé", the longer of the two choices.
  EXPECT_EQ(reel.lignes[2].longueurMax, 10);
  // The flag that chose the unit for a point means looping for a real, so its reading depends on
  // the object's kind.
  ModifieEtatObjet(etat::kVariante, true, f->EntreesObjets[N("r")]);
  EXPECT_EQ(Reponse(Ouvre(163), 2), "bouclé;non bouclé");
}

TEST_F(CreationDialog, SupportTextsOfPilotedPoints) {
  // Objects are created in the order of the text, so line d has to come before the point D that
  // lies on it. Names differ by case alone here.
  ASSERT_EQ(ExecuteTexteFigure(*f, Utf8ToCp1252("S point libre sur le segment [AB]\r\n"
                                                "H point libre sur la demi-droite ox\r\n"
                                                "d droite (AB)\r\nD point libre sur la droite d\r\n"
                                                "E point libre sur la droite (AC)\r\n"),
                                1),
            0);
  EXPECT_EQ(Cp1252ToUtf8(TexteUnitePilotage(*f, N("S"))), "longueur du segment [AB]");
  EXPECT_EQ(Cp1252ToUtf8(TexteUnitePilotage(*f, N("H"))), "unité de longueur Uxyz");
  // D and E both lie on lines, yet their units differ. The line d is an object with its own name
  // and is measured in Uxyz; the line (AC) is written by its two points, which give a length to
  // measure by.
  EXPECT_EQ(Cp1252ToUtf8(TexteUnitePilotage(*f, N("D"))), "unité de longueur Uxyz");
  EXPECT_EQ(Cp1252ToUtf8(TexteUnitePilotage(*f, N("E"))), "longueur du segment [AC]");
  // A support measured in Uxyz is the only choice.
  f->objetPilote = N("D");
  EXPECT_EQ(Reponse(Ouvre(163), 2), "unité de longueur Uxyz");
}

TEST_F(CreationDialog, ModifyingAPointInAFrame) {
  // With R1 as default the plain list would be "R1;Rxyz;R2". R2 in front therefore shows that the
  // frame of P was chosen and not the default.
  f->repereParDefaut = N("R1");
  f->objetRedefini = N("P");
  Ouvre(139);
  // Replaces the general command 139 by the one that built P: the pending command becomes 3, while
  // the last command done stays 139. The answers are prepared from P's data at the same time.
  ACTUALISEAPRESSAISIE(f);
  EXPECT_EQ(f->derniereCommandeDialogue, 139);
  EXPECT_EQ(f->commandeEnAttente, 3);
  {
    // The inner block ends this reference before the dialog is filled again below.
    const TCreationDialog& d = *f->dialogue;
    EXPECT_EQ(Reponse(d, 0), "R2;R1;Rxyz;");
    const std::vector<std::string> attendu = {"1", "2", "3", "P"};
    for (unsigned k = 1; k <= 4; ++k) EXPECT_EQ(Reponse(d, k), attendu[k - 1]) << k;
    // The caret waits on the name line, the last of the four.
    EXPECT_EQ(d.ligneCourante, 4);
    // Lines beyond those of the construction are emptied, so nothing of an earlier command can
    // pass for an answer.
    for (unsigned k = 5; k <= 11; ++k) {
      EXPECT_EQ(Reponse(d, k), "") << k;
      EXPECT_EQ(d.lignes[k].longueurMax, 0) << k;
    }
  }
  // The host sends the construction's command: the prepared answers stay.
  INITDIALOGUEBOITESAISIE(f);
  TCreationDialog& d = *f->dialogue;
  EXPECT_EQ(d.lignes[0].invite, 4607);
  EXPECT_EQ(Reponse(d, 0), "R2;R1;Rxyz;");
  // Prompts and widths come from this second filling, which goes by the pending command 3. The
  // caret also returns to the first line.
  EXPECT_EQ(d.lignes[1].invite, 4432);
  EXPECT_EQ(d.lignes[1].longueurMax, 80);
  EXPECT_EQ(Reponse(d, 3), "3");
  EXPECT_EQ(Reponse(d, 4), "P");
  EXPECT_EQ(d.ligneCourante, 1);
  EXPECT_EQ(Reponse(d, 5), "Uxyz;U1");

  // Duplicate: another name gives a second point, the same data in the same frame.
  Repond(d, 0, "R2");
  Repond(d, 4, "Q");
  // Creates the object from the answers. ACTUALISEAPRESSAISIE has to follow it, as it records the
  // command and marks the figure as modified.
  ASSERT_TRUE(TRAITEDIALOGUE(f));
  ACTUALISEAPRESSAISIE(f);
  EXPECT_EQ(f->derniereCommandeDialogue, 3);
  EXPECT_EQ(f->modifiee, 1);
  const TNumeroObjet q = N("Q");
  // Fatal because 0 stands for no such object, and reading coordinates from it would prove
  // nothing.
  ASSERT_NE(q, 0);
  // (1, 2, 3) from B = (0, 2, 0).
  EXPECT_DOUBLE_EQ(LitReelObjet1(q, *f), 1);
  // The frame R2 has its origin at B, whose second coordinate is 2, so the stored value is 2 + 2 =
  // 4.
  EXPECT_DOUBLE_EQ(LitReelObjet2(q, *f), 4);
  EXPECT_DOUBLE_EQ(LitReelObjet3(q, *f), 3);

  // Modify: the same name, once confirmed, redefines the point.
  f->objetRedefini = N("P");
  // Set by hand this time: the answers can be prepared without first opening the dialog of 139.
  f->commandeEnAttente = 139;
  ACTUALISEAPRESSAISIE(f);
  INITDIALOGUEBOITESAISIE(f);
  // Reached through the figure again, since the dialog has been prepared and refilled since d was
  // taken.
  Repond(*f->dialogue, 0, "R1");
  Repond(*f->dialogue, 1, "5");
  // Queued before the processing, because reusing the name P raises a question and the
  // redefinition depends on a yes.
  platform::headless::ScriptMessageBoxAnswers({platform::IDYES});
  ASSERT_TRUE(TRAITEDIALOGUE(f));
  // Looked up again by name instead of assuming that the redefinition kept the object's number.
  const TNumeroObjet p = N("P");
  // (5, 2, 3) from A = (1, 0, 0).
  EXPECT_DOUBLE_EQ(LitReelObjet1(p, *f), 6);
  EXPECT_DOUBLE_EQ(LitReelObjet2(p, *f), 2);
  EXPECT_DOUBLE_EQ(LitReelObjet3(p, *f), 3);
  // Checks the parent as well as the position, since the right coordinates alone would not show
  // that P now depends on R1.
  EXPECT_EQ(LitParentObjet1(p, *f), N("R1"));
}

TEST_F(CreationDialog, ModifyingACurveKeepsItsParameterName) {
  ASSERT_EQ(ExecuteTexteFigure(*f, Utf8ToCp1252("H courbe paramétrée par X=s, Y=0, Z=s, s décrivant [0,2] "
                                                "(20 points, repère R1)\r\n"),
                                1),
            0);
  // H uses s where a new curve would be offered t, so the answer below can only come from the
  // curve itself.
  f->objetRedefini = N("H");
  Ouvre(139);
  ACTUALISEAPRESSAISIE(f);
  INITDIALOGUEBOITESAISIE(f);
  const TCreationDialog& d = *f->dialogue;
  EXPECT_EQ(f->commandeEnAttente, 26);
  EXPECT_EQ(Reponse(d, 0), "R1;Rxyz;R2");
  EXPECT_EQ(Reponse(d, 1), "s");
  // The lines are the parameter, three coordinates, the interval, the number of points and then
  // the name, which makes it number 7.
  EXPECT_EQ(Reponse(d, 7), "H");
  EXPECT_EQ(d.ligneCourante, 2);
}

TEST_F(CreationDialog, InsertingANameKeepsWithinTheWidth) {
  TCreationDialog& d = Ouvre(18);  // "Milieu": segment 8 wide, name 4 wide
  d.ligneCourante = 2;
  // Five characters do not fit a width of 4. The insertion is refused as a whole, not cut to what
  // would fit.
  AJOUTELIGNEDIALOGUEFIGURE(f, "ABCDE");
  EXPECT_EQ(Reponse(d, 2), "");
  Repond(d, 2, "AXC");
  // The selection runs from its start up to but not including its end, so 1 to 2 in "AXC" covers
  // the X.
  d.debutSelection = 1;
  d.finSelection = 2;
  // The selected X is replaced, but its length still counts against the width.
  AJOUTELIGNEDIALOGUEFIGURE(f, "BB");
  EXPECT_EQ(Reponse(d, 2), "AXC");
  AJOUTELIGNEDIALOGUEFIGURE(f, "B");
  EXPECT_EQ(Reponse(d, 2), "ABC");
  // After an insertion the selection is empty and stands behind the new text: start 1 plus one
  // character.
  EXPECT_EQ(d.debutSelection, 2);
  EXPECT_EQ(d.finSelection, 2);
  // A selection past the answer is held to its end.
  Repond(d, 2, "N");
  // Both ends lie beyond the single character "N" and are out of order as well. They are held to
  // 1, so the 2 is appended.
  d.debutSelection = 60;
  d.finSelection = 3;
  AJOUTELIGNEDIALOGUEFIGURE(f, "2");
  EXPECT_EQ(Reponse(d, 2), "N2");
  EXPECT_EQ(d.finSelection, 2);
  d.ligneCourante = 200;
  AJOUTELIGNEDIALOGUEFIGURE(f, "A");
  EXPECT_EQ(Reponse(d, 2), "N2");
  // The drawing-by-block list takes 80 characters and no more.
  TCreationDialog& bloc = Ouvre(101);
  Repond(bloc, 1, std::string(79, 'A'));
  bloc.debutSelection = bloc.finSelection = 79;
  // 79 + 2 = 81 goes over the limit, so the list stays as it is; the single B that follows reaches
  // 80 exactly.
  AJOUTELIGNEDIALOGUEFIGURE(f, "BC");
  EXPECT_EQ(Reponse(bloc, 1), std::string(79, 'A'));
  AJOUTELIGNEDIALOGUEFIGURE(f, "B");
  EXPECT_EQ(Reponse(bloc, 1), std::string(79, 'A') + "B");

  LIBEREDIALOGUEFIGURE(f);
  EXPECT_EQ(f->dialogue, nullptr);
  // With no dialog open, inserting and freeing again must both simply return.
  AJOUTELIGNEDIALOGUEFIGURE(f, "A");
  LIBEREDIALOGUEFIGURE(f);
}

TEST_F(CreationDialog, PreparedExpressionsAndTheirMessages) {
  struct Cas {
    unsigned commande;
    std::vector<const char*> reponses;  // lines 1, 2, ...
    unsigned ligne;
    bool ok;
    const char* message;  // the box, empty for none
  };
  const Cas cas[] = {
      {90, {"", "x+1", "f"}, 2, false, "Il faut choisir le nom\nde la variable muette."},
      {150, {"A", "1", "u+1", ""}, 3, false, "Veuillez indiquer d'abord\nle nom de la suite."},
      {150, {"A", "1", "n+1", "n"}, 3, false, "Le nom d'une suite est limité\nà 1 caractère autre que n."},
      {150, {"A", "1", "2*n+1", "u"}, 3, true, ""},
      {26, {"", "t", "0", "0"}, 2, false, "Il faut choisir le nom\nde la variable muette."},
      {94, {"vec(i)", "u"}, 2, false, "Ecrire vec(u) pour le vecteur u."},
      {94, {"vec(i)", "vec(u)"}, 2, true, ""},
      {75, {",", "x"}, 1, false, "Il manque une donnée."},
      {89, {"2*+r", "s"}, 1, false, "La syntaxe d'une expression\nest incorrecte."},
      {89, {"2*(r+1", "s"}, 1, false, "Il y a une erreur de parenthésage."},
      {89, {"   ", "s"}, 1, false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.commande) + " line " + std::to_string(c.ligne));
    TCreationDialog& d = Ouvre(c.commande);
    for (unsigned k = 0; k < c.reponses.size(); ++k) Repond(d, k + 1, c.reponses[k]);
    d.ligneCourante = static_cast<std::uint8_t>(c.ligne);
    platform::headless::ClearMessageBoxes();
    // Starts as the opposite of the expected result, so a call that leaves it unwritten fails the
    // comparison.
    bool ok = !c.ok;
    PREPAREEXPRESSIONDIALOGUEFIGURE(f, ok);
    EXPECT_EQ(ok, c.ok);
    const std::vector<std::string> boites = Boites();
    if (*c.message == '\0') {
      // The blank answer is the case to note: it is refused without any message, so the host
      // cannot rely on a box to explain a false result.
      EXPECT_TRUE(boites.empty());
    } else {
      // Comparing the whole vector also rules out a second box.
      EXPECT_EQ(boites, std::vector<std::string>{c.message});
    }
  }
  // A vector's name shows as the vector.
  TCreationDialog& d = Ouvre(94);
  Repond(d, 2, " vec(w) ");
  d.ligneCourante = 2;
  bool ok = false;
  PREPAREEXPRESSIONDIALOGUEFIGURE(f, ok);
  EXPECT_TRUE(ok);
  // The spaces around the answer are dropped, and the bare name w is taken out of vec(w) to be
  // given separately.
  EXPECT_EQ(d.expression.texte(), "\\vec(w);s:w\\");
}

TEST_F(CreationDialog, AfterTheDialog) {
  // Cleared before each call, so that a 1 afterwards can only have been set by it.
  f->modifiee = 0;
  f->commandeEnAttente = 193;
  // No dialog has been opened here: the function works from the pending command alone.
  ACTUALISEAPRESSAISIE(f);
  EXPECT_EQ(f->derniereCommandeDialogue, 193);
  EXPECT_EQ(f->modifiee, 1);
  f->modifiee = 0;
  f->commandeEnAttente = 1;
  ACTUALISEAPRESSAISIE(f);
  EXPECT_EQ(f->derniereCommandeDialogue, 1);
  EXPECT_EQ(f->modifiee, 1);
  // The copy changes nothing of the figure.
  f->modifiee = 0;
  f->commandeEnAttente = 172;
  ACTUALISEAPRESSAISIE(f);
  EXPECT_EQ(f->derniereCommandeDialogue, 172);
  EXPECT_EQ(f->modifiee, 0);
}

TEST_F(CreationDialog, TheDialogBelongsToTheShownFigure) {
  Ouvre(1);
  ASSERT_NE(f->dialogue, nullptr);
  // A rollback leaves it; a copy has none; a reset frees it.
  EmpileFigure(*f);
  RestaureFigure(*f);
  EXPECT_NE(f->dialogue, nullptr);
  // The copy starts without a dialog instead of sharing the pointer; otherwise both figures would
  // free the same record when they end.
  EXPECT_EQ(std::make_unique<TFigure>(*f)->dialogue, nullptr);
  EXPECT_EQ(RemplaceFigureParTexte(*f, "Fin de la figure"), 0);
  EXPECT_EQ(f->dialogue, nullptr);
  // And the figure's end frees it too (the sanitizer build sees a leak).
  std::string nom;
  TFigure* g = CREEFIGUREVUSANSFENETRE(nom);
  g->commandeEnAttente = 1;
  INITDIALOGUEBOITESAISIE(g);
  // Without a dialog to free, destroying the figure would prove nothing.
  ASSERT_NE(g->dialogue, nullptr);
  DETRUITFIGUREVU(g);
}

}  // namespace
}  // namespace trigonel
