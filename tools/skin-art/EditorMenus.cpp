/*
 * Holds the text of edit mode's pop-up menus in one constant table and writes each entry to a file
 * of its own. The writer walks the table in order and passes name and text unchanged to WriteText,
 * so a new menu needs only a new row. The wording may be altered freely, but the numbers and the
 * line marks are what the reader of a menu goes by and have to stay as they are.
 */
#include "EditorMenus.h"

#include "BrowseArt.h"

namespace
{
// One row of the table. Both pointers refer to string literals, which last as long as the program,
// so nothing is copied or freed.
struct MenuFile
{
    // File name inside the target folder; it has to be unique in the table, as two rows with one
    // name would be written to the same file.
    const char* name;
    // The whole file, one entry to a line: "0 @" carries the title, a number from 101 upwards with
    // "%" a command, "0 -" a dividing line, and "FINISH|" closes the menu. The numbers start again
    // at 101 in each menu, so one has a meaning only together with its menu.
    const char* text;
};

// The command ids are the editors' own; only the texts are chosen here.
const MenuFile Menus[] = {
    {"mui_land_menu.mnu", "0 @Land\n"
                          "101 %Save Land Material...\n"
                          "102 %Load Land Material...\n"
                          "0 -\n"
                          "103 %Save Land Texture...\n"
                          "104 %Load Land Texture...\n"
                          "FINISH|\n"},
    {"mui_light_menu.mnu", "0 @Light\n"
                           "101 %Duplicate Light\n"
                           "102 %Delete Light\n"
                           "FINISH|\n"},
    {"mui_moon_menu.mnu", "0 @Moons and Rings\n"
                          "101 %New Moon\n"
                          "102 %Ring\n"
                          "103 %Delete\n"
                          "0 -\n"
                          "104 %Save...\n"
                          "105 %Load Moon...\n"
                          "106 %Load Ring...\n"
                          "FINISH|\n"},
    {"mui_sun_menu.mnu", "0 @Sun\n"
                         "101 %Save Sun...\n"
                         "102 %Load Sun...\n"
                         "FINISH|\n"},
    {"mui_water_menu.mnu", "0 @Water\n"
                           "101 %New Water\n"
                           "102 %Delete Water\n"
                           "0 -\n"
                           "103 %Save Water...\n"
                           "104 %Load Water...\n"
                           "FINISH|\n"},
    {"mui_SF_menu.mnu", "0 @Scatterfall\n"
                        "101 %Clone\n"
                        "102 %Delete\n"
                        "103 %Export Terrain...\n"
                        "104 %Import Terrain...\n"
                        "FINISH|\n"},
    {"mui_prim_menu.mnu", "0 @Primitive\n"
                          "101 %Clone\n"
                          "102 %Delete\n"
                          "0 -\n"
                          "103 %Save To Library...\n"
                          "FINISH|\n"},
    {"mui_sky_menu.mnu", "0 @Sky\n"
                         "101 %Save Sky...\n"
                         "102 %Load Sky...\n"
                         "0 -\n"
                         "103 %Add Cloud Layer\n"
                         "104 %Load Cloud Layers...\n"
                         "FINISH|\n"},
    {"stars_edit_menu.mnu", "0 @Background\n"
                            "101 %Save Background...\n"
                            "102 %Load Background...\n"
                            "FINISH|\n"},
    // Node cleaning comes last with no line before it: the editor leaves it
    // out while it has no cleaning dialog.
    {"pui_graphedit_menu.mnu", "0 @Function Graph\n"
                               "101 %Create Node...\n"
                               "102 %Select Node...\n"
                               "0 -\n"
                               "103 %Delete Node\n"
                               "104 %Remove Node From Graph\n"
                               "0 -\n"
                               "105 %Automatic Layout\n"
                               "106 %Clean Up Nodes...\n"
                               "FINISH|\n"},
    {"mui_curve_edit.mnu", "0 @Curves\n"
                           "101 %Load Curves...\n"
                           "102 %Save Curves...\n"
                           "FINISH|\n"},
    {"mui_grad_edit.mnu", "0 @Gradient\n"
                          "101 %Load Gradient...\n"
                          "102 %Save Gradient...\n"
                          "FINISH|\n"},
};
}  // namespace

bool WriteEditorMenus(const std::string& folder)
{
    bool ok = true;
    // WriteText stands before the flag, so a menu that fails does not keep the later ones from
    // being written.
    for (const MenuFile& menu : Menus)
        ok = WriteText(folder, menu.name, menu.text) && ok;
    return ok;
}
