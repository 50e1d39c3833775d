#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The user's preferences, read from "Preferences.txt" at start-up and
// written back at quit and after the preferences dialog's OK. Other code
// reads the fields directly. The file is rewritten, not regenerated: lines
// keep their place, known keys get their current values, lines that cannot
// be understood become marked comments, missing keys are appended.
class VornUserPreferences
{
public:
    VornUserPreferences();
    virtual ~VornUserPreferences();

    void SetDefaults();

    // Takes the values of every valid line; the don't-show-again registry is
    // emptied and filled from the registry lines. Always true.
    bool Load(std::istream& in);
    // One command line whose key (lower-cased) is known.
    void ApplyLine(const std::string& key, const std::string& line);
    // Writes lines back with the current values. Always true.
    bool Rewrite(std::ostream& out, const std::vector<std::string>& lines) const;
    // Appends "<key> <value>"; false for a key that is not a preference key.
    bool WriteKeyLine(const std::string& key, std::vector<std::string>* out) const;

    bool LoadFromText(const std::string& text);
    // Replaces text by its rewritten form.
    bool RewriteText(std::string& text) const;

    // Set by SetDefaults.
    int forceGLVersion1_2;
    std::string tempFileName;
    bool wantTempFile;
    bool wantToolTips;
    int toolTipDelay;
    bool advancedMode;
    bool muiSimpleMode;
    bool invertMouse;
    bool wantDiffLibHome;
    std::string diffLibHome;
    double randomizeScale;
    bool randomizeMode;
    int currentSplashImageNum;
};

// The one preferences object of the program.
extern VornUserPreferences GlobalUserPreferences;
