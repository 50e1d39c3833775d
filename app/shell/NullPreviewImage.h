#pragma once

#include <wx/image.h>

// The 150 x 150 picture of a library file whose header carries none: the
// asset "LibraryNULLPreview.PNG" fitted into that size, or a blank scaled-up
// 10 x 10 placeholder when the asset cannot be had.
wxImage NullPreviewImage();
