// The log editor's side panel is a preview filled with the tool-bar colour:
// its slider, player buttons and info fields are painted on that ground so
// their corners vanish into it. The details panel's edits stand on the
// editor's own ground.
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

// The movie slider at (12, 135): a groove with a scale, as wide as the
// preview's inside allows (its outline runs at x 5 and 174), and a round
// knob that travels 4 pixels in from either end.
bool WriteSlider(const std::string& folder)
{
    constexpr int Width = 156;
    constexpr int Height = 14;
    ArtCanvas track(Width, Height, ToolBar);
    track.Fill(RoundedRectangle(3, 5, Width - 3, 10, 2.5), Rgb(130, 134, 142));
    track.Fill(RoundedRectangle(3, 4, Width - 3, 9, 2.5), Vertical(Rgb(16, 17, 20), Rgb(34, 36, 40), 4, 9));
    for (int k = 0; k <= 14; ++k)
    {
        const double x = 8.5 + k * 9.9;
        track.Fill(Rectangle(x - 0.5, 11, x + 0.5, k % 7 == 0 ? 14 : 13), Rgb(150, 154, 162));
    }
    bool ok = WritePicture(folder, "logedit_track.png", "mui_log_movieslider.sts", track,
                           "Log editor preview: the movie slider's groove with its scale.");

    ArtCanvas knob(11, 12, ToolBar);
    knob.Fill(Disc(5.8, 6.5, 5.5), Rgb(0, 0, 0, 0.45));
    knob.Fill(Disc(5.5, 6.0, 5.5), Vertical(Rgb(245, 246, 248), Rgb(140, 144, 150), 0.5, 11.5));
    knob.Fill(Disc(5.5, 6.0, 4.5), Vertical(Rgb(226, 229, 234), Rgb(170, 174, 180), 1.5, 10.5));
    knob.Fill(Disc(5.5, 6.0, 1.6), Rgb(62, 108, 170));
    ok = WritePicture(folder, "logedit_knob.png", "mui_log_movieknot.sts", knob,
                      "Log editor preview: the movie slider's knob.") &&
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
    ok = WriteSlider(folder) && ok;
    ok = WriteFields(folder) && ok;
    return ok;
}
