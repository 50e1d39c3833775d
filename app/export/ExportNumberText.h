#pragma once

#include <string>

// Numbers for the text mesh formats: the shortest fixed-point text that
// reads back to the same value, with a '.' whatever the locale.
class ExportNumberText
{
public:
    static void AppendDouble(std::string& out, double value);
    // At the single precision a format's readers hold.
    static void AppendFloat(std::string& out, double value);
};
