// The log editor's side panel is a preview filled with the tool-bar colour:
// its player buttons and info fields are painted on that ground so their
// corners vanish into it. The details panel's edits stand on the editor's
// own ground.
#include "LogEditorArt.h"

#include "ArtCanvas.h"
#include "BrowseArt.h"
#include "EditButtonArt.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

namespace
{
using Shape = ArtCanvas::Shape;
using editcolours::EditorGround;
using editcolours::ToolBar;

// The player buttons sit 1.2 widths apart from x 66 on the preview's row
// at y 150, between the movie slider above and the info fields below.
constexpr int PlayerWidth = 20;
constexpr int PlayerHeight = 16;

// A bar and a mark pointing at it: back to the first frame.
Shape ToStartGlyph(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({RoundedRectangle(cx - 5.5, cy - 4.5, cx - 3.5, cy + 4.5, 0.5), Triangle(cx - 3.2, cy, cx + 5, 4.5)});
}

Shape PlayGlyph(double w, double h)
{
    return Triangle(w / 2 + 4.5, h / 2, w / 2 - 3.5, 4.8);
}

Shape ToEndGlyph(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({RoundedRectangle(cx + 3.5, cy - 4.5, cx + 5.5, cy + 4.5, 0.5), Triangle(cx + 3.2, cy, cx - 5, 4.5)});
}

bool WritePlayerButtons(const std::string& folder)
{
    bool ok = WriteGlyphButton(folder, "mui_log_timedownarr_states.sts", "logedit_tostart", PlayerWidth, PlayerHeight,
                               ToolBar, ButtonStates::Push, ToStartGlyph(PlayerWidth, PlayerHeight),
                               "Log editor preview: go to the start of the movie (a mark against a bar).");
    ok = WriteGlyphButton(folder, "mui_log_timeplayarr_states.sts", "logedit_play", PlayerWidth, PlayerHeight, ToolBar,
                          ButtonStates::Toggle, PlayGlyph(PlayerWidth, PlayerHeight),
                          "Log editor preview: play the movie (a play mark, lit while playing).") &&
         ok;
    ok = WriteGlyphButton(folder, "mui_log_timeuparr_states.sts", "logedit_toend", PlayerWidth, PlayerHeight, ToolBar,
                          ButtonStates::Push, ToEndGlyph(PlayerWidth, PlayerHeight),
                          "Log editor preview: go to the end of the movie (a mark against a bar).") &&
         ok;
    return ok;
}

bool WriteFields(const std::string& folder)
{
    // The info fields stack 14 apart from y 176 at x 100 of the 180-wide
    // preview, inside its outline at x 174.
    bool ok = WriteEditFieldSkin(folder, "mui_log_other_edit.sts", "logedit_info_field.png", 72, 14, ToolBar, 4, 1,
                                 "Log editor preview: a read-only time, place or duration of the entry.",
                                 "mui_preview_text");
    ok = WriteEditFieldSkin(folder, "mui_log_title_edit.sts", "logedit_title_field.png", 300, 20, EditorGround, 6, 2,
                            "Log details: the entry's title.", "mui_log_title_label") &&
         ok;

    // The description: the tall field with the scroll bar's channel etched
    // down its right side.
    constexpr int Width = 300;
    constexpr int Height = 120;
    constexpr int TextX = 6;
    constexpr int TextY = 5;
    constexpr int TextWidth = Width - 2 * TextX;
    ArtCanvas field(Width, Height, EditorGround);
    EditField(field, Width, Height);
    const double groove = TextX + TextWidth - 13;
    field.Fill(Rectangle(groove, 4, groove + 1, Height - 3), Rgb(21, 22, 25));
    field.Fill(Rectangle(groove + 1, 4, groove + 2, Height - 3), Rgb(50, 53, 58));
    const std::string script = "size rgb " + std::to_string(Width) + " " + std::to_string(Height) +
                               "\n# Log details: the entry's description; text area " + std::to_string(TextX) + "," +
                               std::to_string(TextY) + " " + std::to_string(TextWidth) + " x " +
                               std::to_string(Height - TextY - 5) +
                               ", its last 13 pixels the scroll bar's.\n"
                               "copy logedit_description_field.png\nassign image\nedit " +
                               std::to_string(TextX) + " " + std::to_string(TextY) + " " + std::to_string(TextWidth) +
                               " " + std::to_string(Height - TextY - 5) +
                               " mui_editor_fg mui_pp_selected mui_log_despr_text\nfinish\n";
    ok = field.WriteColour(folder, "logedit_description_field.png") && ok;
    ok = WriteText(folder, "mui_log_descript_edit.sts", script) && ok;
    return ok;
}
} // namespace

bool WriteLogEditorArt(const std::string& folder)
{
    bool ok = WritePlayerButtons(folder);
    ok = WriteFields(folder) && ok;
    return ok;
}
