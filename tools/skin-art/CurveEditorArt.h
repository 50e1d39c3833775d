#pragma once

#include <string>

// Writes the curve editor's art into folder: the tool and command buttons
// under the plot, the groove between them, the point read-out fields and
// the curve rows' select, eye and enable toggles; false after reporting a
// failure.
bool WriteCurveEditorArt(const std::string& folder);
