#pragma once

#include <string>

#include "VornOhNo/UIFileDialogInfo.h"

// Library type codes 1 to 17: every kind of item that can be loaded from a
// file. From the code follow the type tag of the file header, the folder
// under "Libraries/", the name and icon of the import dialog and the file
// dialog that loads such a file. Codes 1, 3 and 4 share the texture tag and
// 2 and 5 the material tag: the tag names what a file holds, the code also
// where the item is used.

constexpr int FirstLibraryType = 1;
constexpr int LastLibraryType = 17;
constexpr int PlanetLibraryType = 16;
constexpr int TransportLibraryType = 17;

// The tag of no kind, also that of a header that could not be read, so it
// never matches a real code's tag.
inline constexpr const char* BadLibraryTypeTag = "BAD THINGS (TM)";

std::string LibraryTypeTag(int code);
std::string LibraryDisplayName(int code);
// An image-script asset; empty for codes outside 1 to 17.
std::string LibraryItemIcon(int code);
// "Libraries/" followed by the code's folder; "Libraries/" alone outside 1 to 17.
std::string LibraryRelativeFolder(int code);

// Tag classes, by exact comparison: the ten library item tags, the world and
// transport tags, the curve tag and the gradient tag.
bool IsLibraryItemTag(const std::string& tag);
bool IsPlanetTag(const std::string& tag);
bool IsCurveTag(const std::string& tag);
bool IsGradientTag(const std::string& tag);
// True for codes 1 to 13.
bool IsLibraryItemType(int code);

// The open dialog that loads a file of the code, starting in the code's folder.
UIFileDialogInfo LibraryLoadDialogInfo(int code);
