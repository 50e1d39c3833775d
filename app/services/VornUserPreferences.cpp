/*
 * Keeps the user's settings and carries them between the fields and the lines of the preferences
 * file. Load picks out command lines and hands known keys to ApplyLine, which sets a field when
 * the value can be read. Rewrite goes over the same kind of lines the other way, asking
 * WriteKeyLine for the current value of a key. Two tables tie plain bool and int keys to their
 * fields for both directions; the rest are handled by name. The number precision and the
 * don't-show-again registry live outside the object, so loading changes global state too.
 */
#include "services/VornUserPreferences.h"

#include <algorithm>
#include <sstream>

#include "VornUI/VornMUIControl.h"
#include "services/DontShowMeAgainReg.h"
#include "services/LineTokenizer.h"
#include "services/PreferenceValues.h"

VornUserPreferences GlobalUserPreferences;

namespace
{
using BoolField = bool VornUserPreferences::*;
using IntField = int VornUserPreferences::*;

// A key added here is read and written by ApplyLine and WriteKeyLine, but it must also be in
// GetPreferenceKeys, or Load ignores it and Rewrite marks its line as bad.
const std::pair<const char*, BoolField> BoolKeys[] = {
    {"muisimplemode", &VornUserPreferences::muiSimpleMode},
    {"advancedmode", &VornUserPreferences::advancedMode},
    {"tooltips", &VornUserPreferences::wantToolTips},
    {"tempfile", &VornUserPreferences::wantTempFile},
    {"invertmouse", &VornUserPreferences::invertMouse},
    {"want_diff_lib_home", &VornUserPreferences::wantDiffLibHome},
    {"randomize_mode", &VornUserPreferences::randomizeMode},
};

const std::pair<const char*, IntField> IntKeys[] = {
    {"tooltipdelay", &VornUserPreferences::toolTipDelay},
    {"currentsplashimagenum", &VornUserPreferences::currentSplashImageNum},
};

// Gives the table's entry for a lower-case key, or null, which sends the caller on to its next
// test.
template <typename Field, std::size_t N>
const Field* FindField(const std::pair<const char*, Field> (&table)[N], const std::string& key)
{
    for (const auto& entry : table)
        if (key == entry.first)
            return &entry.second;
    return nullptr;
}

bool Contains(const std::vector<std::string>& keys, const std::string& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The name a "tempfilename" value reads back as.
std::string ReadBackName(const std::string& value)
{
    // Reads the value the way ApplyLine would, through a whole line with exactly two tokens. A
    // bare name with a space gives three tokens and so comes back empty.
    const LineTokenizer tokens("tempfilename " + value);
    if (tokens.CountTokens() != 2)
        return {};
    const std::string token = tokens.GetToken(1);
    return IsQuoted(token) ? Unquote(token) : token;
}

// A name with white space (or none at all) is quoted so it reads back whole;
// a plain word stays bare as before. A name that only one of the two forms
// reads back as (an unfinished quote) gets that form, so the next run writes
// the same line again.
std::string TempFileNameValue(const std::string& name)
{
    const bool needsQuotes =
        name.empty() || name.front() == '"' || name.find_first_of(" \t\r\n\v\f") != std::string::npos;
    const std::string preferred = needsQuotes ? Quote(name) : name;
    const std::string other = needsQuotes ? name : Quote(name);
    // Take the name made of a double quote, a space and b. Put in quotes it starts with an empty
    // quoted pair, which ends the token early and leaves a third one; bare, it runs to the end of
    // the line and comes back unchanged, so the bare form is chosen. When neither form works the
    // preferred one stays.
    return ReadBackName(preferred) != name && ReadBackName(other) == name ? other : preferred;
}
} // namespace

VornUserPreferences::VornUserPreferences() { SetDefaults(); }

VornUserPreferences::~VornUserPreferences() = default;

// Touches the fields alone: the number precision and the don't-show-again registry keep their
// state.
void VornUserPreferences::SetDefaults()
{
    forceGLVersion1_2 = 0;
    tempFileName = "~tempvorn.pkx";
    wantTempFile = true;
    wantToolTips = true;
    toolTipDelay = 1000;
    advancedMode = false;
    muiSimpleMode = true;
    invertMouse = false;
    wantDiffLibHome = false;
    diffLibHome.clear();
    randomizeScale = 80000.0;
    randomizeMode = false;
    currentSplashImageNum = 0;
}

// Fields whose keys are missing from the stream keep the value they had, so a caller that wants
// defaults for them calls SetDefaults first. When a key is repeated, the last readable value wins.
bool VornUserPreferences::Load(std::istream& in)
{
    GlobalDontShowMeAgainReg.Clear();
    const std::vector<std::string> keys = GetPreferenceKeys();
    for (const std::string& line : ReadPreferenceLines(in))
    {
        const LineTokenizer tokens(line);
        if (!tokens.IsCommand())
            continue;
        const std::string key = tokens.GetKey();
        if (Contains(keys, key))
            ApplyLine(key, line);
        else if (key == DontShowMeAgainKeyword)
            GlobalDontShowMeAgainReg.LoadLine(line);
    }
    return true;
}

void VornUserPreferences::ApplyLine(const std::string& key, const std::string& line)
{
    if (key == DontShowMeAgainKeyword)
    {
        GlobalDontShowMeAgainReg.LoadLine(line);
        return;
    }
    const LineTokenizer tokens(line);
    // Extra words make the line count for nothing: "tooltips true false" leaves the setting as it
    // was.
    if (tokens.CountTokens() != 2)
        return;
    const std::string value = tokens.GetToken(1);
    // The table gives a pointer to a member pointer, hence the two stars: the inner one fetches
    // the member pointer, the outer one applies it to this object. A value of the wrong kind
    // leaves the field alone.
    if (const BoolField* field = FindField(BoolKeys, key))
    {
        if (IsBool(value))
            this->*(*field) = ToBool(value);
    }
    else if (const IntField* field = FindField(IntKeys, key))
    {
        if (IsInt(value))
            this->*(*field) = ToInt(value);
    }
    else if (key == "forceglversion1_2" && IsBool(value))
        forceGLVersion1_2 = ToBool(value) ? 1 : 0;
    else if (key == "randomize_scale" && IsDouble(value))
        randomizeScale = ToDouble(value);
    else if (key == "controlstackprecision" && IsInt(value))
        VornMUIControl::SetGlobalPrecisionString(MakePrecisionFormat(ToInt(value)));
    else if (key == "tempfilename")
        tempFileName = IsQuoted(value) ? Unquote(value) : value;
    else if (key == "diff_lib_home")
        diffLibHome = Unquote(value);
}

// The precision is kept in the file as a digit count but in the control as a format: 3 in the file
// becomes "%.3f" on loading and 3 again here.
bool VornUserPreferences::WriteKeyLine(const std::string& key, std::vector<std::string>* out) const
{
    const std::string lower = LowerCaseKey(key);
    std::string value;
    if (const BoolField* field = FindField(BoolKeys, lower))
        value = FromBool(this->*(*field));
    else if (const IntField* field = FindField(IntKeys, lower))
        value = FromInt(this->*(*field));
    else if (lower == "controlstackprecision")
        value = FromInt(ParsePrecisionFormat(VornMUIControl::GetGlobalPrecisionString()));
    else if (lower == "tempfilename")
        value = TempFileNameValue(tempFileName);
    else if (lower == "forceglversion1_2")
        value = FromBool(forceGLVersion1_2 != 0);
    else if (lower == "diff_lib_home")
        value = Quote(diffLibHome);
    else if (lower == "randomize_scale")
        value = FromDouble(randomizeScale);
    else
        return false;
    out->push_back(lower + " " + value);
    return true;
}
// Builds the whole result in a list before sending it to the stream, because the missing keys and
// registry lines can be known only after the last input line.
bool VornUserPreferences::Rewrite(std::ostream& out, const std::vector<std::string>& lines) const
{
    const std::vector<std::string> keys = GetPreferenceKeys();
    std::vector<std::string> written;
    std::vector<std::string> seen;
    // Goes by index because RewriteLine is given the whole list and the position in it.
    for (unsigned i = 0; i < lines.size(); ++i)
    {
        const LineTokenizer tokens(lines[i]);
        const bool command = tokens.IsCommand();
        const std::string key = command ? tokens.GetKey() : std::string();
        if (command && Contains(keys, key))
        {
            // The first line of a key carries the current value and later ones become comments.
            // After "tooltips true" and "tooltips false" Load ends with false, so the first line
            // is rewritten as false and the outcome stays the same.
            if (Contains(seen, key))
                written.push_back("# " + lines[i] + "  [Repeated Command]");
            else
            {
                seen.push_back(key);
                WriteKeyLine(key, &written);
            }
        }
        else if (command && key == DontShowMeAgainKeyword)
            GlobalDontShowMeAgainReg.RewriteLine(&written, lines, i);
        else if (tokens.IsBlank() || tokens.IsComment())
            written.push_back(lines[i]);
        else
            written.push_back("# " + lines[i] + "  [Bad Syntax Line]");
    }
    // A key that stood alone without a value was commented out above and not marked as seen, so it
    // gets a proper line here.
    for (const std::string& key : keys)
        if (!Contains(seen, key))
            WriteKeyLine(key, &written);
    GlobalDontShowMeAgainReg.AppendMissingLines(&written);
    for (const std::string& line : written)
        out << line << '\n';
    return true;
}

bool VornUserPreferences::LoadFromText(const std::string& text)
{
    std::istringstream in(text);
    return Load(in);
}

bool VornUserPreferences::RewriteText(std::string& text) const
{
    // The stream works on its own copy, so text can be replaced once the rewriting is done.
    std::istringstream in(text);
    std::ostringstream out;
    if (!Rewrite(out, ReadPreferenceLines(in)))
        return false;
    text = out.str();
    return true;
}
