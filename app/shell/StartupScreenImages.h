#pragma once

#include <memory>
#include <string>

class BaseStartUpButton;
class BaseStateClass;
class Color;
class VornwxBitmapCache;
class wxBitmap;
class wxImage;

// The pictures of the start-up screen's pages and buttons. A button shows
// its own region of the page, tinted grey at rest and red under the pointer,
// with its caption; the side pictures of side-text buttons are regions of
// the page tinted red around a text.

// Where the dialog draws the page: page coordinates plus this are dialog
// coordinates.
constexpr int StartupPageX = 6;
constexpr int StartupPageY = 31;

// The image asset; an empty image when it does not load.
std::unique_ptr<wxImage> LoadImageAsset(const std::string& name);
// Blends the picture asset into the target at (x, y) under the mask asset
// (black shows the picture).
void BlendPictureInto(wxImage& target, const std::string& picture, const std::string& mask, int x, int y);
// The width x height region of the source at (x, y), each channel moved
// towards the colour by amount; null for a null source or an empty size.
std::unique_ptr<wxImage> TintRegion(wxImage* source, int x, int y, int width, int height, const Color& colour,
                                    double amount);
// The normal, pointer-over and pressed images of a button of that size at
// (x, y) on the page, captioned in white.
std::unique_ptr<VornwxBitmapCache> MakeStartupButtonImages(wxImage& page, int x, int y, const std::string& caption,
                                                           int width, int height);
std::unique_ptr<VornwxBitmapCache> MakeStartupButtonCache(std::unique_ptr<wxBitmap> normal,
                                                          std::unique_ptr<wxBitmap> hover,
                                                          std::unique_ptr<wxBitmap> pressed);
// A button of the image set's size at page position (x, y).
std::unique_ptr<BaseStartUpButton> MakeStartupButton(BaseStateClass* page, int id,
                                                     std::unique_ptr<VornwxBitmapCache> images, int x, int y);
// The width x height region of the source at (x, y) tinted, except the block
// under the top-left corner (cornerWidth x cornerHeight), with the lines of
// text centred right of the corner's column.
std::unique_ptr<wxBitmap> ComposeStartupBitmap(wxImage& source, int x, int y, int width, int height,
                                               int cornerWidth, int cornerHeight, const Color& tint, double amount,
                                               const Color& textColour, const std::string& font,
                                               const std::string& text);
// A button at page position (x, y) with a side picture of sideText.
std::unique_ptr<BaseStartUpButton> MakeSideTextButton(BaseStateClass* page, int id,
                                                      std::unique_ptr<VornwxBitmapCache> images, int x, int y,
                                                      const std::string& sideText, wxImage& pageImage);
