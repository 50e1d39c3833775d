#pragma once

#include <string>

// Writes the log editor's art with its image scripts into folder: the
// movie player's slider and its go-to-start, play and go-to-end buttons on
// the preview, the preview's read-only info field, and the details panel's
// title and description edits; false after reporting a failure.
bool WriteLogEditorArt(const std::string& folder);
