/*
 * Keeps three name-keyed tables, for colours, fonts and translated messages, and fills them from
 * text assets. Each loader splits its text into lines, parses them and stores the results through
 * SetColour, SetFont or SetMessage, which refuse a name that is already present. Loading therefore
 * adds to a table, and replacing entries needs the matching Clear call first. When a loader stops
 * at a bad line, the entries stored before it remain. Lookups of unknown names differ: colours
 * fall back to a fixed red, messages to their key, and fonts report failure.
 */
#include "VornUI/AssetManager.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/ColourBytes.h"
#include "VornUtil/Color.h"

#include <climits>
#include <cmath>
#include <locale>
#include <sstream>

namespace
{

const char* const ColourErrorTitle = "ColorDatabase Script Error";
const char* const FontErrorTitle = "FontDatabase Script Error";
// This is 1/255, the step between two byte levels on the 0 to 1 scale the colours are stored in.
const double ByteScale = 0.00392156862745098;

// The lines of a table text, split at LF. Every piece counts: a text ending
// in LF ends with one empty line, and an empty text is one empty line.
std::vector<std::string> TableLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;)
    {
        const std::size_t lf = text.find('\n', from);
        if (lf == std::string::npos)
        {
            lines.push_back(text.substr(from));
            return lines;
        }
        // The line feed is dropped but a carriage return before it stays in the line. The stream
        // readers skip it as white space; LoadMessages has to cut it off.
        lines.push_back(text.substr(from, lf - from));
        from = lf + 1;
    }
}

// A line as formatted-stream words and numbers, read in the "C" locale.
class LineReader : public std::istringstream
{
public:
    explicit LineReader(const std::string& line) : std::istringstream(line)
    {
        // A global locale with digit grouping or other number rules would otherwise change how the
        // tables are read.
        imbue(std::locale::classic());
    }
};

std::string OnLine(std::size_t lineNumber)
{
    return " on line " + std::to_string(lineNumber);
}

// 255 x channel rounded to nearest, held inside the int range, so that an
// alias gets the very levels of the colour it names.
int ChannelLevel(double value)
{
    // Rounding matters because a stored level may come back slightly off: level 100 is stored as
    // 100/255, and a product just under 100 would be cut to 99 by the cast alone.
    const double level = std::round(255.0 * value);
    if (!(level > INT_MIN))
        return INT_MIN;
    if (!(level < INT_MAX))
        return std::isnan(level) ? 0 : INT_MAX;
    // The limits are tested on the double beforehand, since casting a value outside the int range
    // is undefined.
    return static_cast<int>(level);
}

// Words match only in this exact lower-case spelling. An unknown word leaves the output alone and
// returns false, which LoadFontData reports; the style and weight lookups work the same way.
bool FontFamilyOf(const std::string& word, wxFontFamily& family)
{
    static const std::map<std::string, wxFontFamily> families = {
        {"default", wxFONTFAMILY_DEFAULT}, {"decorative", wxFONTFAMILY_DECORATIVE},
        {"roman", wxFONTFAMILY_ROMAN},     {"script", wxFONTFAMILY_SCRIPT},
        {"swiss", wxFONTFAMILY_SWISS},     {"modern", wxFONTFAMILY_MODERN}};
    const auto it = families.find(word);
    if (it == families.end())
        return false;
    family = it->second;
    return true;
}

bool FontStyleOf(const std::string& word, wxFontStyle& style)
{
    static const std::map<std::string, wxFontStyle> styles = {
        {"normal", wxFONTSTYLE_NORMAL}, {"slant", wxFONTSTYLE_SLANT}, {"italic", wxFONTSTYLE_ITALIC}};
    const auto it = styles.find(word);
    if (it == styles.end())
        return false;
    style = it->second;
    return true;
}

bool FontWeightOf(const std::string& word, wxFontWeight& weight)
{
    static const std::map<std::string, wxFontWeight> weights = {
        {"normal", wxFONTWEIGHT_NORMAL}, {"light", wxFONTWEIGHT_LIGHT}, {"bold", wxFONTWEIGHT_BOLD}};
    const auto it = weights.find(word);
    if (it == weights.end())
        return false;
    weight = it->second;
    return true;
}

// Point sizes a font can be made with; the toolkit refuses others.
constexpr int MaxFontPointSize = 1000;

} // namespace

