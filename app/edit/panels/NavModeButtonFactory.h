#pragma once

class VornControlGroup;
class VornNavModeButton;
class wxFont;
class wxWindow;

// A navigation model's button with its three speeds, "Gentle" (item data
// firstSpeed), "Intermediate" and "Extreme"; null when it cannot be made.
VornNavModeButton* MakeNavModeButton(const char* look, int x, wxWindow* parent, wxFont& font, int id,
                                     int firstSpeed, VornControlGroup* group);
