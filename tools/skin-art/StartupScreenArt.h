#pragma once

#include <string>

// The start-up screen's pictures into the skin folder: three 720 x 540
// backgrounds (planet scenes, one per third of the hour), the front page's
// overlays and the three community pages, each with the mask the program
// blends it in with (black shows the picture, white keeps the background).
bool WriteStartupScreenArt(const std::string& folder);
