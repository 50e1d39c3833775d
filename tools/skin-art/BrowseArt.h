#pragma once

#include <functional>
#include <string>

class ArtCanvas;
struct FaceLook;

// Writes the browse screen's button, strip, frame and panel art with the
// image scripts of the button sets into folder; false after reporting a
// failure.
bool WriteBrowseArt(const std::string& folder);

// Writes a text file (an image script) into folder; false after reporting
// a failure.
bool WriteText(const std::string& folder, const std::string& name, const std::string& text);

// Writes the art as a PNG with the image script that shows it as one
// picture; false after reporting a failure.
bool WritePicture(const std::string& folder, const std::string& png, const std::string& script, const ArtCanvas& art,
                  const std::string& comment);

// Writes a browse panel's picture cut in two, as "<name>_panel_top.png" (its
// first topHeight rows, the header) and "<name>_panel_frame.png" (the rest),
// with the image scripts "bui_<name>_frame_top.sts" and "bui_<name>_frame.sts"
// that show them; false after reporting a failure.
bool WritePanelFrame(const std::string& folder, const ArtCanvas& plate, int topHeight, const std::string& name,
                     const std::string& topComment, const std::string& frameComment);

// Writes a button's eight state pictures "<prefix>_<state>.png", each drawn
// by paint on its face's look, and the width x height image script that
// assigns them, ending with the extra lines (a list button's list); false
// after reporting a failure.
bool WriteStateSet(const std::string& folder, const std::string& script, const std::string& prefix, int width,
                   int height, const std::string& comment, const std::function<ArtCanvas(const FaceLook&)>& paint,
                   const std::string& extra = "");

// The same for a push button: the four states off, off_mouse_over, off_down
// and disabled_off.
bool WritePushSet(const std::string& folder, const std::string& script, const std::string& prefix, int width,
                  int height, const std::string& comment, const std::function<ArtCanvas(const FaceLook&)>& paint);
