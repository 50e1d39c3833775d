#pragma once

#include <array>
#include <string>

#include <wx/colour.h>

class VornMonsterBox;
class VornUplinkEntry;
class VornwxBitmapCache;

// The six-column look of a render-job table, shared by the render room and
// the render-queue editor: queued box, kind picture, name, "Cubic VR" box,
// rendered tick and output-file icon. Row i's line data is its job's id.
// It draws rows and their selected state; what a click does is the owner's.
class UplinkJobTable
{
public:
    enum Column : int
    {
        QueuedColumn,
        KindColumn,
        NameColumn,
        CubicColumn,
        RenderedColumn,
        OutputColumn,
        ColumnCount
    };
    // Image caches in load order.
    enum Image : int
    {
        XMarkOn,
        XMarkOff,
        SaveIconOn,
        SaveIconOff,
        CameraOff,
        MovieOff,
        CameraOn,
        MovieOn,
        TickOn,
        TickOff,
        ImageCount
    };

    // Loads the ten image caches in order, each only while those before it
    // loaded, and the colours: background "mui_editor_bg", selection "blue".
    // nameColour draws the names. Rows are made tall enough for the
    // names' font and the cell pictures.
    UplinkJobTable(VornMonsterBox* table, const wxColour& nameColour);

    // Whether every image cache loaded.
    bool HasAllImages() const;
    // The six columns with these widths; headings in "mui_monoster_header"
    // with the font "mui_monster_headingfont".
    void AddColumns(const std::array<int, ColumnCount>& widths);
    // Row cells for the job, as not selected, and its id as line data.
    void AppendRow(const VornUplinkEntry& job);
    // On or off look of a row: images, name cell and cell backgrounds.
    void ShowSelected(int row, bool selected);
    // Enables or disables the table; a disabled table's rows are drawn
    // greyed, so it looks as it acts. selectedRow keeps its selected look.
    void SetEnabled(bool enabled, int selectedRow);
    bool IsEnabled() const { return enabled; }
    // After a job was rendered: tick on, queued box off, and the queued box,
    // Cubic VR box and save icon disabled.
    void MarkRendered(int row);
    void SetName(int row, const std::string& name);
    // The job id of a row; -1 outside the table.
    int RowId(int row) const;

    VornMonsterBox* GetTable() const { return table; }
    const VornwxBitmapCache* GetImage(Image which) const { return images[which]; }
    const wxColour& GetBackground() const { return background; }
    const wxColour& GetSelection() const { return selection; }

private:
    VornMonsterBox* table;
    wxColour nameColour;
    wxColour background;
    wxColour selection;
    std::array<const VornwxBitmapCache*, ImageCount> images{};
    bool enabled = true;
};
