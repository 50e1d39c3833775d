/*
 * Fits UTF-8 text into a pixel width by clipping it with an ellipsis, wrapping it over lines or
 * shortening a path in the middle. Each public function builds one measurer for its font and
 * width, then tries candidate texts against it until one fits or none is left. Text is cut only
 * between UTF-8 characters, as found by CutPoints.
 */
#include "VornUI/TextFitting.h"

#include "VornOhNo/PathHelpers.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <vector>

namespace
{
// Measures texts in one font through a small memory context.
class TextMeasurer
{
public:
    TextMeasurer(const wxFont& font, int width) : bitmap(10, 10, wxBITMAP_SCREEN_DEPTH), limit(width)
    {
        // A memory context needs a bitmap selected to work; nothing is drawn, so a tiny one is
        // enough.
        dc.SelectObject(bitmap);
        dc.SetFont(font);
    }
    // The bitmap is released from the context before either of them is destroyed.
    ~TextMeasurer() { dc.SelectObject(wxNullBitmap); }

    wxSize Extent(const wxString& text) const { return dc.GetTextExtent(text); }

    bool Fits(const std::string& text) const
    {
        // Invalid UTF-8 converts to an empty string, whose width of 0 would count as fitting.
        // Callers must therefore not pass text cut inside a character.
        return limit >= Extent(wxString::FromUTF8(text.data(), text.size())).x;
    }

private:
    wxBitmap bitmap;
    wxMemoryDC dc;
    int limit;
};

bool IsContinuationByte(char c)
{
    // Bytes after the first of a UTF-8 character have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offsets at which a UTF-8 text may be cut, ascending, excluding 0 and
// the full length.
std::vector<size_t> CutPoints(const std::string& text)
{
    std::vector<size_t> cuts;
    // For the bytes 61 C3 A9 62, two letters around a two-byte one, the cuts are 1 and 3.
    for (size_t i = 1; i < text.size(); ++i)
        if (!IsContinuationByte(text[i]))
            cuts.push_back(i);
    return cuts;
}

// "." / ".." / "..." when even the ellipsis does not fit; empty when fine.
bool ShortEllipsis(const TextMeasurer& measure, std::string& result)
{
    if (!measure.Fits("."))
        result.clear();
    else if (!measure.Fits(".."))
        result = ".";
    else if (!measure.Fits("..."))
        result = "..";
    else
        return false;
    return true;
}

std::string ClipEnd(const std::string& text, const TextMeasurer& measure)
{
    if (measure.Fits(text))
        return text;
    std::string result;
    if (ShortEllipsis(measure, result))
        return result;
    result = "...";
    std::vector<size_t> cuts = CutPoints(text);
    // The kept start grows by one character per step, and the last candidate that fitted is
    // returned.
    for (size_t cut : cuts)
    {
        const std::string candidate = text.substr(0, cut) + "...";
        if (!measure.Fits(candidate))
            return result;
        result = candidate;
    }
    return text;
}

// Keeps the end of the text and puts the ellipsis in front.
std::string ClipFront(const std::string& text, const TextMeasurer& measure)
{
    if (measure.Fits(text))
        return text;
    std::string result;
    if (ShortEllipsis(measure, result))
        return result;
    result = "...";
    std::vector<size_t> cuts = CutPoints(text);
    // Walking the cuts from the back makes the kept end grow by one character per step.
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut)
    {
        const std::string candidate = "..." + text.substr(*cut);
        if (!measure.Fits(candidate))
            return result;
        result = candidate;
    }
    return text;
}

// The longest start of a word that fits, at least one character.
size_t FittingStart(const std::string& word, const TextMeasurer& measure)
{
    size_t fitting = 0;
    for (size_t cut : CutPoints(word))
    {
        if (!measure.Fits(word.substr(0, cut)))
            break;
        fitting = cut;
    }
    // Even if no character fits, one is handed out so that WrapLine makes progress. A word of a
    // single character returns its full length, which tells the caller to stop cutting.
    if (fitting == 0)
    {
        const std::vector<size_t> cuts = CutPoints(word);
        fitting = cuts.empty() ? word.size() : cuts.front();
    }
    return fitting;
}

// One line of no breaks, wrapped at its spaces.
std::string WrapLine(const std::string& line, const TextMeasurer& measure)
{
    std::string result;
    std::string current;
    size_t at = 0;
    while (at < line.size())
    {
        const size_t space = line.find(' ', at);
        std::string word = line.substr(at, space == std::string::npos ? std::string::npos : space - at);
        at = space == std::string::npos ? line.size() : space + 1;
        // Two spaces in a row give an empty word between them, so both are kept inside a line.
        if (!current.empty() && measure.Fits(current + " " + word))
        {
            current += " " + word;
            continue;
        }
        if (!current.empty())
        {
            result += current + "\n";
            current.clear();
        }
        while (!measure.Fits(word))
        {
            const size_t cut = FittingStart(word, measure);
            // A lone character wider than the limit cannot be divided; it is kept, too wide as it
            // is.
            if (cut >= word.size())
                break;
            result += word.substr(0, cut) + "\n";
            word.erase(0, cut);
        }
        current = word;
    }
    return result + current;
}

std::vector<std::string> SplitFolder(const std::string& folder)
{
    std::vector<std::string> components(1);
    for (size_t i = 0; i < folder.size(); ++i)
    {
        components.back() += folder[i];
        // Each separator stays at the end of its component, so "C:/a/b/" becomes "C:/", "a/" and
        // "b/". The length test avoids an empty component after the last one.
        if ((folder[i] == '/' || folder[i] == '\\') && i + 1 < folder.size())
            components.emplace_back();
    }
    return components;
}
}  // namespace

