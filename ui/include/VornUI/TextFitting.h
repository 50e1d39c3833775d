#pragma once

#include <string>

class wxFont;

// Shortens text (UTF-8) to fit width pixels in the font, ending it with
// "..."; a text that fits comes back unchanged. Cuts fall between whole
// characters.
std::string UIClipText(std::string text, const wxFont& font, int width);

// Shortens a file path to fit width pixels by leaving out folders from the
// middle (".../"), so that the first folder and the file name stay readable.
std::string MakeUIDisplayFilePath(std::string path, const wxFont& font, int width);
