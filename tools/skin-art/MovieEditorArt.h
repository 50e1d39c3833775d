#pragma once

#include <string>

// Writes the movie editor's art with its image scripts into folder: the
// transport console that holds the five buttons, the buttons themselves
// (go to start, stop, play, record, go to end), the tool bar's reset
// button and the editor's menu text; false after reporting a failure.
bool WriteMovieEditorArt(const std::string& folder);
