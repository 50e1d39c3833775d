#pragma once

#include "VornUtil/ColorA.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <array>

class wxDC;
class wxDialog;

// The frame every skinned dialog draws around itself: four rounded corner
// pictures and the thin lines of the frame, the title band and the toolbar
// strip. Shared by the dialog base and the message dialogs.
namespace dialogchrome
{
constexpr int TitleTop = 5;
constexpr int TitleBottom = 29;
constexpr int ToolbarTop = 30;
constexpr int CornerSize = 20;

// Top-left, top-right, bottom-left, bottom-right: a quarter arc in the line
// colour on the fill colour, anti-aliased.
std::array<wxBitmap, 4> MakeCorners(const ColorA& fill, const ColorA& line);

// The frame lines in the DC's pen, the line under the toolbar strip when
// asked for, then the corners, for a client area w x h.
void DrawFrame(wxDC& dc, int w, int h, bool toolbarLine, const std::array<wxBitmap, 4>& corners);

// Where a dialog of that outer size goes when placed at the mouse: centred
// on the pointer across, its title band under it, kept on the display (a
// dialog larger than the display keeps its top-left corner on it).
wxPoint PlaceAtMouse(const wxSize& outer);

// Whether a client row lies in the title band that moves the dialog.
inline bool InTitleBand(int y) { return y >= TitleTop && y <= TitleBottom; }

// A modal dialog about to be shown takes the pointer from the window that
// opened it: a menu or button there that still holds the capture would
// swallow the first click on the dialog. Told as a lost capture, the holder
// closes what it had open. Once the dialog is on the screen it is raised and
// takes the keyboard, unless a control of its own already has it.
void TakeOverFromOpener(wxDialog& dialog);

// The application's busy state around drags and modal runs; nothing outside
// the program (tools, other suites).
void EnterBusy();
void LeaveBusy();
} // namespace dialogchrome
