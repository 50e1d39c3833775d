/*
 * Turns format control text into subfield formats with a recursive descent parser that looks one
 * token ahead. The parser's constructor reads the first token, then Run descends through lists,
 * items and single formats, while a cursor moves through the caller's vector in label order. Each
 * format is written as soon as it is recognised. Once the cursor has passed the last label, the
 * rest of the text is still checked but sets nothing.
 */
#include "iso8211/FormatParser.h"

#include <iostream>
#include <limits>

void sio_8211SubfieldFormat::SetConverter(const sio_8211Converter* value)
{
    converter = value;
    Measure();
}

void sio_8211SubfieldFormat::SetFixed(long width)
{
    kind = Fixed;
    widthOrDelimiter = width;
    Measure();
}

void sio_8211SubfieldFormat::SetDelimited(char delimiter)
{
    kind = Delimited;
    // Going through unsigned char keeps a delimiter above 0x7f positive where char is signed;
    // Delimiter() casts it back.
    widthOrDelimiter = static_cast<unsigned char>(delimiter);
    Measure();
}

// Called by every setter of the kind, width or converter, so these may come in any order. A
// delimited format, or one without a converter, measures 0.
void sio_8211SubfieldFormat::Measure()
{
    const bool fixed = converter && kind == Fixed;
    byteWidth = fixed ? converter->ByteWidth(widthOrDelimiter) : 0;
    decodedLength = fixed ? converter->DecodedLength(widthOrDelimiter) : 0;
}

namespace
{
// Formats keep plain pointers to these, so they must outlive every parsed format.
const sio_8211Converter_A converterA;
const sio_8211Converter_I converterI;
const sio_8211Converter_R converterR;
const sio_8211Converter_S converterS;

// The grammar nests by "number ( item )"; an LR parse would hold two stack
// entries per level and give up at 10000, so deeper text is refused alike.
constexpr int maxStackEntries = 10000;

enum class Token
{
    Number,
    Letter,
    Open,
    Close,
    Comma,
    Other,
    End
};

// Thrown by Fail and swallowed in Run, so an error unwinds from any nesting depth without reaching
// the caller.
struct ParseStop
{
};

class FormatControlParser
{
public:
    FormatControlParser(const std::string& text, std::vector<sio_8211SubfieldFormat>& formats,
                        const sio_ConverterDictionary* converters)
        : text(text), formats(formats), converters(converters)
    {
        Advance();
    }

    void Run()
    {
        try
        {
            Expect(Token::Open);
            // No item starts with a parenthesis, so a second one can only be an extra outer pair:
            // ((A,I)) reads like (A,I).
            if (token == Token::Open)
            {
                Advance();
                List();
                Expect(Token::Close);
            }
            else
            {
                List();
            }
            Expect(Token::Close);
            Expect(Token::End);
        }
        catch (const ParseStop&)
        {
        }
    }

private:
    void Advance()
    {
        const char c = position < text.size() ? text[position] : '\0';
        // The position does not move past an end mark, so further calls keep giving End.
        if (c == '\0' || c == '\n' || c == '\x1e' || c == '\x1f')
        {
            token = Token::End;
            return;
        }
        ++position;
        character = c;
        if (c >= '0' && c <= '9')
        {
            long value = c - '0';
            while (position < text.size() && text[position] >= '0' && text[position] <= '9')
            {
                const int digit = text[position++] - '0';
                // Saturates: a width or count this large is refused later anyway.
                value = value > (std::numeric_limits<long>::max() - digit) / 10 ? std::numeric_limits<long>::max()
                                                                              : value * 10 + digit;
            }
            number = value;
            token = Token::Number;
            return;
        }
        switch (c)
        {
        case '(': token = Token::Open; return;
        case ')': token = Token::Close; return;
        case ',': token = Token::Comma; return;
        default: break;
        }
        // Only recognised format letters are folded to upper case; other characters stay as
        // written because Format may take them as a delimiter.
        const char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        const std::string letters = "ABCIRSX";
        token = letters.find(upper) != std::string::npos ? Token::Letter : Token::Other;
        if (token == Token::Letter)
            character = upper;
    }

    [[noreturn]] void Fail(const char* message)
    {
        std::cerr << message << '\n';
        throw ParseStop();
    }

    void Expect(Token wanted)
    {
        if (token != wanted)
            Fail("parse error");
        if (wanted != Token::End)
            Advance();
    }

    void List()
    {
        Item();
        while (token == Token::Comma)
        {
            Advance();
            Item();
        }
    }

