#pragma once

#include <string>

// Writes the colour art of the colour picker's number fields and step
// buttons and the gradient slug's page tabs into folder; false after
// reporting a failure.
bool WriteColourControlArt(const std::string& folder);
