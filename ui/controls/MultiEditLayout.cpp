/*
 * Breaks text into lines no wider than a given width and converts between text positions, lines
 * and x coordinates. Rebuild fills three parallel lists, starts, ends and wrapped, which the other
 * methods read; after a change of text or width it must run before they are asked again. There is
 * at least one line, even for empty text.
 */
#include "VornUI/MultiEditLayout.h"

#include <algorithm>
#include <cwctype>

namespace
{
bool IsSpace(const wxString& text, int position)
{
    return std::iswspace(static_cast<wint_t>(text[static_cast<size_t>(position)].GetValue())) != 0;
}

bool IsNewline(const wxString& text, int position)
{
    return text[static_cast<size_t>(position)] == '\n';
}

wxString Piece(const wxString& text, int from, int to)
{
    return text.Mid(static_cast<size_t>(from), static_cast<size_t>(std::max(0, to - from)));
}
} // namespace

MultiEditLayout::MultiEditLayout() : starts{0}, ends{0}, wrapped{false}
{
}

// Finds where the token at position ends; position must lie inside the text. With characters 10
// wide and width 35, "abcdef" reaches 40 at "d" and is cut after "abc". At least one character is
// taken, even at width 0, so Rebuild always advances.
int MultiEditLayout::TokenEnd(const wxString& text, int position, int width, const Measure& measure) const
{
    const int n = static_cast<int>(text.length());
    if (IsSpace(text, position))
        return position + 1;
    int end = position;
    int running = 0;
    while (running < width && end < n)
    {
        running += measure(wxString(text[static_cast<size_t>(end)]));
        ++end;
        if (end < n && IsSpace(text, end))
            break;
    }
    if (running < width)
    {
        // The word ended: it carries the one white-space character after it.
        if (end < n && !IsNewline(text, end))
            ++end;
        return end;
    }
    // Cut before the character that reached the width, keeping one at least.
    return std::max(end - 1, position + 1);
}

void MultiEditLayout::Rebuild(const wxString& text, int width, const Measure& measure)
{
    starts.assign(1, 0);
    ends.clear();
    wrapped.clear();
    const int n = static_cast<int>(text.length());
    int x = 0;
    bool lineHasToken = false;
    int position = 0;
    while (position < n)
    {
        if (IsNewline(text, position))
        {
            // The newline itself lies in neither line, and a final one leaves an empty last line.
            ends.push_back(position);
            wrapped.push_back(false);
            starts.push_back(position + 1);
            x = 0;
            lineHasToken = false;
            ++position;
            continue;
        }
        const int end = TokenEnd(text, position, width, measure);
        const int tokenWidth = measure(Piece(text, position, end));
        // A token alone on its line stays there even if too wide; otherwise it would be moved down
        // forever. With characters 10 wide and width 45, "ab cd" gives 30 + 20 = 50 and wraps at
        // position 3.
        if (lineHasToken && x + tokenWidth > width)
        {
            // The token starts the next line; it is read again there.
            ends.push_back(position);
            wrapped.push_back(true);
            starts.push_back(position);
            x = 0;
            lineHasToken = false;
            continue;
        }
        x += tokenWidth;
        lineHasToken = true;
        position = end;
    }
    ends.push_back(n);
    wrapped.push_back(false);
}

int MultiEditLayout::ClampLine(int line) const
{
    return std::clamp(line, 0, LineCount() - 1);
}

int MultiEditLayout::LineStart(int line) const
{
    return starts[static_cast<size_t>(ClampLine(line))];
}

int MultiEditLayout::LineEnd(int line) const
{
    return ends[static_cast<size_t>(ClampLine(line))];
}

// Finds the last line starting at or before position, so a wrap position counts as the start of
// the lower line.
int MultiEditLayout::LineOf(int position) const
{
    const auto after = std::upper_bound(starts.begin(), starts.end(), position);
    return std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

// A wrapped line's end is also the next line's start, so its last own position is one less: 2 for
// "ab " in "ab cd".
int MultiEditLayout::LastPosition(int line) const
{
    const int k = ClampLine(line);
    const int end = ends[static_cast<size_t>(k)];
    return wrapped[static_cast<size_t>(k)] ? std::max(starts[static_cast<size_t>(k)], end - 1) : end;
}

std::vector<int> MultiEditLayout::Breaks() const
{
    std::vector<int> breaks;
    for (int k = 0; k + 1 < LineCount(); ++k)
        breaks.push_back(wrapped[static_cast<size_t>(k)] ? ends[static_cast<size_t>(k)] - 1
                                                         : ends[static_cast<size_t>(k)]);
    return breaks;
}

int MultiEditLayout::XOf(const wxString& text, int position, const Measure& measure) const
{
    const int start = LineStart(LineOf(position));
    return position > start ? measure(Piece(text, start, position)) : 0;
}

int MultiEditLayout::PositionAt(const wxString& text, int line, int x, const Measure& measure) const
{
    const int start = LineStart(line);
    const int last = LastPosition(line);
    int before = 0;
    // Doubling x avoids halves: with characters 10 wide, x 14 gives 28 < 30 and position 1, while
    // x 15 gives position 2.
    for (int k = start; k < last; ++k)
    {
        const int after = measure(Piece(text, start, k + 1));
        // The left half of a character belongs to the position before it.
        if (2 * x < before + after)
            return k;
        before = after;
    }
    return last;
}