    void Item()
    {
        if (token == Token::Letter)
        {
            Format();
            Step();
            return;
        }
        if (token != Token::Number)
            Fail("parse error");
        const long count = number;
        Advance();
        if (token == Token::Letter)
        {
            Format();
            Repeat(count);
            return;
        }
        Expect(Token::Open);
        // Two entries per level: level 5000 reaches exactly 10000 and passes, level 5001 is
        // refused. This also bounds the recursion of Item.
        depth += 2;
        if (depth > maxStackEntries)
            Fail("parser stack overflow");
        Item();
        Expect(Token::Close);
        depth -= 2;
    }

    // Leaves the cursor on the subfield it filled, because Repeat reads that one back before
    // stepping; the callers move on.
    void Format()
    {
        // Saved before Advance, which overwrites the character with that of the next token.
        const char letter = character;
        Advance();
        if (token == Token::Open)
        {
            Advance();
            // A number is a width and a comma or other character a delimiter, so A(4) is fixed and
            // A(,) ends at a comma. A format letter or a parenthesis in this place is an error.
            if (token == Token::Number)
            {
                if (Current())
                    Current()->SetFixed(number);
            }
            else if (token == Token::Comma || token == Token::Other)
            {
                if (Current())
                    Current()->SetDelimited(character);
            }
            else
            {
                Fail("parse error");
            }
            Advance();
            Expect(Token::Close);
        }
        // Without parentheses the kind and width stay as they were, which for a fresh format means
        // delimited.
        if (Current())
            SetLetter(*Current(), letter);
    }

    void SetLetter(sio_8211SubfieldFormat& format, char letter)
    {
        switch (letter)
        {
        case 'A': format.SetLetter(sio_8211SubfieldFormat::A); format.SetConverter(&converterA); break;
        case 'I': format.SetLetter(sio_8211SubfieldFormat::I); format.SetConverter(&converterI); break;
        case 'R': format.SetLetter(sio_8211SubfieldFormat::R); format.SetConverter(&converterR); break;
        case 'S': format.SetLetter(sio_8211SubfieldFormat::S); format.SetConverter(&converterS); break;
        // C and X set only the letter and leave the converter alone.
        case 'C': format.SetLetter(sio_8211SubfieldFormat::C); break;
        case 'X': format.SetLetter(sio_8211SubfieldFormat::X); break;
        default:
        {
            format.SetLetter(sio_8211SubfieldFormat::B);
            if (!converters)
                break;
            // Looked up by the subfield's own label; without an entry the converter stays as it
            // was.
            const auto found = converters->find(format.Label());
            if (found != converters->end())
                format.SetConverter(found->second);
            break;
        }
        }
    }

    // Format has already filled the first subfield, so 3A(4) copies it into the next two, and a
    // count of 0 or 1 adds no copies.
    void Repeat(long count)
    {
        if (!Current())
            return;
        const sio_8211SubfieldFormat first = *Current();
        // Indexed by the Letter enum, so the string must keep the enum's order: B is 5 and picks
        // 'B'.
        const char letter = "AIRSCBX"[first.Letter()];
        Step();
        // Copies past the last label would do nothing, so the count is not walked out.
        for (long i = 1; i < count && Current(); ++i)
        {
            sio_8211SubfieldFormat& next = *Current();
            if (first.Kind() == sio_8211SubfieldFormat::Fixed)
                next.SetFixed(first.Width());
            else
                next.SetDelimited(first.Delimiter());
            // Goes through SetLetter rather than copying the converter, so each binary copy finds
            // the one for its own label.
            SetLetter(next, letter);
            Step();
        }
    }

    // Null once the labels are used up, so callers test it before writing.
    sio_8211SubfieldFormat* Current() { return cursor < formats.size() ? &formats[cursor] : nullptr; }
    void Step()
    {
        if (cursor < formats.size())
            ++cursor;
    }

    // Held by reference, so the parser must not outlive the arguments it was built from.
    const std::string& text;
    std::vector<sio_8211SubfieldFormat>& formats;
    const sio_ConverterDictionary* converters;
    std::size_t position = 0;
    std::size_t cursor = 0;
    int depth = 0;
    Token token = Token::End;
    // The last character read; for a number, its first digit.
    char character = '\0';
    long number = 0;
};
} // namespace

void ParseFormatControls(const std::string& formatControls, std::vector<sio_8211SubfieldFormat>& formats,
                         const sio_ConverterDictionary* converters)
{
    FormatControlParser(formatControls, formats, converters).Run();
}
