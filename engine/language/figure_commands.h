#pragma once

// Figure-menu command ids: those the engine posts to a figure's window and those the
// dialog commands answer.
namespace trigonel::commande {

inline constexpr unsigned kAffecterVariable = 108;
inline constexpr unsigned kPointSurPoint = 109;
inline constexpr unsigned kPointParCoordonnees = 110;
inline constexpr unsigned kCommentaire = 125;
inline constexpr unsigned kRepereRxyz = 128;
inline constexpr unsigned kModeTrace = 129;
inline constexpr unsigned kModeTraceALaDemande = 130;
inline constexpr unsigned kLimiterDessins = 137;
inline constexpr unsigned kRenommer = 138;
inline constexpr unsigned kModifier = 139;
inline constexpr unsigned kHistorique = 142;
inline constexpr unsigned kHorloge = 147;
inline constexpr unsigned kRythmeTemps = 148;
inline constexpr unsigned kImportation = 160;
inline constexpr unsigned kParametresPilotage = 163;
inline constexpr unsigned kGrosCaracteres = 165;
inline constexpr unsigned kCopieAjustee = 172;
inline constexpr unsigned kProjection = 187;
inline constexpr unsigned kParametresProjection = 188;
inline constexpr unsigned kPlanDeFace = 192;
inline constexpr unsigned kPlanIsole = 193;
inline constexpr unsigned kPlanFaceMaintenu = 194;
inline constexpr unsigned kPremiereSansSauvegarde = 255;
inline constexpr unsigned kParametresImpression = 258;

}  // namespace trigonel::commande
