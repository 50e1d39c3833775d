#pragma once

#include <memory>

class wxBitmap;

// A text field's skin at another width, narrower or wider: both ends as
// drawn (cap pixels each), the middle column repeated between them.
std::unique_ptr<wxBitmap> FieldSkinAtWidth(const wxBitmap& skin, int width, int cap);
