#pragma once

#include "VornUI/ColumnEntry.h"

#include <string>

class VornEdit;

// A read-only text cell: while in view, a plain-text edit box in the
// table's group, so a click on it reports ControlSelected for the box.
class StaticTextColumnEntry : public ColumnEntry
{
public:
    StaticTextColumnEntry(MonsterColumn* owner, const std::string& text, const wxColour& textColour, bool centred);
    ~StaticTextColumnEntry() override;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& shown);
    bool IsCentred() const { return centred; }

protected:
    VornControl* MakeControl() override;
    void PlaceControl(int top) override;
    void ShowBackground() override;

private:
    VornEdit* Box() const;

    std::string text;
    wxColour textColour;
    bool centred;
};
