#pragma once

#include <string>

// The splash artwork (splash_v2.png) with its alpha picture, whose black
// window lets the splash picture through, into the skin folder.
bool WriteSplashArt(const std::string& folder);

// The splash pictures shown in turn through that window, into the
// splashscreenimages folder under the data folder.
bool WriteSplashPictures(const std::string& dataFolder);