// A line is either "name red green blue [alpha]" or "name othername", which copies a colour
// already in the table. The first bad line ends the load with a warning.
bool AssetManager::LoadColourData(const char* assetName)
{
    std::string text;
    if (!LoadText(assetName, text))
        return false;
    const std::vector<std::string> lines = TableLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        const std::size_t number = i + 1;
        if (line.empty())
            continue;
        LineReader in(line);
        std::string name;
        // Only a line without any characters was skipped above. One that holds nothing but white
        // space gets here, has no name to read and ends the load.
        if (!(in >> name))
        {
            WarningMessage(ColourErrorTitle, "Cannot get 1st arg (colourname) on line " + std::to_string(number));
            return false;
        }
        // The mark counts only as a word of its own: "# note" is a comment, but "#note 1 2 3"
        // defines a colour called "#note".
        if (name == "#")
            continue;
        int red = 0;
        // The second word decides the form: "sky 10 20 30" is read as levels, while "sky blue"
        // fails here and is read as an alias below.
        if (in >> red)
        {
            int green = 0;
            int blue = 0;
            if (!(in >> green >> blue))
            {
                WarningMessage(ColourErrorTitle,
                               "Got red but Cannot get green and blue data's" + OnLine(number));
                return false;
            }
            int alpha = 255;
            // Set again because a failed read can overwrite the variable with 0, as it does when
            // the next word is not a number; the colour would then become fully transparent.
            if (!(in >> alpha))
                alpha = 255;
            // SetColour would refuse the duplicate as well, but without telling the user which
            // line it is on.
            if (colours.count(name))
            {
                WarningMessage(ColourErrorTitle, "We've already got colour [" + name + "]" + OnLine(number));
                return false;
            }
            SetColour(name, red, green, blue, alpha);
            continue;
        }
        // The failed number read has left the first stream in an error state, so the line is read
        // again from its start.
        LineReader again(line);
        std::string reference;
        if (!(again >> name >> reference))
        {
            WarningMessage(ColourErrorTitle,
                           "Cannot get 2nd arg (predef_colorname or rednum)" + OnLine(number));
            return false;
        }
        // Only colours defined before this line can be named, whether they come from this table or
        // an earlier load, so the order of the lines matters.
        const auto found = colours.find(reference);
        if (found == colours.end())
        {
            WarningMessage(ColourErrorTitle, "Colour [" + reference + "] does not exist, on line " +
                                                 std::to_string(number));
            return false;
        }
        const ColorA c = found->second;
        // An alias of an existing name is refused by SetColour without a message.
        SetColour(name, ChannelLevel(c.r), ChannelLevel(c.g), ChannelLevel(c.b), ChannelLevel(c.a));
    }
    return true;
}

// Returns true even for an unknown name, so the result cannot be used to test whether a colour
// exists. The other two overloads behave alike.
bool AssetManager::GetColour(const std::string& name, Color& out) const
{
    const auto it = colours.find(name);
    if (it == colours.end())
    {
        dprintf("NONFATAL ERROR: Failed to find Colour called '%s'\n", name.c_str());
        dprintf("Setting '%s' to default funny red\n", name.c_str());
        // The same red as the wxColour overload's 255, 100, 100, with 100/255 being about 0.392.
        out = Color(1.0, 100 * ByteScale, 100 * ByteScale);
        return true;
    }
    out = Color(it->second.r, it->second.g, it->second.b);
    return true;
}

bool AssetManager::GetColour(const std::string& name, ColorA& out) const
{
    const auto it = colours.find(name);
    if (it == colours.end())
    {
        dprintf("NONFATAL ERROR: Failed to find ColourA called '%s'\n", name.c_str());
        dprintf("Setting '%s' to default funny red\n", name.c_str());
        out = ColorA(1.0, 100 * ByteScale, 100 * ByteScale, 1.0);
        return true;
    }
    out = it->second;
    return true;
}

bool AssetManager::GetColour(const std::string& name, wxColour& out) const
{
    const auto it = colours.find(name);
    if (it == colours.end())
    {
        dprintf("NONFATAL ERROR: Failed to find wxColour called '%s'\n", name.c_str());
        dprintf("Setting '%s' to default funny red\n", name.c_str());
        out.Set(255, 100, 100);
        return true;
    }
    out.Set(ChannelToByte(it->second.r), ChannelToByte(it->second.g), ChannelToByte(it->second.b));
    return true;
}

// The first definition of a name wins. Levels are scaled but not limited, so 255 becomes 1.0 and
// 300 about 1.18.
bool AssetManager::SetColour(const std::string& name, int r, int g, int b, int a)
{
    if (colours.count(name))
        return false;
    colours.emplace(name, ColorA(r * ByteScale, g * ByteScale, b * ByteScale, a * ByteScale));
    return true;
}

bool AssetManager::GetColourNameList(std::vector<std::string>& names) const
{
    names.clear();
    for (const auto& entry : colours)
        names.push_back(entry.first);
    return true;
}

void AssetManager::ClearColourDatabase()
{
    colours.clear();
}

