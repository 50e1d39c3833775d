/*
 * Builds and restyles the rows of a job table that belongs to someone else. The constructor loads
 * pictures and colours and fixes the row height, AddColumns sets up the headings, and AppendRow
 * then turns a job into cells. After that a row is known only by its index and the job id stored
 * with it, so later restyling reads what it needs from the cells and not from the job. The enabled
 * flag is shared by the methods that paint backgrounds, which grey their colours while it is off.
 */
#include "renderroom/UplinkJobTable.h"

#include <algorithm>
#include <cstdint>

#include <wx/font.h>

#include "VornUI/AssetManager.h"
#include "VornUI/CheckBoxColumnEntry.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/StaticTextColumnEntry.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornwxBitmapCache.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/GlobalAssets.h"

namespace
{
// The order must match the Image enum, because the constructor loads name i into images[i] and the
// rest of the class picks pictures by enum value.
constexpr const char* ImageNames[UplinkJobTable::ImageCount] = {
    "mui_xmark_on.sts",
    "mui_xmark_off.sts",
    "mui_saveicon_on.sts",
    "mui_saveicon_off.sts",
    "mui_uplink_entry_cam_off.sts",
    "mui_uplink_entry_mov_off.sts",
    "mui_uplink_entry_cam_on.sts",
    "mui_uplink_entry_mov_on.sts",
    "mui_tickmark_on.sts",
    "mui_tickmark_off.sts",
};

struct ColumnLook
{
    const char* heading;
    bool centred;
};

// Room above and below a name: the rule along the row's bottom and the
// letters' feet.
constexpr int NameMargin = 3;

// The look of a disabled table: its colours halfway to grey.
wxColour Greyed(const wxColour& colour)
{
    // The sum is made in int, so it cannot overflow a byte: 255 becomes 191, 0 becomes 64 and 128
    // stays as it is.
    const auto half = [](unsigned char c) { return static_cast<unsigned char>((c + 128) / 2); };
    return wxColour(half(colour.Red()), half(colour.Green()), half(colour.Blue()));
}

// Indexed by Column, so an entry moved here without the enum puts a heading over the wrong cells.
constexpr ColumnLook Columns[UplinkJobTable::ColumnCount] = {
    {"", true}, {"", true}, {"Name", false}, {"Cubic VR", true}, {"", true}, {"", true},
};
} // namespace

UplinkJobTable::UplinkJobTable(VornMonsterBox* table, const wxColour& nameColour)
    : table(table), nameColour(nameColour), background(SkinColour("mui_editor_bg")), selection(SkinColour("blue"))
{
    // The first failure ends the loading. The failed slot and those after it stay null, which
    // HasAllImages reports and the height calculation below skips.
    for (int i = 0; i < ImageCount; ++i)
        if (!GlobalAssetManager.LoadImagesCached(ImageNames[i], images[i]) || images[i] == nullptr)
        {
            images[i] = nullptr;
            break;
        }
    if (table == nullptr)
        return;
    // The tallest need wins: the default height, the text height plus 3, or a picture's height
    // plus 1. A 24 pixel picture therefore asks for at least 25.
    int rowHeight = std::max(VornMonsterBox::DefaultRowHeight, table->GetCharHeight() + NameMargin);
    for (const VornwxBitmapCache* image : images)
        if (image != nullptr)
            rowHeight = std::max(rowHeight, image->GetHeight() + 1);
    table->SetRowHeight(rowHeight);
}

bool UplinkJobTable::HasAllImages() const
{
    for (const VornwxBitmapCache* image : images)
        if (image == nullptr)
            return false;
    return true;
}

void UplinkJobTable::AddColumns(const std::array<int, ColumnCount>& widths)
{
    if (table == nullptr)
        return;
    const wxColour headingColour = SkinColour("mui_monoster_header");
    const wxFont headingFont = SkinFont("mui_monster_headingfont");
    for (int column = 0; column < ColumnCount; ++column)
        table->AddColumn(Columns[column].heading, headingColour, headingFont, widths[column], Columns[column].centred);
}

