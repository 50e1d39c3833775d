/*
 * Turns preference values into text and back, and splits the file into lines and tokens. The Is
 * functions say whether a text can be read and the To functions read it, falling back to a fixed
 * value, so a caller that must tell a real 0 from a failure asks Is first. ReadToken and IsQuoted
 * work together: the quoting test decides where a token with spaces ends.
 */
#include "services/PreferenceValues.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <optional>
#include <sstream>

const char* const DontShowMeAgainKeyword = "dontshowmeagain";
const char* const SuppressStartupTutorialKey = "suppressstartuptut";
const char* const SuppressGLWarningKey = "suppressglwarning";

namespace
{
constexpr int MaxPrecisionDigits = 20;
constexpr int DefaultPrecisionDigits = 6;

template <typename T> std::optional<T> ReadNumber(const std::string& text)
{
    // A number too large for the type sets the fail bit just as a word does, so "99999999999" is
    // no int and ToInt gives 0 for it.
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    // Tests fail() and not good(), because reading "12" to its last character also sets the
    // end-of-file bit.
    return in.fail() ? std::nullopt : std::optional<T>(value);
}

template <typename T> std::string WriteNumber(T value)
{
    char buffer[64];
    // Without a precision argument to_chars picks the shortest form that reads back exactly, which
    // fits easily in 64 characters. It writes no terminating zero, so the string is built up to
    // result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
} // namespace

std::vector<std::string> GetPreferenceKeys()
{
    return {"muisimplemode",  "advancedmode",          "controlstackprecision", "tooltips",
            "tooltipdelay",   "tempfile",              "tempfilename",          "forceglversion1_2",
            "invertmouse",    "currentsplashimagenum", "want_diff_lib_home",    "diff_lib_home",
            "randomize_scale", "randomize_mode"};
}

std::string LowerCaseKey(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool IsBool(const std::string& text)
{
    const std::string lower = LowerCaseKey(text);
    return lower == "true" || lower == "false";
}

bool ToBool(const std::string& text) { return LowerCaseKey(text) == "true"; }

std::string FromBool(bool value) { return value ? "true" : "false"; }

bool IsInt(const std::string& text) { return ReadNumber<int>(text).has_value(); }

int ToInt(const std::string& text) { return ReadNumber<int>(text).value_or(0); }

std::string FromInt(int value) { return WriteNumber(value); }

bool IsDouble(const std::string& text) { return ReadNumber<double>(text).has_value(); }

double ToDouble(const std::string& text) { return ReadNumber<double>(text).value_or(0.0); }

std::string FromDouble(double value) { return WriteNumber(value); }

bool IsQuoted(const std::string& text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::string Unquote(const std::string& text) { return IsQuoted(text) ? text.substr(1, text.size() - 2) : ""; }

std::string MakePrecisionFormat(int digits)
{
    // Out-of-range digits are pulled to the nearest limit: 25 gives "%.20f" and -1 gives "%.0f".
    return "%." + FromInt(std::clamp(digits, 0, MaxPrecisionDigits)) + "f";
}

bool IsPrecisionFormat(const std::string& text)
{
    return text.size() >= 4 && text.compare(0, 2, "%.") == 0 && text.back() == 'f';
}

int ParsePrecisionFormat(const std::string& text)
{
    // Drops the two leading characters and the final f: "%.12f" has 5 characters, so 2 are taken
    // from position 2, giving "12".
    return IsPrecisionFormat(text) ? ToInt(text.substr(2, text.size() - 3)) : DefaultPrecisionDigits;
}

bool ReadToken(std::istream& in, std::string& token)
{
    if (!(in >> token))
        return false;
    if (token.front() != '"')
        return true;
    // The word read so far may stop at a space inside the quotes, so single characters are added,
    // spaces included, until the token is quoted. From "my file" in quotes the first read gives
    // "my and the loop adds the rest. A quote left open takes everything up to the end of the
    // stream, and that still counts as a token.
    char c = 0;
    while (!IsQuoted(token) && in.get(c))
        token += c;
    return true;
}

std::vector<std::string> ReadPreferenceLines(std::istream& in)
{
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
    {
        // Every carriage return a line ends in goes, or a rewrite would
        // shed one more at each run.
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
