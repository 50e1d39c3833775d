// The noise editor's preview sits on "mui_editor_toolbar"; its two zoom
// buttons (22 x 18) stand side by side under the plot, left of the scale
// read-out.
#include "NoisePreviewArt.h"

#include "EditButtonArt.h"
#include "EditScreenColours.h"
#include "ToolIcons.h"

namespace
{
constexpr int ButtonWidth = 22;
constexpr int ButtonHeight = 18;
} // namespace

bool WriteNoisePreviewArt(const std::string& folder)
{
    using editcolours::ToolBar;
    bool ok = WriteGlyphButton(folder, "mui_preview_plus.sts", "preview_zoomin", ButtonWidth, ButtonHeight, ToolBar,
                               ButtonStates::Push, ZoomInIcon(ButtonWidth, ButtonHeight),
                               "Noise preview: zoom in (a lens with a plus).");
    ok = WriteGlyphButton(folder, "mui_preview_minus.sts", "preview_zoomout", ButtonWidth, ButtonHeight, ToolBar,
                          ButtonStates::Push, ZoomOutIcon(ButtonWidth, ButtonHeight),
                          "Noise preview: zoom out (a lens with a minus).") &&
         ok;
    return ok;
}
