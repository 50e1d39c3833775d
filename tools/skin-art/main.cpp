// Writes the art the authored skin scripts compose their images from: grey
// masks (white shapes on black, anti-aliased by 4 x 4 supersampling) that
// the scripts colour with "map" and "mapmask", the colour pictures of the
// text and choice widgets and of the value controls and instruments, and
// the glyph sheet of the OpenGL view's overlay font.
#include "ArtCanvas.h"
#include "BlenderArt.h"
#include "BrowseArt.h"
#include "ColourControlArt.h"
#include "CreatePanelArt.h"
#include "CurveEditorArt.h"
#include "EditDialogArt.h"
#include "EditFrameArt.h"
#include "EditorMenus.h"
#include "EditPanelArt.h"
#include "GaugesPanelArt.h"
#include "GlyphSheet.h"
#include "GradientStripArt.h"
#include "KickStandArt.h"
#include "LibraryArt.h"
#include "LogEditorArt.h"
#include "LogPanelArt.h"
#include "MessageDialogArt.h"
#include "MoonEditorArt.h"
#include "MovieEditorArt.h"
#include "MoviePanelArt.h"
#include "NavConsoleArt.h"
#include "NavEditorArt.h"
#include "NodeJanitorArt.h"
#include "MaterialEditorArt.h"
#include "MaterialPreviewArt.h"
#include "NoisePreviewArt.h"
#include "PanelWidgetArt.h"
#include "PlanetWizardArt.h"
#include "ProcessPanelArt.h"
#include "ProgressArt.h"
#include "RenderRoomArt.h"
#include "RenderWindowArt.h"
#include "SceneEditorsArt.h"
#include "SettingsPanelArt.h"
#include "SplashArt.h"
#include "StartupScreenArt.h"
#include "TableArt.h"
#include "TerrainDialogArt.h"
#include "TextWidgetArt.h"
#include "TextureEditorArt.h"
#include "TextureStripArt.h"
#include "TimePanelArt.h"
#include "TopWindowArt.h"
#include "TransformPanelArt.h"
#include "TreeArt.h"
#include "ViewOverlayArt.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/init.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
using Shape = ArtCanvas::Shape;

// Starts from a black canvas and lays white over it, so a pixel the shape only partly covers comes
// out grey in proportion to its coverage. The result is that of the file write, so a failure
// reaches the exit status of main.
bool WriteMask(const std::string& folder, const char* name, int width, int height, const Shape& inside)
{
    ArtCanvas mask(width, height, Rgb(0, 0, 0));
    mask.Fill(inside, Rgb(255, 255, 255));
    return mask.WriteColour(folder, name);
}

// A chevron of two strokes meeting at (5.5, tipY), opening downwards when
// pointing up and upwards when pointing down.
Shape Chevron(double tipY, double armY)
{
    // The two numbers are captured by value because the shape is called long after this function
    // has returned. Each stroke is every point within 0.85 of a segment, so it is 1.7 pixels wide
    // with round ends, and the two merge cleanly at the tip.
    return [=](double x, double y) {
        return SegmentDistance(x, y, 2.5, armY, 5.5, tipY) <= 0.85 ||
               SegmentDistance(x, y, 5.5, tipY, 8.5, armY) <= 0.85;
    };
}