std::string UIClipText(std::string text, const wxFont& font, int width)
{
    if (width < 1)
        return std::string();
    TextMeasurer measure(font, width);
    return ClipEnd(text, measure);
}

std::string UIWrapText(const std::string& text, const wxFont& font, int width)
{
    // With no usable width the text is returned unwrapped, whereas UIClipText returns an empty
    // string.
    if (width < 1)
        return text;
    TextMeasurer measure(font, width);
    std::string result;
    size_t at = 0;
    for (;;)
    {
        const size_t end = text.find('\n', at);
        // Existing breaks are kept and each line between them is wrapped on its own, empty ones
        // included.
        result += WrapLine(text.substr(at, end == std::string::npos ? std::string::npos : end - at), measure);
        if (end == std::string::npos)
            return result;
        result += '\n';
        at = end + 1;
    }
}

std::string MakeUIDisplayFilePath(std::string path, const wxFont& font, int width)
{
    if (width < 1)
        return std::string();
    EnsureCorrectPlatformPath(path);
    TextMeasurer measure(font, width);
    if (measure.Fits(path))
        return path;

    // The helpers change their argument, so they work on copies and path stays whole for the
    // fallback.
    std::string folder = path;
    if (!ToPathOnly(folder) || folder.empty())
        return ClipEnd(path, measure);
    std::string name = path;
    const bool hasName = ToFileNameOnly(name);
    const std::string tail = hasName ? name : std::string();

    const std::vector<std::string> components = SplitFolder(folder);
    const size_t n = components.size();
    // Keeps the first component and the last m, with m falling until the text fits. For "C:/a/b/"
    // and f.txt, m = 1 gives "C:/.../b/f.txt" and m = 0 gives "C:/.../f.txt". The decrement inside
    // the condition lets the unsigned m reach 0 without wrapping in the body.
    for (size_t m = n; m-- > 0;)
    {
        std::string candidate = components[0] + ".../";
        for (size_t k = n - m; k < n; ++k)
            candidate += components[k];
        candidate += tail;
        if (measure.Fits(candidate))
            return candidate;
    }
    const std::string shortest = ".../" + tail;
    if (measure.Fits(shortest))
        return shortest;
    // As a last resort a file name loses its end, while a bare folder keeps its end, where the
    // innermost folder stands.
    return hasName ? ClipEnd(shortest, measure) : ClipFront(folder, measure);
}

// The limit of 0 has no effect, since Extent does not consult it.
wxSize UITextExtent(const wxFont& font, const wxString& text) { return TextMeasurer(font, 0).Extent(text); }
