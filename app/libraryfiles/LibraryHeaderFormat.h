#pragma once

#include <string>

class VornOutputStream;
class wxImage;

// Record tags of the planet and library file header (see LibraryInputHandler).
namespace LibraryHeaderFormat
{
constexpr unsigned StartWithText = 0x70001;
constexpr unsigned Start = 0x70008;
constexpr unsigned StartWithValue = 0x70009;
constexpr unsigned End = 0x70002;
constexpr unsigned ExtraData = 0x70003;
constexpr unsigned Preview = 0x70005;
} // namespace LibraryHeaderFormat

// The name a saved file's header gives its item: the file name the user
// chose, without folder and extension.
std::string HeaderTitleOf(std::string path);

// Writes the current header: start record with tag, title (the start record
// with text, when there is a title) and description, the extra data when
// there is any, the preview when there is one, the end record. Answers
// whether the stream is still good.
bool WriteLibraryHeader(VornOutputStream& out, const std::string& typeTag, const std::string& description,
                        const std::string& extraData, const wxImage* preview,
                        const std::string& title = std::string());