void Usage()
{
    std::printf("Usage: skin-art OUTPUT_FOLDER [CURSOR_FOLDER]\n"
                "Writes the grey masks of the authored skins (PNG, white shapes on black),\n"
                "the colour art of the text and choice widgets, the value controls,\n"
                "instruments, labelled buttons, panel pieces, the table and colour controls (PNG, with a grey _alpha\n"
                "PNG where they are transparent), the browse screen's buttons, strips and\n"
                "panels with the image scripts of its button sets, the edit screen's\n"
                "editor frames, panels, hot buttons and icons, its create, transform and\n"
                "navigation panels, top window, render window tool bar and settings dialogs,\n"
                "the library importer's\n"
                "buttons, icons and no-preview picture, the overlay font fontSmall0.png / fontSmall0.txt\n"
                "(DejaVu Sans Mono) and the 3-D view's overlay pictures into OUTPUT_FOLDER,\n"
                "normally resources/Generic; with CURSOR_FOLDER (normally vorndata) also the\n"
                "edit tools' cursors (.cur) there and the splash pictures in its\n"
                "splashscreenimages folder.\n"
                "Needs an X display for the font (run it under xvfb-run where there is\n"
                "none).\n");
}
}  // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is only read when it exists.
    if (argc < 2 || argc > 3 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)
    {
        Usage();
        // With one argument only a help flag can lead here, so that counts as success; a missing
        // or surplus argument gives status 1.
        return argc == 2 ? 0 : 1;
    }
    // The toolkit's fonts need the GUI started, on X11.
    setenv("GDK_BACKEND", "x11", 0);
    // The instance has to be set before the initializer runs: the toolkit then starts this GUI
    // application instead of a console one, which would have no fonts. The toolkit also deletes it
    // when it shuts down.
    wxApp::SetInstance(new wxApp);
    // Shuts the toolkit down again when it goes out of scope, so it has to live until main ends,
    // after the last picture is written.
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        std::fprintf(stderr, "skin-art: cannot start the GUI toolkit; is there an X display?\n");
        return 1;
    }
    // A bare start of the toolkit registers no handlers for these formats, so they are added
    // before the first writer runs. wxImage takes ownership of each handler and frees it at
    // shutdown.
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxCURHandler);
    const std::string folder = argv[1];

    // Scroll-bar thumb: a pill 11 x 24 with round ends of radius 5.
    const Shape pill = [](double x, double y) {
        // Every point within 5 of the vertical line from 5.5 to 18.5: the pill covers 0.5 to 10.5
        // across and 0.5 to 23.5 down, leaving half a pixel free on each side for the smoothed
        // edge.
        return SegmentDistance(x, y, 5.5, 5.5, 5.5, 18.5) <= 5.0;
    };
    // Menu radio dot: a ring and the disc inside it, 12 x 12.
    const Shape ring = [](double x, double y) {
        // The ring is 1.2 wide, from 3.8 to 5.0, and the disc below ends at 2.6, which leaves a
        // clear gap of 1.2 between them. They go into separate masks, so each can be given its own
        // colour.
        const double r = std::hypot(x - 6.0, y - 6.0);
        return r <= 5.0 && r >= 3.8;
    };
    const Shape disc = [](double x, double y) { return std::hypot(x - 6.0, y - 6.0) <= 2.6; };

    // Each later call stands to the left of "&& ok" so that it runs even after a failure; the
    // other way round, the first failure would skip all the remaining art. The variable stays
    // false once anything has failed.
    bool ok = WriteMask(folder, "scroll_thumb_mask.png", 11, 24, pill);
    // y grows downwards, so a tip at 9.5 above arms at 13.0 points up. The down chevron below is
    // its mirror image about y = 12, the middle of the 24-pixel height: 9.5 becomes 14.5 and 13.0
    // becomes 11.0.
    ok = WriteMask(folder, "scroll_chevron_up_mask.png", 11, 24, Chevron(9.5, 13.0)) && ok;
    ok = WriteMask(folder, "scroll_chevron_down_mask.png", 11, 24, Chevron(14.5, 11.0)) && ok;
    ok = WriteMask(folder, "menu_dot_ring_mask.png", 12, 12, ring) && ok;
    ok = WriteMask(folder, "menu_dot_fill_mask.png", 12, 12, disc) && ok;
    ok = WriteTextWidgetArt(folder) && ok;
    ok = WriteValueControlArt(folder) && ok;
    ok = WritePanelWidgetArt(folder) && ok;
    ok = WriteTableArt(folder) && ok;
    ok = WriteColourControlArt(folder) && ok;
    ok = WriteTreeArt(folder) && ok;
    ok = WriteBrowseArt(folder) && ok;
    ok = WriteLogPanelArt(folder) && ok;
    ok = WriteGaugesPanelArt(folder) && ok;
    ok = WriteMoviePanelArt(folder) && ok;
    ok = WriteTimePanelArt(folder) && ok;
    ok = WriteProcessPanelArt(folder) && ok;
    ok = WriteMessageDialogArt(folder) && ok;
    ok = WriteLibraryArt(folder) && ok;
    // Draws with the toolkit's fonts, which is why the GUI had to be started above.
    ok = WriteGlyphSheet(folder, "fontSmall0") && ok;
    // Returns false before writing any of its pictures when the caption fonts are not present.
    ok = WriteViewOverlayArt(folder) && ok;
    ok = WriteProgressArt(folder) && ok;
    ok = WriteSplashArt(folder) && ok;
    ok = WriteStartupScreenArt(folder) && ok;
    ok = WriteEditFrameArt(folder) && ok;
    ok = WriteEditPanelArt(folder) && ok;
    ok = WriteCreatePanelArt(folder) && ok;
    ok = WriteTopWindowArt(folder) && ok;
    ok = WriteTransformPanelArt(folder) && ok;
    ok = WriteNavConsoleArt(folder) && ok;
    ok = WriteRenderWindowArt(folder) && ok;
    ok = WriteEditDialogArt(folder) && ok;
    ok = WriteEditorMenus(folder) && ok;
    ok = WriteNavEditorArt(folder) && ok;
    ok = WriteMoonEditorArt(folder) && ok;
    ok = WriteCurveEditorArt(folder) && ok;
    ok = WriteGradientStripArt(folder) && ok;
    ok = WriteNoisePreviewArt(folder) && ok;
    ok = WriteMaterialPreviewArt(folder) && ok;
    ok = WriteNodeJanitorArt(folder) && ok;
    ok = WriteKickStandArt(folder) && ok;
    ok = WriteMaterialEditorArt(folder) && ok;
    ok = WriteTextureEditorArt(folder) && ok;
    ok = WriteTextureStripArt(folder) && ok;
    ok = WriteRenderRoomArt(folder) && ok;
    ok = WriteBlenderArt(folder) && ok;
    ok = WriteSettingsPanelArt(folder) && ok;
    ok = WriteLogEditorArt(folder) && ok;
    ok = WriteMovieEditorArt(folder) && ok;
    ok = WriteSceneEditorsArt(folder) && ok;
    ok = WritePlanetWizardArt(folder) && ok;
    ok = WriteTerrainDialogArt(folder) && ok;
    if (argc == 3)
    {
        // Cursors and splash pictures go to the second folder, not the first, and are left out
        // entirely when it is not given.
        ok = WriteEditCursors(argv[2]) && ok;
        ok = WriteSplashPictures(argv[2]) && ok;
    }
    return ok ? 0 : 1;
}
