#pragma once

#include "VornUI/ColumnEntry.h"

#include <memory>
#include <string>

class VornEdit;

// A read-only text cell: a plain-text edit box in the table's group, so a
// click on it reports ControlSelected for the box.
class StaticTextColumnEntry : public ColumnEntry
{
public:
    StaticTextColumnEntry(MonsterColumn* owner, const std::string& text, const wxColour& textColour, bool centred);
    ~StaticTextColumnEntry() override;

    void SetRect(int x, int y, int w, int h) override;
    bool HoldsControl(VornControl* control) override;
    VornControl* GetControl() override;

    const std::string& GetText() const { return text; }
    bool IsCentred() const { return centred; }

private:
    std::string text;
    // A child window of the row panel, deleted with the cell.
    VornEdit* control = nullptr;
    bool centred;
};
