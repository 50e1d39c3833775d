#pragma once

#include <string>

// Writes the pop-up menus of edit mode's component editors (land, light,
// moon, sun, water, Scatterfall, primitive, sky and stars), of the function
// graph editor and of the curve and gradient dialogs into folder;
// false after reporting a failure.
bool WriteEditorMenus(const std::string& folder);
