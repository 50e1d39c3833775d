#pragma once

#include "VornUI/ColumnHeading.h"

#include <wx/colour.h>
#include <wx/font.h>

#include <string>

// A text heading. Without a font of its own it draws in whatever font the
// drawing context holds: that of the nearest earlier heading with a font,
// or the default.
class TextColumnHeading : public ColumnHeading
{
public:
    TextColumnHeading(MonsterColumn* owner, const std::string& text, const wxColour& colour, bool centred);
    TextColumnHeading(MonsterColumn* owner, const std::string& text, const wxColour& colour, const wxFont& font,
                      bool centred);
    ~TextColumnHeading() override;

    void Draw(wxDC* dc) override;

    const std::string& GetText() const { return text; }
    bool HasFont() const { return hasFont; }

private:
    std::string text;
    wxFont font;
    wxColour textColour;
    bool hasFont = false;
};
