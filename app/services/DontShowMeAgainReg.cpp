/*
 * Keeps the flags for suppressed messages and turns them into preference lines and back. Loading
 * goes through ParseDontShowLine into the map, and saving goes through FormatDontShowLine. To
 * save, RewriteLine has to handle the old lines before AppendMissingLines runs, since the latter
 * skips keys already present in the output.
 */
#include "services/DontShowMeAgainReg.h"

#include <algorithm>

#include "services/LineTokenizer.h"
#include "services/PreferenceValues.h"

DontShowMeAgainReg GlobalDontShowMeAgainReg;

DontShowMeAgainReg::~DontShowMeAgainReg() = default;

void DontShowMeAgainReg::SetDontShow(const std::string& key, bool flag) { flags[LowerCaseKey(key)] = flag; }

bool DontShowMeAgainReg::GetDontShow(const std::string& key) const
{
    const auto it = flags.find(LowerCaseKey(key));
    return it != flags.end() && it->second;
}

void DontShowMeAgainReg::Clear() { flags.clear(); }

bool DontShowMeAgainReg::LoadLine(const std::string& line)
{
    std::string key;
    bool flag = false;
    if (!ParseDontShowLine(line, key, flag))
        return false;
    SetDontShow(key, flag);
    return true;
}

bool DontShowMeAgainReg::RewriteLine(std::vector<std::string>* out, const std::vector<std::string>& lines,
                                     unsigned index) const
{
    std::string key;
    bool flag = false;
    // The parsed key is already lower-cased, so it matches the map directly. The flag read from
    // the old line is ignored; the map's current value is written instead.
    if (index >= lines.size() || !ParseDontShowLine(lines[index], key, flag) || flags.count(key) == 0)
        return false;
    out->push_back(FormatDontShowLine(key, GetDontShow(key)));
    return true;
}

void DontShowMeAgainReg::AppendMissingLines(std::vector<std::string>* out) const
{
    // Keys are collected in parsed, lower-cased form, so a line written with capitals still counts
    // as naming its entry.
    std::vector<std::string> written;
    for (const std::string& line : *out)
    {
        std::string key;
        bool flag = false;
        if (ParseDontShowLine(line, key, flag))
            written.push_back(key);
    }
    for (const auto& [key, flag] : flags)
        if (std::find(written.begin(), written.end(), key) == written.end())
            out->push_back(FormatDontShowLine(key, flag));
}

bool ParseDontShowLine(const std::string& line, std::string& key, bool& flag)
{
    const LineTokenizer tokens(line);
    // The count is checked before tokens 1 and 2 are read.
    if (!tokens.IsCommand() || tokens.CountTokens() != 3 || tokens.GetKey() != DontShowMeAgainKeyword ||
        !IsBool(tokens.GetToken(2)))
        return false;
    key = LowerCaseKey(tokens.GetToken(1));
    flag = ToBool(tokens.GetToken(2));
    return true;
}

std::string FormatDontShowLine(const std::string& key, bool flag)
{
    return std::string(DontShowMeAgainKeyword) + " " + LowerCaseKey(key) + " " + FromBool(flag);
}
