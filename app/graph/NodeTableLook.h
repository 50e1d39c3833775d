#pragma once

#include <wx/colour.h>

#include <string>

class VornControl;
class VornControlGroup;
class VornMonsterBox;
class wxBitmap;
class wxWindow;

// The look the node boxes give their tables: the separator image, the text,
// background and detail colours, and the colour of the chosen row.
class NodeTableLook
{
public:
    // False, with no image, when the table images are missing.
    bool Load();

    // A one-column table of the look at (x, y), titled "Objects".
    VornMonsterBox* MakeTable(int x, int y, int w, int h, wxWindow* parent, VornControlGroup* group,
                              const std::string& heading, int columnWidth) const;
    void AddRow(VornMonsterBox* table, const std::string& text, void* data) const;
    // The chosen mark moves from one row (-1: none) to another and the table
    // is repainted; a row out of range is left alone.
    void MoveMark(VornMonsterBox* table, int from, int to) const;

    // The row of a cell control of the table, or -1 (also without a table).
    static int RowOf(const VornMonsterBox* table, VornControl* control);

    const wxBitmap* GetImages() const { return images; }

private:
    void MarkRow(VornMonsterBox* table, int row, bool chosen) const;

    const wxBitmap* images = nullptr;
    wxColour line;
    wxColour headingColour;
    wxColour textColour;
    wxColour background;
    wxColour detail;
    wxColour chosenColour;
};
