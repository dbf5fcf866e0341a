/*
 * Holds the one shared set of thresholds, starting from the defaults.
 */
#include "clipping/ClippingThresholds.h"

ClippingThresholds clippingthresholds::inForce;
