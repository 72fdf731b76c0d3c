/*
 * Holds the single program-wide copy of both message parameters.
 */
#include "record/message_parameters.h"

namespace trigonel {

TChaine<kParametreMessageMax> ParametreMessage1;
TChaine<kParametreMessageMax> ParametreMessage2;

}  // namespace trigonel
