#pragma once

#include <map>
#include <string>
#include <vector>

// Messages the user chose not to see again, by message key. Keys compare
// without case (stored lower-cased). The preferences file holds one line per
// entry: "dontshowmeagain <key> true|false".
class DontShowMeAgainReg
{
public:
    virtual ~DontShowMeAgainReg();

    void SetDontShow(const std::string& key, bool flag);
    // False for a key never set.
    bool GetDontShow(const std::string& key) const;
    void Clear();

    // Stores the entry of a valid registry line; false for any other line.
    bool LoadLine(const std::string& line);
    // Appends the current form of lines[index] when it is a registry line of
    // a known key; false otherwise, and the line is dropped.
    bool RewriteLine(std::vector<std::string>* out, const std::vector<std::string>& lines, unsigned index) const;
    // Appends a line for every entry no line of out names yet, in key order.
    void AppendMissingLines(std::vector<std::string>* out) const;

private:
    std::map<std::string, bool> flags;
};

// Key (lower-cased) and flag of a registry line: three tokens, the keyword, a key and a bool.
bool ParseDontShowLine(const std::string& line, std::string& key, bool& flag);
std::string FormatDontShowLine(const std::string& key, bool flag);

// The one registry of the program; the message dialogs, the start-up screen
// and the 3-D view's OpenGL warning consult it.
extern DontShowMeAgainReg GlobalDontShowMeAgainReg;
