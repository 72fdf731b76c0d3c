/*
 * Gives the figure window's commands their numbers, so that the code that posts a command and the
 * code that answers it agree on one value. The ids are distinct and listed in rising order, but
 * with gaps, and related commands are not always neighbours. A new id has to take a number not yet
 * in the list.
 */
#pragma once

// Figure-menu command ids: those the engine posts or sends to a figure's window, those its
// keys and menu commands run, and those the dialog commands answer.
namespace trigonel::commande {

// The ids named for the three coordinate planes are 56, 143 and 189, so one can't be derived from
// another by an offset or caught by a range test.
inline constexpr unsigned kVueOxy = 56;
inline constexpr unsigned kVuePrecedente = 107;
// This id and the next two, 108 to 110, share one dialog answer, AffecteDepuisDialogue, which is
// not passed the id.
inline constexpr unsigned kAffecterVariable = 108;
inline constexpr unsigned kPointSurPoint = 109;
inline constexpr unsigned kPointParCoordonnees = 110;
inline constexpr unsigned kPiloterClavier = 123;
inline constexpr unsigned kRappels = 124;
inline constexpr unsigned kCommentaire = 125;
inline constexpr unsigned kNomsPoints = 126;
inline constexpr unsigned kRepeter = 127;
inline constexpr unsigned kRepereRxyz = 128;
inline constexpr unsigned kModeTrace = 129;
inline constexpr unsigned kModeTraceALaDemande = 130;
inline constexpr unsigned kSelectionTrace = 131;
inline constexpr unsigned kSeparerNoms = 132;
inline constexpr unsigned kAgrandir = 133;
inline constexpr unsigned kReduire = 134;
inline constexpr unsigned kVueInitiale = 135;
inline constexpr unsigned kLimiterDessins = 137;
inline constexpr unsigned kRenommer = 138;
inline constexpr unsigned kModifier = 139;
inline constexpr unsigned kSupprimer = 140;
inline constexpr unsigned kAnnuler = 141;
inline constexpr unsigned kHistorique = 142;
inline constexpr unsigned kVueOyz = 143;
inline constexpr unsigned kBouclerPilotage = 144;
inline constexpr unsigned kDebouclerPilotage = 145;
inline constexpr unsigned kProteger = 146;
inline constexpr unsigned kHorloge = 147;
inline constexpr unsigned kRythmeTemps = 148;
inline constexpr unsigned kInterdirePiloter = 155;
inline constexpr unsigned kAutoriserPiloter = 156;
inline constexpr unsigned kAutoriserAcces = 157;
inline constexpr unsigned kInterdireAcces = 158;
inline constexpr unsigned kDeproteger = 159;
inline constexpr unsigned kImportation = 160;
inline constexpr unsigned kParametresPilotage = 163;
inline constexpr unsigned kNePasLimiterDessins = 164;
inline constexpr unsigned kGrosCaracteres = 165;
inline constexpr unsigned kVueSuivante = 169;
inline constexpr unsigned kAnnulerAnnuler = 170;
inline constexpr unsigned kCopieAjustee = 172;
inline constexpr unsigned kPartiesCachees = 174;
inline constexpr unsigned kFilDeFer = 175;
inline constexpr unsigned kLimiterImage = 180;
inline constexpr unsigned kProjection = 187;
inline constexpr unsigned kParametresProjection = 188;
inline constexpr unsigned kVueOzx = 189;
// Posted by ChoisitPlanDeFace at dialog level only. The plane and step count are stored in the
// figure first, because the post passes nothing but the id.
inline constexpr unsigned kPlanDeFace = 192;
// Posted by IsolePlan at every level, once the plane is already isolated and the figure repainted;
// a refused plane posts nothing.
inline constexpr unsigned kPlanIsole = 193;
inline constexpr unsigned kPlanFaceMaintenu = 194;
inline constexpr unsigned kPremiereSansSauvegarde = 255;
inline constexpr unsigned kParametresImpression = 258;
inline constexpr unsigned kAide = 272;

}  // namespace trigonel::commande
