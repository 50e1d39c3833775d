#pragma once

#include <cstdint>

#include <wx/gdicmn.h>

class wxImage;

// Pictures that come from outside the program (skins, splash pictures) are
// decoded from memory only when the size their header declares is within
// these limits: a few bytes can declare an image of gigabytes.
constexpr std::uint64_t MaxPictureSide = 32768;
constexpr std::uint64_t MaxPicturePixels = std::uint64_t(1) << 26;

// Decodes the bytes as a PNG or a JPEG (type says which, other types are
// refused) when their header is of that type and declares a size within the
// limits; false otherwise, and when the decoder refuses them.
bool DecodePicture(const unsigned char* data, int size, wxBitmapType type, wxImage& image);
