#pragma once

#include <string>

#include <wx/string.h>

// Character positions in UTF-8 text: position k lies before the k-th
// character (counted from 0), so no slice made here splits a character.
// Every slice clamps to the text: a part starting at or beyond the end is
// empty, a part longer than the text is the whole rest.
namespace utf8pos
{
// Number of characters; a stray continuation byte counts as a character of
// its own, so every byte belongs to exactly one position.
int Length(const std::string& text);
// Byte offset of a character position, clamped to 0 .. text.size().
std::size_t Offset(const std::string& text, int position);
std::string Left(const std::string& text, int count);
std::string Mid(const std::string& text, int start, int count);
std::string Right(const std::string& text, int count);
// The text without the characters [start, end).
std::string Erase(const std::string& text, int start, int end);
std::string Insert(const std::string& text, int position, const std::string& insert);
// What typing may insert: printable ASCII and every character beyond the C1
// controls, except surrogates and non-characters.
bool IsTypable(long code);
// Lower case by the Unicode tables, whatever the process locale.
std::string Lower(const std::string& text);
// The character as UTF-8.
std::string Encode(unsigned long code);
// The text as characters; a byte that is no part of a valid sequence
// becomes U+FFFD, so the rest of the text survives.
wxString Decode(const std::string& text);
} // namespace utf8pos