void UplinkJobTable::AppendRow(const VornUplinkEntry& job)
{
    if (table == nullptr)
        return;
    const bool movie = job.GetKind() == VornUplinkEntry::Movie;
    // Read before the row is added, so it is the index the new row will get and can be used to
    // fetch its cells below.
    const int row = table->GetRowCount();
    // The id itself is stored in the pointer value. Nothing is allocated or owned, and RowId casts
    // it back.
    table->AddLineData(reinterpret_cast<void*>(static_cast<std::intptr_t>(job.GetId())));
    table->AddEntry(QueuedColumn, images[XMarkOff], job.IsQueued());
    table->AddEntry(KindColumn, images[movie ? MovieOff : CameraOff], false);
    table->AddEntry(NameColumn, job.GetFileName(), nameColour, false);
    table->AddEntry(CubicColumn, images[XMarkOff], job.GetKind() == VornUplinkEntry::CubicPanorama);
    table->AddEntry(RenderedColumn, images[TickOff], job.IsRendered());
    table->AddEntry(OutputColumn, images[SaveIconOff], false);
    // A row added while the table is disabled must be grey from the start, like those SetEnabled
    // has already repainted.
    for (int column = 0; column < ColumnCount; ++column)
        if (ColumnEntry* cell = table->GetRowColumnEntry(row, column))
            cell->SetBackground(enabled ? background : Greyed(background));
    // A movie cannot be a cubic panorama as well, so its box is locked; the rendered tick below is
    // locked for every job, as it only shows a state.
    if (ColumnEntry* cell = table->GetRowColumnEntry(row, CubicColumn); cell != nullptr && movie)
        cell->SetEnabled(false);
    if (ColumnEntry* cell = table->GetRowColumnEntry(row, RenderedColumn))
        cell->SetEnabled(false);
    // A job that is already rendered can no longer be queued, switched to cubic or given another
    // output file from its row. MarkRendered applies the same locks later.
    if (job.IsRendered())
        for (const int column : {QueuedColumn, CubicColumn, OutputColumn})
            if (ColumnEntry* cell = table->GetRowColumnEntry(row, column))
                cell->SetEnabled(false);
}

// Repaints one row for its selected state and the table's enabled state. Rows outside the table
// are ignored, so callers may pass a stale index or -1.
void UplinkJobTable::ShowSelected(int row, bool selected)
{
    if (table == nullptr || row < 0 || row >= table->GetRowCount())
        return;
    const wxColour& shown = selected ? selection : background;
    const wxColour colour = enabled ? shown : Greyed(shown);
    const auto setImages = [this, row](int column, Image image) {
        if (auto* toggle = dynamic_cast<CheckBoxColumnEntry*>(table->GetRowColumnEntry(row, column)))
            toggle->SetImages(images[image]);
    };
    // The job is not at hand here, so the kind is read from the picture the cell shows now. Both
    // the on and off movie pictures count, and the test must come before setImages replaces the
    // picture.
    const auto* kindCell = dynamic_cast<CheckBoxColumnEntry*>(table->GetRowColumnEntry(row, KindColumn));
    const bool movie = kindCell != nullptr &&
                       (kindCell->GetImages() == images[MovieOff] || kindCell->GetImages() == images[MovieOn]);
    setImages(QueuedColumn, selected ? XMarkOn : XMarkOff);
    setImages(KindColumn, movie ? (selected ? MovieOn : MovieOff) : (selected ? CameraOn : CameraOff));
    setImages(CubicColumn, selected ? XMarkOn : XMarkOff);
    setImages(RenderedColumn, selected ? TickOn : TickOff);
    setImages(OutputColumn, selected ? SaveIconOn : SaveIconOff);
    for (int column = 0; column < ColumnCount; ++column)
        if (ColumnEntry* cell = table->GetRowColumnEntry(row, column))
            cell->SetBackground(colour);
}

void UplinkJobTable::SetEnabled(bool on, int selectedRow)
{
    if (table == nullptr)
        return;
    // Set before the loop, because ShowSelected reads the flag to choose between plain and grey
    // colours.
    enabled = on;
    table->SetEnabled(on);
    // Every row is repainted. With a selectedRow of -1 no row matches, so all get the unselected
    // look.
    for (int row = 0; row < table->GetRowCount(); ++row)
        ShowSelected(row, row == selectedRow);
    table->Refresh();
}

// Changes only the cells; the caller keeps the job's own state in step.
void UplinkJobTable::MarkRendered(int row)
{
    if (table == nullptr)
        return;
    if (auto* tick = dynamic_cast<CheckBoxColumnEntry*>(table->GetRowColumnEntry(row, RenderedColumn)))
        tick->SetOn(true);
    if (auto* queued = dynamic_cast<CheckBoxColumnEntry*>(table->GetRowColumnEntry(row, QueuedColumn)))
        queued->SetOn(false);
    // Locked as a rendered job's row is when the table is filled.
    for (const int column : {QueuedColumn, CubicColumn, OutputColumn})
        if (ColumnEntry* cell = table->GetRowColumnEntry(row, column))
            cell->SetEnabled(false);
}

void UplinkJobTable::SetName(int row, const std::string& name)
{
    if (table == nullptr)
        return;
    if (auto* cell = dynamic_cast<StaticTextColumnEntry*>(table->GetRowColumnEntry(row, NameColumn)))
        cell->SetText(name);
}

// Undoes the cast made in AppendRow. A null table also gives -1, so a caller can go straight on to
// look the id up.
int UplinkJobTable::RowId(int row) const
{
    if (table == nullptr || row < 0 || row >= table->GetLineDataCount())
        return -1;
    return static_cast<int>(reinterpret_cast<std::intptr_t>(table->GetLineData(row)));
}
