#pragma once

// What a pupil may build in each situation of the two exercise modules, for the tests of the
// answer checks: the answer's kind, the hidden object it is compared with, a copy of that
// object's definition, classical constructions that are right whatever the free objects do,
// and a plainly wrong one. Lines are UTF-8 figure language as the figure menu writes them; the
// copy may name hidden objects, the pupil lines may not. Every answer is named X; helper
// names are picked so as not to clash with the situation's own objects.

#include <string>
#include <vector>

namespace trigonel::test {

enum class GenreReponse : unsigned char { Point, Droite, Polygone, Plan, Cercle, Cone, Sphere };

struct SituationEleve {
  const char* script;
  GenreReponse genre;
  const char* solution;
  std::vector<std::string> copie;
  std::vector<std::vector<std::string>> justes;
  std::vector<std::string> fausse;
};

// The 36 intersection situations (tutor/resources/scripts/intersection_NN).
inline const std::vector<SituationEleve>& SituationsIntersections() {
  using G = GenreReponse;
  static const std::vector<SituationEleve> situations = {
      {"intersection_01", G::Point, "M127",
       {"X point d'intersection de la droite (IJ) et du plan BCD"},
       {// (IJ) and (BC) both lie in the face plane (ABC), and (BC) lies in (BCD).
        {"X point d'intersection des droites (IJ) et (BC)"}},
       {"X milieu du segment [IJ]"}},
      {"intersection_02", G::Droite, "D127",
       {"X droite d'intersection des plans IJK et BCD"},
       {// (IJ) meets (BC) in (ABC), (IK) meets (BD) in (ABD): two points of both planes.
        {"U point d'intersection des droites (IJ) et (BC)", "V point d'intersection des droites (IK) et (BD)",
         "X droite (UV)"}},
       {"X droite (IJ)"}},
      {"intersection_03", G::Droite, "D127",
       {"X droite d'intersection des plans BAI et BCD"},
       {// B is in both planes; (AI) meets (CD) in the face (ACD) at a point of both.
        {"U point d'intersection des droites (AI) et (CD)", "X droite (BU)"}},
       {"X droite (BI)"}},
      {"intersection_04", G::Droite, "D127",
       {"X droite d'intersection des plans ASI et ABC"},
       {// A is in both planes; (SI) meets (CD) in the face (SCD), in the base plane.
        {"U point d'intersection des droites (SI) et (CD)", "X droite (AU)"}},
       {"X droite (AC)"}},
      {"intersection_05", G::Droite, "D127",
       {"X droite d'intersection des plans ECB et ACF"},
       {// C is in both; the diagonals (EB) and (AF) of the face ABFE meet at a point of both.
        {"U point d'intersection des droites (EB) et (AF)", "X droite (CU)"}},
       {"X droite (CE)"}},
      {"intersection_06", G::Droite, "D127",
       {"X droite d'intersection des plans SAB et SDC"},
       {// S is in both; (AB) and (DC) meet in the base plane, outside the base.
        {"U point d'intersection des droites (AB) et (DC)", "X droite (SU)"}},
       {"X droite (SA)"}},
      {"intersection_07", G::Point, "M127",
       {"X point d'intersection de la droite (IJ) et du plan BCD"},
       {// (AJ) meets (CD) at U in (ACD); the plane (ABU) holds (IJ) and meets (BCD) along (BU).
        {"U point d'intersection des droites (AJ) et (CD)", "X point d'intersection des droites (IJ) et (BU)"}},
       {"X point d'intersection des droites (AJ) et (CD)"}},
      {"intersection_08", G::Point, "M127",
       {"X point d'intersection de la droite (IJ) et du plan BCD"},
       {// The plane (AIJ) cuts (BC) at U and (CD) at V, so it meets (BCD) along (UV).
        {"U point d'intersection des droites (AI) et (BC)", "V point d'intersection des droites (AJ) et (CD)",
         "X point d'intersection des droites (IJ) et (UV)"}},
       {"U point d'intersection des droites (AI) et (BC)", "V point d'intersection des droites (AJ) et (CD)",
        "X milieu du segment [UV]"}},
      {"intersection_09", G::Point, "M127",
       {"X point d'intersection de la droite (AI) et du plan EFG"},
       {// (AI) and (EG) both lie in the diagonal plane (ACGE).
        {"X point d'intersection des droites (AI) et (EG)"}},
       {"X point d'intersection des droites (AI) et (CG)"}},
      {"intersection_10", G::Droite, "D127",
       {"X droite d'intersection des plans SAB et SDC"},
       {// (AB) // (DC): the common line passes through S parallel to them.
        {"X droite parallèle à (AB) passant par S"}},
       {"X droite parallèle à (AC) passant par S"}},
      {"intersection_11", G::Droite, "D127",
       {"X droite d'intersection des plans HIB et ABC"},
       {// The faces (EFG) and (ABC) are parallel: the sections are parallel, through B.
        {"X droite parallèle à (HI) passant par B"}},
       {"X droite (BI)"}},
      {"intersection_12", G::Droite, "D127",
       {"X droite d'intersection des plans PQR et ABC"},
       {// (PR) // (AC), the midline of ACD: the common line passes through Q parallel to (PR).
        {"X droite parallèle à (PR) passant par Q"}},
       {"X droite (QR)"}},
      {"intersection_13", G::Droite, "D127",
       {"X droite d'intersection des plans IJK et BCD"},
       {// (IJ) // (BC): the common line is parallel to (BC) through (IK) n (BD), in (ABD).
        {"U point d'intersection des droites (IK) et (BD)", "X droite parallèle à (BC) passant par U"},
        // (IK) meets (BD) in (ABD), (JK) meets (CD) in (ACD): two points of both planes.
        {"U point d'intersection des droites (IK) et (BD)", "V point d'intersection des droites (JK) et (CD)",
         "X droite (UV)"}},
       {"X droite (IJ)"}},
      {"intersection_14", G::Droite, "D127",
       {"X droite d'intersection des plans P128 et ABC"},
       {// P is parallel to (AB); (A'D') meets (AD) in the face (ADHE), in the base plane.
        {"U point d'intersection des droites (A'D') et (AD)", "X droite parallèle à (AB) passant par U"}},
       {"X droite (A'D')"}},
      {"intersection_15", G::Droite, "D127",
       {"X droite d'intersection des plans ADG et BED"},
       {// (ADG) is the plane ADGF; D is in both, and (AF) meets (BE) at the centre of ABFE.
        {"U point d'intersection des droites (AF) et (BE)", "X droite (DU)"}},
       {"X droite (DB)"}},
      {"intersection_16", G::Point, "M127",
       {"X point d'intersection de la droite (PQ) et du plan ABC"},
       {// The vertical through Q meets (BC) at U; (PQ) and (AU) lie in the vertical plane (ADQ).
        {"d1 droite parallèle à (AD) passant par Q", "U point d'intersection des droites d1 et (BC)",
         "X point d'intersection des droites (PQ) et (AU)"}},
       {"d1 droite parallèle à (AD) passant par Q", "X point d'intersection des droites d1 et (BC)"}},
      {"intersection_17", G::Point, "M127",
       {"X point d'intersection de la droite (PQ) et du plan ABC"},
       {// U and V are the feet of the verticals through P and Q; (PQ) and (UV) are coplanar.
        {"d1 droite parallèle à (AD) passant par P", "U point d'intersection des droites d1 et (BC)",
         "d2 droite parallèle à (AD) passant par Q", "V point d'intersection des droites d2 et (AB)",
         "X point d'intersection des droites (PQ) et (UV)"}},
       {"d1 droite parallèle à (AD) passant par P", "X point d'intersection des droites d1 et (BC)"}},
      {"intersection_18", G::Droite, "D127",
       {"X droite d'intersection des plans IJK et DCG"},
       {// (KI) meets (DH) in the face (ADHE), (JI) meets (DC) in the face (ABCD).
        {"U point d'intersection des droites (KI) et (DH)", "V point d'intersection des droites (JI) et (DC)",
         "X droite (UV)"}},
       {"X droite (IJ)"}},
      {"intersection_19", G::Point, "M127",
       {"X point d'intersection de la droite (CG) et du plan IJK"},
       {// (IJ) meets (AC) at U: (KU) is the trace of (IJK) on the diagonal plane (ACGE).
        {"U point d'intersection des droites (IJ) et (AC)", "X point d'intersection des droites (KU) et (CG)"}},
       {"X point d'intersection des droites (IJ) et (AC)"}},
      {"intersection_20", G::Droite, "D127",
       {"X droite d'intersection des plans EDB et DCG"},
       {// (EB) lies in (EDB) and in the face ABFE, parallel to (DCG): the common line is // (EB).
        {"X droite parallèle à (EB) passant par D"}},
       {"X droite (DB)"}},
      {"intersection_21", G::Point, "M127",
       {"X point d'intersection de la droite (IC) et du plan BDG"},
       {// (BDG) meets the diagonal plane (ACGE), which holds (IC), along (GU), U the centre of ABCD.
        {"U point d'intersection des droites (AC) et (BD)", "X point d'intersection des droites (IC) et (GU)"}},
       {"X point d'intersection des droites (AC) et (BD)"}},
      {"intersection_22", G::Point, "M127",
       {"X point d'intersection de la droite (SD) et du plan IJK"},
       {// U, on (IK) and on (SO), O the centre of the base, is in (IJK) and (SBD); so is (JU).
        {"O point d'intersection des droites (AC) et (BD)", "U point d'intersection des droites (IK) et (SO)",
         "X point d'intersection des droites (JU) et (SD)"}},
       {"O point d'intersection des droites (AC) et (BD)", "X point d'intersection des droites (IK) et (SO)"}},
      {"intersection_23", G::Droite, "D127",
       {"X droite d'intersection des plans PQR et BCD"},
       {// E, F, G project P, Q, R from A on (BCD); (PQ) n (EF) and (PR) n (EG) are in both planes.
        {"E point d'intersection des droites (AP) et (BC)", "F point d'intersection des droites (AQ) et (CD)",
         "G point d'intersection des droites (AR) et (BD)", "U point d'intersection des droites (PQ) et (EF)",
         "V point d'intersection des droites (PR) et (EG)", "X droite (UV)"}},
       {"E point d'intersection des droites (AP) et (BC)", "F point d'intersection des droites (AQ) et (CD)",
        "X droite (EF)"}},
      {"intersection_24", G::Droite, "D127",
       {"X droite d'intersection des plans P et ACD"},
       {// P holds the parallel to (AB) through M, which meets (AC) at U; P // (CD).
        {"d1 droite parallèle à (AB) passant par M", "U point d'intersection des droites d1 et (AC)",
         "X droite parallèle à (CD) passant par U"}},
       {"X droite parallèle à (CD) passant par M"}},
      {"intersection_25", G::Droite, "D127",
       {"X droite d'intersection des plans SAB et P129"},
       {// d meets (AB) at U in the base plane; P // (BC) cuts (SBC) along the parallel through M.
        {"U point d'intersection des droites d et (AB)", "d1 droite parallèle à (BC) passant par M",
         "V point d'intersection des droites d1 et (SB)", "X droite (UV)"}},
       {"U point d'intersection des droites d et (AB)", "X droite (UM)"}},
      {"intersection_26", G::Point, "M127",
       {"X point d'intersection de la droite (MN) et du plan EFG"},
       {// U and V are the feet of the verticals through M and N; (MN) and (UV) are coplanar.
        {"d1 droite parallèle à (AE) passant par M", "U point d'intersection des droites d1 et (EH)",
         "d2 droite parallèle à (AE) passant par N", "V point d'intersection des droites d2 et (FG)",
         "X point d'intersection des droites (MN) et (UV)"}},
       {"d1 droite parallèle à (AE) passant par M", "X point d'intersection des droites d1 et (EH)"}},
      {"intersection_27", G::Point, "M127",
       {"X point d'intersection de la droite (FC) et du plan P128"},
       {// d meets (BC) at U and (AB) at V; (MV) meets (BE) at W: (UW) is the trace of P on (BCF).
        {"U point d'intersection des droites d et (BC)", "V point d'intersection des droites d et (AB)",
         "W point d'intersection des droites (MV) et (BE)", "X point d'intersection des droites (UW) et (FC)"}},
       {"X point d'intersection des droites d et (BC)"}},
      {"intersection_28", G::Point, "M127",
       {"X point d'intersection de la droite (AG) et du plan EHB"},
       {// (BH) lies in (EHB) and in the diagonal plane (ABGH), which holds (AG).
        {"X point d'intersection des droites (AG) et (BH)"}},
       {"X milieu du segment [EH]"}},
      {"intersection_29", G::Point, "M127",
       {"X point d'intersection de la droite (AG) et du plan DBE"},
       {// (DBE) meets the diagonal plane (ACGE) along (EU), U the centre of ABCD.
        {"U point d'intersection des droites (AC) et (BD)", "X point d'intersection des droites (AG) et (EU)"}},
       {"X point d'intersection des droites (AC) et (BD)"}},
      {"intersection_30", G::Droite, "D127",
       {"X droite d'intersection des plans AID et ABJ"},
       {// (AID) = (ADU) with U on (BC), (ABJ) = (ABV) with V on (CD): (DU) and (BV) meet in both.
        {"U point d'intersection des droites (AI) et (BC)", "V point d'intersection des droites (AJ) et (CD)",
         "W point d'intersection des droites (DU) et (BV)", "X droite (AW)"}},
       {"X droite (AI)"}},
      {"intersection_31", G::Droite, "D127",
       {"X droite d'intersection des plans IJK et EFG"},
       {// (IJ) meets (DC) at U, (UK) meets (HG) at W; (EFG) // (ABC), so the trace is // (IJ).
        {"U point d'intersection des droites (IJ) et (DC)", "W point d'intersection des droites (UK) et (HG)",
         "X droite parallèle à (IJ) passant par W"}},
       {"X droite parallèle à (IJ) passant par K"}},
      {"intersection_32", G::Droite, "D127",
       {"X droite d'intersection des plans PQR et BCD"},
       {// (PQ) // (BC): the common line is parallel to (BC) through (QR) n (CD), in (ACD).
        {"U point d'intersection des droites (QR) et (CD)", "X droite parallèle à (BC) passant par U"},
        // (QR) meets (AD) at V, then (PV) meets (BD) at W, in (ABD): U and W are in both planes.
        {"U point d'intersection des droites (QR) et (CD)", "V point d'intersection des droites (QR) et (AD)",
         "W point d'intersection des droites (PV) et (BD)", "X droite (UW)"}},
       {"X droite (PQ)"}},
      {"intersection_33", G::Point, "M127",
       {"X point d'intersection de la droite (SD) et du plan PQR"},
       {// (QR) meets (BC) at U: (PU) is the trace of (PQR) on the base; it meets (BD) at V in
        // (SBD), and (QV) meets (SD).
        {"U point d'intersection des droites (QR) et (BC)", "V point d'intersection des droites (PU) et (BD)",
         "X point d'intersection des droites (QV) et (SD)"}},
       {"U point d'intersection des droites (QR) et (BC)", "X point d'intersection des droites (PU) et (BD)"}},
      {"intersection_34", G::Polygone, "S127",
       {"X section du polyèdre Ca par le plan HIB"},
       {// Opposite faces are cut along parallels: the parallel to (HI) through B meets (DC) at J.
        {"d1 droite parallèle à (HI) passant par B", "J point d'intersection des droites d1 et (DC)",
         "X polygone convexe de sommets HIBJ"}},
       {"X polygone convexe de sommets HIB"}},
      {"intersection_35", G::Polygone, "S127",
       {"X section du polyèdre Tr par le plan PQR"},
       {// (PR) // (AC): the trace on (ABC) is the parallel to (AC) through Q, from (AB) to (BC).
        {"d1 droite parallèle à (AC) passant par Q", "U point d'intersection des droites d1 et (AB)",
         "V point d'intersection des droites d1 et (BC)", "X polygone convexe de sommets PUVR"}},
       {"X polygone convexe de sommets PQR"}},
      {"intersection_36", G::Polygone, "S127",
       {"X section du polyèdre Pyr par le plan P129"},
       {// P // (BC) cuts (SBC) and (SAD) along parallels to (BC); d meets (AB) at U, so (NU) is
        // the trace on (SAB).
        {"d1 droite parallèle à (BC) passant par M", "N point d'intersection des droites d1 et (SB)",
         "U point d'intersection des droites d et (AB)", "K point d'intersection des droites (NU) et (SA)",
         "d2 droite parallèle à (BC) passant par K", "L point d'intersection des droites d2 et (SD)",
         "X polygone convexe de sommets KNML"}},
       {"X polygone convexe de sommets MAB"}},
  };
  return situations;
}

// The 18 other constructions (tutor/resources/scripts/construction_NN). Situation 16 has two
// solutions, U127 and V127; situation 18 has none (any circle of radius 1 on S).
inline const std::vector<SituationEleve>& SituationsConstructions() {
  using G = GenreReponse;
  static const std::vector<SituationEleve> situations = {
      {"construction_01", G::Droite, "D127",
       {"X droite parallèle à D126 passant par M"},
       {// (IJ) and (IK) meet (ABC) at U and V, two points of both planes: (UV) is their common line.
        {"U point d'intersection de la droite (IJ) et du plan ABC",
         "V point d'intersection de la droite (IK) et du plan ABC", "X droite parallèle à (UV) passant par M"},
        // The planes through M parallel to the given ones meet along the parallel through M.
        {"Q1 plan passant par M et parallèle au plan ABC", "Q2 plan passant par M et parallèle au plan IJK",
         "X droite d'intersection des plans Q1 et Q2"}},
       {"X droite parallèle à (AB) passant par M"}},
      {"construction_02", G::Droite, "D127",
       {"X droite perpendiculaire au plan ABC passant par M"},
       {// The line through M orthogonal to (AB) and (AC) is orthogonal to the plane.
        {"Q1 plan passant par M et perpendiculaire à la droite (AB)",
         "Q2 plan passant par M et perpendiculaire à la droite (AC)", "X droite d'intersection des plans Q1 et Q2"}},
       {"X droite perpendiculaire à la droite (AB) passant par M"}},
      {"construction_03", G::Point, "I128",
       {"X point d'intersection de la droite (MN) et du plan ABC"},
       {// (MN) and the common line of (ABC) and (AMN) both lie in (AMN).
        {"d1 droite d'intersection des plans ABC et AMN", "X point d'intersection des droites (MN) et d1"}},
       {"X milieu du segment [MN]"}},
      {"construction_04", G::Droite, "D127",
       {"X droite d'intersection des plans ABC et MNP"},
       {// (MN) and (MP) meet (ABC) at two points of both planes.
        {"U point d'intersection de la droite (MN) et du plan ABC",
         "V point d'intersection de la droite (MP) et du plan ABC", "X droite (UV)"}},
       {"X droite (MN)"}},
      {"construction_05", G::Plan, "P127",
       {"X plan passant par M et parallèle au plan ABC"},
       {// Two secant lines through M parallel to the plane's (AB) and (AC).
        {"d1 droite parallèle à (AB) passant par M", "d2 droite parallèle à (AC) passant par M",
         "X plan défini par les droites d1 et d2"}},
       {"X plan passant par M et perpendiculaire à la droite (AB)"}},
      {"construction_06", G::Point, "I128",
       {"X centre du cercle c"},
       {// The circle lies in the plane through C orthogonal to its axis; its centre is on the axis.
        {"Q1 plan passant par C et perpendiculaire à la droite (AB)",
         "X point d'intersection de la droite (AB) et du plan Q1"},
        // The centre is the foot of the perpendicular from C to the axis.
        {"d1 droite perpendiculaire à la droite (AB) passant par C", "X point d'intersection des droites (AB) et d1"}},
       {"X milieu du segment [AB]"}},
      {"construction_07", G::Cercle, "C127",
       {"X section de la sphère S par le plan ABC"},
       {// The centre is the projection H of O on the plane; the radius follows from Pythagoras.
        {"H projeté orthogonal de O sur le plan ABC", "r1 = sqrt(9-dist(O,H)^2) (unité de longueur Uxyz)",
         "X cercle de centre H et de rayon r1 dans le plan ABC (unité Uxyz)"},
        // (HA) lies in the plane and passes through the centre: it meets S on the circle.
        {"H projeté orthogonal de O sur le plan ABC", "K point d'intersection 1 de la droite (HA) et de la sphère S",
         "X cercle de centre H passant par K dans le plan ABC"}},
       {"H projeté orthogonal de O sur le plan ABC",
        "X cercle de centre H et de rayon 3 dans le plan ABC (unité Uxyz)"}},
      {"construction_08", G::Plan, "P127",
       {"X plan passant par M et perpendiculaire à la droite (AB)"},
       {// H, the foot of M on (AB), is the midpoint of [AK]: the mediator plane passes through M.
        {"H projeté orthogonal de M sur la droite (AB)", "K image de A par la symétrie de centre H",
         "X plan médiateur du segment [AK]"},
        // Two secant lines through M orthogonal to (AB).
        {"d1 droite perpendiculaire à la droite (AB) passant par M",
         "d2 droite perpendiculaire au plan ABM passant par M", "X plan défini par les droites d1 et d2"}},
       {"X plan (ABM)"}},
      {"construction_09", G::Cone, "C127",
       {"X cône de sommet B et de base de centre N13 et de rayon N13M127 (unité de longueur Uxyz)"},
       {// In the plane (ABo): T, on the great circle and on the circle of diameter [AB], is a
        // point of contact; the base touches S at N, beyond A, and its rim is on (BT).
        {"I milieu du segment [AB]", "c1 section de la sphère S par le plan ABo",
         "c2 cercle de centre I passant par A dans le plan ABo", "T point d'intersection 1 des cercles c1 et c2",
         "K image de B par la symétrie de centre A",
         "N point sur demi-droite [AK), distance à l'origine 2 (unité de longueur Uxyz)",
         "Q1 plan passant par N et perpendiculaire à la droite (AB)",
         "M point d'intersection de la droite (BT) et du plan Q1",
         "X cône de sommet B et de base de centre N et de rayon NM (unité de longueur Uxyz)"},
        // Half-angle a with sin a = 2 / AB; the base, at AB + 2 from B, has radius (AB + 2) tan a.
        {"K image de B par la symétrie de centre A",
         "N point sur demi-droite [AK), distance à l'origine 2 (unité de longueur Uxyz)",
         "r1 = (dist(A,B)+2)*2/sqrt(dist(A,B)^2-4) (unité de longueur Uxyz)",
         "X cône de sommet B et de base de centre N et de rayon r1 (unité de longueur Uxyz)"}},
       {"K image de B par la symétrie de centre A",
        "N point sur demi-droite [AK), distance à l'origine 2 (unité de longueur Uxyz)",
        "X cône de sommet B et de base de centre N et de rayon 2 (unité de longueur Uxyz)"}},
      {"construction_10", G::Sphere, "S127",
       {"X sphère de centre J127 et de rayon BJ127 (unité de longueur Uxyz)"},
       {// Any section through the axis is the triangle AKL; its incircle is a great circle of the sphere.
        {"K point libre sur le cercle c", "Objet libre K, paramètre: 0.5", "L image de K par la symétrie de centre B",
         "J centre du cercle inscrit dans le triangle AKL", "X sphère de centre J et de rayon JB (unité de longueur Uxyz)"},
        // The inradius of that triangle, of base 6 and height AB, is 3 AB / (3 + sqrt(9 + AB²)).
        {"r1 = 3*dist(A,B)/(3+sqrt(9+dist(A,B)^2)) (unité de longueur Uxyz)",
         "J point sur demi-droite [BA), distance à l'origine r1 (unité de longueur Uxyz)",
         "X sphère de centre J et de rayon r1 (unité de longueur Uxyz)"}},
       {"X sphère de centre B et de rayon 1 (unité de longueur Uxyz)"}},
      {"construction_11", G::Point, "I128",
       {"X image de I128 par la symétrie de centre I128"},
       {// The centre is in the mediator plane of any chord: three chords from U meet there.
        {"U point libre sur la sphère S", "Objet libre U, paramètres: 0, 0", "V point libre sur la sphère S",
         "Objet libre V, paramètres: 90, 0", "W point libre sur la sphère S", "Objet libre W, paramètres: 180, 10",
         "K point libre sur la sphère S", "Objet libre K, paramètres: 45, 60", "Q1 plan médiateur du segment [UV]",
         "Q2 plan médiateur du segment [UW]", "Q3 plan médiateur du segment [UK]",
         "d1 droite d'intersection des plans Q1 et Q2", "X point d'intersection de la droite d1 et du plan Q3"}},
       {"U point libre sur la sphère S", "Objet libre U, paramètres: 0, 0", "V point libre sur la sphère S",
        "Objet libre V, paramètres: 90, 0", "W point libre sur la sphère S", "Objet libre W, paramètres: 180, 10",
        "X centre du cercle circonscrit au triangle UVW"}},
      {"construction_12", G::Cercle, "C127",
       {"X cercle d'intersection des sphères S1 et S2"},
       {// In a plane through (AB), the two great circles meet at T; the circle turns T about (AB).
        {"E point libre dans l'espace", "Objet libre E, paramètres: 0, 3, 0",
         "c1 section de la sphère S1 par le plan ABE", "c2 section de la sphère S2 par le plan ABE",
         "T point d'intersection 1 des cercles c1 et c2", "X cercle d'axe (AB) passant par T"}},
       {"E point libre dans l'espace", "Objet libre E, paramètres: 0, 3, 0",
        "X section de la sphère S1 par le plan ABE"}},
      {"construction_13", G::Sphere, "S127",
       {"X sphère de centre O127 et de rayon O127A (unité de longueur Uxyz)"},
       {// O, on the axis of c1, is as far from A as from B and from K on c2: on the axis of c2 too.
        {"K point libre sur le cercle c2", "Objet libre K, paramètre: 2",
         "d1 droite perpendiculaire au plan ABI passant par I", "Q1 plan médiateur du segment [AK]",
         "O point d'intersection de la droite d1 et du plan Q1",
         "X sphère de centre O et de rayon OA (unité de longueur Uxyz)"}},
       {"X sphère de centre I et de rayon IA (unité de longueur Uxyz)"}},
      {"construction_14", G::Sphere, "S127",
       {"X sphère de centre O127 et de rayon O127A (unité de longueur Uxyz)"},
       {// The centre is as far from A as from B, C and D: on three mediator planes.
        {"Q1 plan médiateur du segment [AB]", "Q2 plan médiateur du segment [AC]", "Q3 plan médiateur du segment [AD]",
         "d1 droite d'intersection des plans Q1 et Q2", "O point d'intersection de la droite d1 et du plan Q3",
         "X sphère de centre O et de rayon OA (unité de longueur Uxyz)"}},
       {"X sphère de centre D et de rayon DA (unité de longueur Uxyz)"}},
      {"construction_15", G::Droite, "D127",
       {"X droite d'intersection des plans ABM et CDM"},
       {// The line lies in (ABM); it is the line from M to where (CD) crosses that plane.
        {"U point d'intersection de la droite (CD) et du plan ABM", "X droite (MU)"}},
       {"X droite (MA)"}},
      {"construction_16", G::Point, "U127",
       {"X point d'intersection 1 de la droite d117 et de la sphère S117"},
       {// XA _|_ XB (X on the sphere of diameter [AB]) and X above the orthocentre make the
        // three edges at X pairwise orthogonal.
        {"H orthocentre du triangle ABC", "d1 droite perpendiculaire au plan ABC passant par H",
         "I milieu du segment [AB]", "S1 sphère de centre I et de rayon IA (unité de longueur Uxyz)",
         "X point d'intersection 1 de la droite d1 et de la sphère S1"}},
       {"X orthocentre du triangle ABC"}},
      {"construction_17", G::Sphere, "S127",
       {"X sphère de centre J117 et de rayon J117M (unité de longueur Uxyz)"},
       {// The centre is on the axis oz of c, as far from M as from the point K of c.
        {"K point d'intersection 1 de la droite ox et du cercle c", "Q1 plan médiateur du segment [MK]",
         "O point d'intersection de la droite oz et du plan Q1",
         "X sphère de centre O et de rayon OM (unité de longueur Uxyz)"}},
       {"X sphère de centre o et de rayon 3 (unité de longueur Uxyz)"}},
      {"construction_18", G::Cercle, "",
       {"Q9 plan d'équation Z=sqrt(3) dans le repère Rxyz", "X section de la sphère S par le plan Q9"},
       {// A plane at sqrt 3 from the centre cuts the sphere of radius 2 along a circle of radius 1.
        {"K point de coordonnées (0,0,sqrt(3)) dans le repère Rxyz",
         "Q1 plan passant par K et parallèle au plan oxy", "X section de la sphère S par le plan Q1"},
        // The same about any radius (oU).
        {"U point libre sur la sphère S", "Objet libre U, paramètres: 30, 40",
         "K point sur demi-droite [oU), distance à l'origine sqrt(3) (unité de longueur Uxyz)",
         "Q1 plan passant par K et perpendiculaire à la droite (oU)", "X section de la sphère S par le plan Q1"}},
       {"X section de la sphère S par le plan oxy"}},
  };
  return situations;
}

}  // namespace trigonel::test
