/*
 * Edits UTF-8 strings by character position while the text stays stored as bytes. Offset turns a
 * position into a byte offset by stepping with CharBytes, and the cutting and inserting functions
 * build on it, so they do not split a character. Positions outside the text are pulled to its
 * ends. Encode and Decode convert between code points, bytes and wxString.
 */
#include "VornUI/Utf8Positions.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <locale.h>

#include <wx/string.h>

namespace
{
bool IsContinuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

// Bytes of the character starting at offset: a lead byte takes the
// continuation bytes it announces, as far as they are really there.
std::size_t CharBytes(const std::string& text, std::size_t offset)
{
    // Needs offset < text.size(). The result is at least 1, even for a stray continuation byte, so
    // loops that step by it come to an end.
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t wanted = 1;
    if ((lead & 0xE0) == 0xC0)
        wanted = 2;
    else if ((lead & 0xF0) == 0xE0)
        wanted = 3;
    else if ((lead & 0xF8) == 0xF0)
        wanted = 4;
    std::size_t taken = 1;
    while (taken < wanted && offset + taken < text.size()
           && IsContinuation(static_cast<unsigned char>(text[offset + taken])))
        ++taken;
    return taken;
}
} // namespace

namespace utf8pos
{
int Length(const std::string& text)
{
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += CharBytes(text, offset))
        ++count;
    return count;
}

std::size_t Offset(const std::string& text, int position)
{
    // Zero or a negative position gives 0, and one past the end gives text.size(), so the result
    // suits substr.
    std::size_t offset = 0;
    for (int k = 0; k < position && offset < text.size(); ++k)
        offset += CharBytes(text, offset);
    return offset;
}

std::string Left(const std::string& text, int count)
{
    return text.substr(0, Offset(text, count));
}

std::string Mid(const std::string& text, int start, int count)
{
    // In "añb", start 1 and count 1 give bytes 1 to 3, the two bytes of ñ.
    const std::size_t from = Offset(text, start);
    const std::size_t to = Offset(text, std::max(start, 0) + std::max(count, 0));
    return text.substr(from, to - from);
}

std::string Right(const std::string& text, int count)
{
    // Clamping the count makes a large one return the whole text and a negative one nothing.
    const int length = Length(text);
    return text.substr(Offset(text, length - std::clamp(count, 0, length)));
}

std::string Erase(const std::string& text, int start, int end)
{
    const std::size_t from = Offset(text, start);
    // An end before the start erases nothing instead of repeating part of the text.
    const std::size_t to = std::max(from, Offset(text, end));
    return text.substr(0, from) + text.substr(to);
}

std::string Insert(const std::string& text, int position, const std::string& insert)
{
    const std::size_t at = Offset(text, position);
    return text.substr(0, at) + insert + text.substr(at);
}

bool IsTypable(long code)
{
    if (code >= 32 && code <= 126)
        return true;
    // Leaves out the control codes below 0xA0, the surrogates, and the two noncharacters that end
    // each plane, such as 0xFFFE and 0xFFFF.
    return code >= 0xA0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)
           && (code & 0xFFFE) != 0xFFFE;
}

std::string Lower(const std::string& text)
{
    // The "C" locale folds ASCII only; C.UTF-8 knows every letter.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    // Works on code points, not bytes, so the result can differ in byte length from the input.
    std::string out;
    for (const wxUniChar c : wxString::FromUTF8(text.data(), text.size()))
    {
        const auto code = static_cast<wint_t>(c.GetValue());
        out += Encode(static_cast<unsigned long>(unicode != nullptr ? towlower_l(code, unicode) : std::towlower(code)));
    }
    return out;
}

std::string Encode(unsigned long code)
{
    std::string out;
    if (code < 0x80)
        out += static_cast<char>(code);
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        // 0x20AC is cut into 2, 0x02 and 0x2C, giving the bytes E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

wxString Decode(const std::string& text)
{
    const wxString whole = wxString::FromUTF8(text.data(), text.size());
    // FromUTF8 returns an empty string for malformed input, so an empty result from non-empty text
    // leads to the slower path below.
    if (!whole.empty() || text.empty())
        return whole;
    wxString out;
    for (std::size_t offset = 0; offset < text.size();)
    {
        // One bad byte costs one replacement character, not the whole text: 'a', 0xFF, 'b' becomes
        // 'a', U+FFFD, 'b'.
        const std::size_t bytes = CharBytes(text, offset);
        const wxString one = wxString::FromUTF8(text.data() + offset, bytes);
        out += one.empty() ? wxString(wxUniChar(0xFFFD)) : one;
        offset += bytes;
    }
    return out;
}
} // namespace utf8pos
