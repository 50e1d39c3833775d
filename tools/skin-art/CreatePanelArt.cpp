// The create panel heads edit mode's left column: the Scatterfall, object
// and light buttons stand in engraved channels under etched headings, each
// button a shaded picture of the kind it creates.
#include "CreatePanelArt.h"

#include "BrowseArt.h"
#include "ColumnPanelArt.h"
#include "EditButtonArt.h"
#include "EditScreenColours.h"

namespace
{
constexpr int Cell = 24;
constexpr int Height = 212;

// Button places of the panel's layout.
struct Slot
{
    int x;
    int y;
};

// Top left corners of the 24 x 24 places, which adjoin without a gap: x runs 10, 34, 58, 82. The
// channels in WriteBackground are written out by hand to leave 3 pixels around them, as 55 to 109
// does for places from 58 to 106, so moving a place means moving its channel too.
const Slot Slots[] = {
    // Scatterfall: square and circle.
    {58, 40}, {82, 40},
    // Objects: three rows of four, the import button, a gap, marker and height map.
    {10, 86}, {34, 86}, {58, 86}, {82, 86},
    {10, 110}, {34, 110}, {58, 110}, {82, 110},
    {10, 134}, {58, 134}, {82, 134},
    // Lights.
    {34, 178}, {58, 178},
};

bool WriteBackground(const std::string& folder)
{
    ColumnPanelArt panel(Height, "Create");
    // This heading and "Lights" stand beside their channels, centred on the button row: 40 + 12
    // gives 52, and 178 + 12 gives 190.
    panel.Label("Scatterfall", 6, 52, 46);
    panel.Channel(55, 37, 109, 67);
    panel.Label("Objects", 8, 76, 100);
    panel.Channel(7, 83, 109, 161);
    panel.Label("Lights", 89, 190, 30);
    panel.Channel(31, 175, 85, 205);
    for (const Slot& slot : Slots)
        panel.Bed(slot.x, slot.y, Cell, Cell);
    // The place left free beside the import button.
    panel.Art().Fill(Rectangle(38, 145.5, 54, 146.5), Rgb(255, 255, 255, 0.08));
    // The edge lines take the last column and row, so 6 from the right and bottom matches 5 from
    // the left.
    panel.Rivet(5, Height - 6);
    panel.Rivet(ColumnPanelArt::Width - 6, Height - 6);
    // The places in this description are plain text and do not follow Slots or Height.
    return panel.Write(folder, "create_panel.png", "mui_createpanel.sts",
                       "Create panel, 122 x 212: Scatterfall buttons from (58, 40), objects in rows at 86, 110 and "
                       "134 from x 10, lights from (34, 178); 24 x 24 places in engraved channels.");
}

bool WriteButtons(const std::string& folder)
{
    // The subject both selects the picture and, after "create_", names the image files, so it must
    // be one that DrawEditIcon knows. The script name has no say in the picture:
    // "mui_light_point_states.sts" gets the spot light.
    const struct
    {
        const char* script;
        const char* subject;
        const char* kind;
    } buttons[] = {
        {"mui_sel_square_states.sts", "selsquare", "a square Scatterfall"},
        {"mui_sel_cylinder_states.sts", "selcylinder", "a circle Scatterfall"},
        {"mui_obj_sphere_states.sts", "sphere", "a sphere"},
        {"mui_obj_square_states.sts", "square", "a box"},
        {"mui_obj_cylinder_states.sts", "cylinder", "a cylinder"},
        {"mui_obj_cone_states.sts", "cone", "a cone"},
        {"mui_obj_torus_states.sts", "torus", "a torus"},
        {"mui_obj_triangulate_states.sts", "triangulate", "a pyramid"},
        {"mui_obj_plane_states.sts", "plane", "a rectangle"},
        {"mui_obj_eplise_states.sts", "eplise", "a circle"},
        {"mui_obj_mesh_states.sts", "mesh", "the import and plug-in menu (a mesh)"},
        {"mui_obj_marker_states.sts", "marker", "a marker"},
        {"mui_obj_heightmap_states.sts", "heightmap", "a height map"},
        {"mui_light_sun_states.sts", "lightpoint", "a point light"},
        {"mui_light_point_states.sts", "lightspot", "a spot light"},
    };
    bool ok = true;
    // The call stands before "&& ok", so one failed button does not keep the later ones from being
    // written.
    for (const auto& button : buttons)
        ok = WriteSubjectButton(folder, button.script, std::string("create_") + button.subject, Cell, Cell,
                                editcolours::PanelChannel, ButtonStates::Toggle, button.subject, 3.4, 3.2, 0.72,
                                std::string("Create panel: ") + button.kind + "; on while it is being placed.") &&
             ok;
    return ok;
}
} // namespace

bool WriteCreatePanelArt(const std::string& folder)
{
    bool ok = WriteBackground(folder);
    // The buttons and the menu are attempted even if the background failed; the result still
    // reports it.
    ok = WriteButtons(folder) && ok;
    ok = WriteText(folder, "mui_mesh_menu.mnu",
                   "0 @More Objects\n101 %Load Primitive from Library...\n102 %Import Mesh File...\n"
                   "103 %New River Scatterfall\nFINISH|\n") &&
         ok;
    return ok;
}
