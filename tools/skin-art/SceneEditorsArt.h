#pragma once

#include <string>

// Writes the art of the object list and the states editor with their image
// scripts into folder: the object list's visibility cells (an eye, open
// while the object shows) for plain and selected rows, the add button
// under the states editor's settings table and the states editor's menu
// text; false after reporting a failure.
bool WriteSceneEditorsArt(const std::string& folder);
