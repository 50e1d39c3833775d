/*
 * Both switches are read afresh from GlobalUserPreferences at each call.
 */
#include "shell/PreferenceSwitches.h"

#include "services/VornUserPreferences.h"

bool ShowHiddenParams() { return GlobalUserPreferences.advancedMode; }

bool IsSimpleEditMode() { return GlobalUserPreferences.muiSimpleMode; }
