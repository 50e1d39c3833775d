#pragma once

// The two preference switches the parameter trees read while they are built.

// "advancedmode": every parameter is shown, hidden ones too.
bool ShowHiddenParams();
// "muisimplemode": edit mode shows only the basic parameters.
bool IsSimpleEditMode();
