#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

// Word wrap of a text to a width in pixels, for the multi-line edit. The
// text is cut into tokens: a single white-space character, or a word with
// the one white-space character that follows it (a word wider than the
// width is cut before the character that reaches it). A line ends at a
// newline or before the first token that does not fit; a token that does
// not fit even on a line of its own stays there, so breaking always ends.
//
// Line k draws the characters [LineStart(k), LineEnd(k)). A newline ends
// its line and belongs to none; a wrapped line ends where the next begins.
// Caret positions 0 .. length map to lines: a position shared by a wrapped
// line's end and the next line's start lies on the next line.
class MultiEditLayout
{
public:
    // Width in pixels of a piece of text.
    using Measure = std::function<int(const wxString&)>;

    MultiEditLayout();

    void Rebuild(const wxString& text, int width, const Measure& measure);

    int LineCount() const { return static_cast<int>(starts.size()); }
    // Lines out of range are clamped to the first or the last.
    int LineStart(int line) const;
    int LineEnd(int line) const;
    // The line of a caret position (clamped to the text).
    int LineOf(int position) const;
    // The last caret position on the line: before a newline, at the end of
    // the text, or before the last character of a wrapped line.
    int LastPosition(int line) const;
    // The character ending each line but the last: its newline, or the last
    // character of a wrapped line (normally the space the wrap fell on).
    std::vector<int> Breaks() const;

    // Pixels from the line's left edge to the caret position.
    int XOf(const wxString& text, int position, const Measure& measure) const;
    // The caret position on the line nearest to x (pixels from its left edge).
    int PositionAt(const wxString& text, int line, int x, const Measure& measure) const;

private:
    int TokenEnd(const wxString& text, int position, int width, const Measure& measure) const;
    int ClampLine(int line) const;

    std::vector<int> starts;
    std::vector<int> ends;
    // Whether the line ends by wrapping (not at a newline or the text's end).
    std::vector<bool> wrapped;
};
