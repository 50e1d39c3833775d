// The render image window's tool bar is 20 high on the editor frames' tool
// bar colour; its buttons are 18 high so a pixel of the bar shows above and
// below them.
#include "RenderWindowArt.h"

#include "BrowseArt.h"
#include "EditButtonArt.h"
#include "EditFrameArt.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"
#include "ToolIcons.h"

#include <cmath>

namespace
{
using Shape = ArtCanvas::Shape;
using namespace editcolours;

// Shared by all the buttons but save, whose row gives 28 instead.
constexpr int ButtonWidth = 24;
constexpr int ButtonHeight = 18;
constexpr int FieldHeight = 16;

// An 8 by 8 square about the middle of the given size: on a 24 by 18 button it spans 8 to 16
// across and 5 to 13 down.
Shape StopIcon(double w, double h) { return RoundedRectangle(w / 2 - 4, h / 2 - 4, w / 2 + 4, h / 2 + 4, 1); }

// Pan: an open hand, the palm, four fingers apart and the thumb.
Shape HandIcon(double w, double h)
{
    // Half a pixel left of the middle, as the thumb sticks out on the right: at width 24, cx is
    // 11.5 and the thumb's line ends at 18.3.
    const double cx = w / 2 - 0.5;
    // Below the middle, since the fingers rise further than the palm drops: at height 18, cy is
    // 11, the longest fingers' lines end at 4 and the palm at 15.5.
    const double cy = h / 2 + 2;
    // The finger lines start at cy - 1, inside the palm's top edge at cy - 1.5, so the union has
    // no gap at their roots.
    return Any({RoundedRectangle(cx - 4.4, cy - 1.5, cx + 4.4, cy + 4.5, 2.4),
                Stroke(cx - 3.6, cy - 1, cx - 3.6, cy - 5, 0.75), Stroke(cx - 1.2, cy - 1, cx - 1.2, cy - 7, 0.75),
                Stroke(cx + 1.2, cy - 1, cx + 1.2, cy - 7, 0.75), Stroke(cx + 3.6, cy - 1, cx + 3.6, cy - 5.5, 0.75),
                Stroke(cx + 4, cy + 2, cx + 6.8, cy - 1.2, 0.8)});
}

} // namespace

bool WriteRenderWindowArt(const std::string& folder)
{
    const struct
    {
        const char* script;
        const char* prefix;
        int width;
        // A function rather than a finished shape, so the loop can build each glyph for its own
        // row's width.
        Shape (*glyph)(double, double);
        ButtonStates states;
        const char* comment;
    } buttons[] = {
        {"mui_renderstop_states.sts", "renwin_stop", ButtonWidth, StopIcon, ButtonStates::Push,
         "Render image window: stop the render (a square)."},
        {"mui_renderpause_states.sts", "renwin_pause", ButtonWidth, SmallPauseIcon, ButtonStates::Toggle,
         "Render image window: pause the render; on while paused."},
        {"mui_render_zin_states.sts", "renwin_zoomin", ButtonWidth, ZoomInIcon, ButtonStates::Push,
         "Render image window: zoom in (a lens with a plus)."},
        {"mui_render_zout_states.sts", "renwin_zoomout", ButtonWidth, ZoomOutIcon, ButtonStates::Push,
         "Render image window: zoom out (a lens with a minus)."},
        {"mui_render_move_states.sts", "renwin_pan", ButtonWidth, HandIcon, ButtonStates::Toggle,
         "Render image window: pan mode (a hand); on while dragging moves the image."},
        {"mui_render_save_states.sts", "renwin_save", 28, SaveIcon, ButtonStates::Push,
         "Render image window: save the image to a file."},
    };
    bool ok = true;
    // The call stands before "&& ok" so that it runs even after an earlier failure; with ok first,
    // one failed button would skip the rest.
    for (const auto& button : buttons)
        ok = WriteGlyphButton(folder, button.script, button.prefix, button.width, ButtonHeight, ToolBar,
                              button.states, button.glyph(button.width, ButtonHeight), button.comment) &&
             ok;
    ok = WriteEditFieldSkin(folder, "mui_renwin_message_edit.sts", "renwin_status_field.png", 180, FieldHeight, ToolBar,
                            5, 1, "Render image window: the render's status, read-only.") &&
         ok;
    ok = WriteEditFieldSkin(folder, "mui_renwin_scale_edit.sts", "renwin_scale_field.png", 88, FieldHeight, ToolBar, 5,
                            1, "Render image window: the image's scale, read-only.") &&
         ok;
    ok = WriteSizerGrip(folder, "mui_frame_render_sizer.sts", "renwin_grip", ToolBar,
                        "Render image window: the sizer grip in the tool bar's corner.") &&
         ok;
    // True only if the six buttons, both fields and the grip all succeeded; a failure leaves the
    // other pieces' output in place.
    return ok;
}
