#pragma once

#include <string>

// A status text holding this marker shows a turning wheel in its place
// while a render is busy with a step that reports no percentage.
extern const char* const WheelMarker;

// The wheel has eight phases of 500 ms; its four glyphs repeat every 2 s.
constexpr int WheelPhaseCount = 8;
constexpr long long WheelPhaseMs = 500;

bool ContainsWheelMarker(const std::string& text);
// The first marker replaced by the glyph of the phase; a text without the
// marker comes back unchanged.
std::string ReplaceWheelMarker(std::string text, int phase);
// The phase shown after the wheel has turned for that many milliseconds.
int WheelPhaseAt(long long elapsedMs);
