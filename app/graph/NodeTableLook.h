#pragma once

#include <wx/colour.h>

#include <string>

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
    // The row's cell drawn as chosen or as plain; a row out of range is left alone.
    void MarkRow(VornMonsterBox* table, int row, bool chosen) const;

    const wxBitmap* GetImages() const { return images; }

private:
    const wxBitmap* images = nullptr;
    wxColour line;
    wxColour background;
    wxColour detail;
    wxColour chosenColour;
};
