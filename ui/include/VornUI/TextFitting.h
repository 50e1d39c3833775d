#pragma once

#include <string>

#include <wx/gdicmn.h>

class wxFont;
class wxString;

// The size of a text in the font, measured off screen, so it works before
// any window exists.
wxSize UITextExtent(const wxFont& font, const wxString& text);

// Shortens text (UTF-8) to fit width pixels in the font, ending it with
// "..."; a text that fits comes back unchanged. Cuts fall between whole
// characters.
std::string UIClipText(std::string text, const wxFont& font, int width);

// Breaks each line of text (UTF-8) at spaces so that no line is wider than
// width pixels in the font; a word wider than that alone (a long path) is
// broken between characters. Line breaks already there stay.
std::string UIWrapText(const std::string& text, const wxFont& font, int width);

// Shortens a file path to fit width pixels by leaving out folders from the
// middle (".../"), so that the first folder and the file name stay readable.
std::string MakeUIDisplayFilePath(std::string path, const wxFont& font, int width);
