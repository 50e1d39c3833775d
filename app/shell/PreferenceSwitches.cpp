#include "shell/PreferenceSwitches.h"

#include "shell/VornUserPreferences.h"

bool ShowHiddenParams() { return GlobalUserPreferences.advancedMode; }

bool IsSimpleEditMode() { return GlobalUserPreferences.muiSimpleMode; }
