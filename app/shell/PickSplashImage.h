#pragma once

#include <memory>
#include <string>

class wxImage;

// The folder of splash pictures, inside the program's vorndata folder.
extern const std::string SplashImageFolder;

// The picture at turn's position among the folder's PNG and JPG files (by
// name), advancing turn so the next start shows the next one; an index out
// of range, negative ones included, starts again at the first. A missing or
// empty folder, or a picture that does not load (or declares a size past
// the limits of pictures from outside), gives a black 10 x 10 picture and
// leaves turn alone.
std::unique_ptr<wxImage> PickSplashImage(const std::string& folder, int& turn);

// The same over the program's own splash folder, taking turns through the
// user preferences.
std::unique_ptr<wxImage> PickSplashImage();