// A line reads "name size family [style [weight]]". An unknown word or a repeated name stops the
// load, but a bad size drops only its own line, so false can also mean that all the other fonts
// were stored.
bool AssetManager::LoadFontData(const char* assetName)
{
    dprintf("%s\n", assetName);
    std::string text;
    if (!LoadText(assetName, text))
        return false;
    const std::vector<std::string> lines = TableLines(text);
    bool lineRefused = false;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::size_t number = i + 1;
        LineReader in(lines[i]);
        std::string name;
        int pointSize = 0;
        std::string familyWord;
        // Lines without a name, a whole number and a third word are passed over without a warning,
        // which lets blank lines and most remarks through.
        if (!(in >> name >> pointSize >> familyWord))
            continue;
        // The optional words go by position, style first. "Body 10 swiss bold" is refused because
        // "bold" is not a style; a bold upright font needs "Body 10 swiss normal bold".
        std::string styleWord = "normal";
        std::string weightWord = "normal";
        std::string word;
        if (in >> word)
        {
            styleWord = word;
            if (in >> word)
                weightWord = word;
        }
        wxFontFamily family = wxFONTFAMILY_DEFAULT;
        wxFontStyle style = wxFONTSTYLE_NORMAL;
        wxFontWeight weight = wxFONTWEIGHT_NORMAL;
        if (!FontFamilyOf(familyWord, family))
        {
            WarningMessage(FontErrorTitle, "Unknown Family Arg [" + familyWord + "]" + OnLine(number));
            return false;
        }
        if (!FontStyleOf(styleWord, style))
        {
            WarningMessage(FontErrorTitle, "Unknown Style Arg [" + styleWord + "]" + OnLine(number));
            return false;
        }
        if (!FontWeightOf(weightWord, weight))
        {
            WarningMessage(FontErrorTitle, "Unknown Weight Arg [" + weightWord + "]" + OnLine(number));
            return false;
        }
        // Both limits are allowed, so 1 and 1000 pass while 0 and 1001 are refused. The words were
        // checked first, so an unknown word on the same line still ends the load.
        if (pointSize < 1 || pointSize > MaxFontPointSize)
        {
            // One bad size costs its own line only, not every font after it.
            WarningMessage(FontErrorTitle,
                           "Bad Size Arg [" + std::to_string(pointSize) + "]" + OnLine(number));
            lineRefused = true;
            continue;
        }
        // Not the legacy constructor, which takes 70 (wxDEFAULT) to mean "default size".
        const wxFont font(wxFontInfo(pointSize)
                              .Family(family)
                              .Style(style)
                              .Weight(weight)
                              .Underlined(false)
                              .Encoding(wxFONTENCODING_DEFAULT));
        if (!SetFont(name, font))
        {
            WarningMessage(FontErrorTitle, "Already have font [" + name + "]" + OnLine(number));
            return false;
        }
    }
    return !lineRefused;
}

bool AssetManager::GetFont(const std::string& name, wxFont& out) const
{
    dprintf("%s\n", name.c_str());
    const auto it = fonts.find(name);
    // There is no substitute font: out keeps its old value and the caller has to check the result.
    if (it == fonts.end())
        return false;
    out = it->second;
    return true;
}

bool AssetManager::SetFont(const std::string& name, const wxFont& font)
{
    if (fonts.count(name))
        return false;
    fonts.emplace(name, font);
    return true;
}

bool AssetManager::GetFontNameList(std::vector<std::string>& names) const
{
    names.clear();
    for (const auto& entry : fonts)
        names.push_back(entry.first);
    return true;
}

void AssetManager::ClearFontDatabase()
{
    fonts.clear();
}

// Lines come in pairs, a key and then its text, so a stray blank line would shift every pair after
// it.
bool AssetManager::LoadMessages(const char* assetName)
{
    std::string text;
    if (!LoadText(assetName, text))
        return false;
    // Every key and text line carries one extra last character.
    const auto shortened = [](std::string line) {
        // With CR LF line ends this is the carriage return that TableLines leaves. A line without
        // such an extra character would lose its real last letter.
        if (!line.empty())
            line.pop_back();
        return line;
    };
    const std::vector<std::string> lines = TableLines(text);
    for (std::size_t i = 0; i < lines.size(); i += 2)
    {
        const std::string key = shortened(lines[i]);
        // Compared after shortening, and only on key lines, so a message text may itself be
        // "FINISH". Whatever follows the mark is ignored.
        if (key == "FINISH")
            return true;
        const std::string message = i + 1 < lines.size() ? shortened(lines[i + 1]) : std::string();
        // The result is not checked: a repeated key keeps its first text and loading goes on,
        // unlike repeated colours and fonts.
        SetMessage(key, message);
    }
    return true;
}

std::string AssetManager::GetMessage(const std::string& key) const
{
    const auto it = messages.find(key);
    if (it == messages.end())
    {
        dprintf("WARNING : Message *%s* not translated\n", key.c_str());
        // An untranslated message shows up as its own key, so callers always get something to
        // display.
        return key;
    }
    return it->second;
}

std::string AssetManager::GetMessage(const char* key) const
{
    // The key must not be null, because it is turned into a std::string unchecked.
    return GetMessage(std::string(key));
}

bool AssetManager::SetMessage(const std::string& key, const std::string& text)
{
    if (messages.count(key))
        return false;
    messages.emplace(key, text);
    return true;
}

void AssetManager::ClearMessageDatabase()
{
    messages.clear();
}
