// The material tree panel sits on "mui_editor_bg" and draws its graph's
// lines in "mui_editor_fg": the output button (16 x 16) at the root, a blend
// button (16 x 16) on every blend, and per leaf a connect toggle (20 x 10)
// on the line into it, the leaf button (18 x 18, an M for a leaf material)
// and the list of its material. The texture tree panel shares the output,
// blend, connect, title and leaf list pieces.
#include "MaterialEditorArt.h"

#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <cmath>

namespace
{
using Shape = ArtCanvas::Shape;
using editcolours::EditorGround;

constexpr int NodeSize = 16;
constexpr int LeafButtonSize = 18;
constexpr int ConnectWidth = 20;
constexpr int ConnectHeight = 10;
constexpr int CornerSize = 8;
constexpr int TitleWidth = 200;
constexpr int TitleHeight = 22;
constexpr int LeafListWidth = 150;
constexpr int LeafListHeight = 16;
const ArtColour Line = Rgb(220, 222, 226);

bool FaceDisabled(const FaceLook& look) { return look.lit < 0.1; }

bool On(const FaceLook& look) { return look.glow > 0; }

enum class LeafLook
{
    Off,
    On,
    Greyed
};

Shape MaterialGlyph()
{
    return Any({Rectangle(4.2, 4.0, 6.2, 14.0), Rectangle(11.8, 4.0, 13.8, 14.0), Stroke(5.2, 4.6, 9.0, 10.4, 1.0),
                Stroke(9.0, 10.4, 12.8, 4.6, 1.0)});
}

Shape PlusGlyph()
{
    return Any({Rectangle(11.6, 12.6, 15.6, 13.8), Rectangle(13.0, 11.2, 14.2, 15.2)});
}

// Two inputs meeting in one: the blend of A and B.
Shape BlendGlyph()
{
    return Any({Stroke(4.0, 4.0, 8.0, 8.5, 0.8), Stroke(4.0, 12.0, 8.0, 8.5, 0.8), Disc(9.5, 8.0, 2.3)});
}

// An arrow out of the tree to the left: where the material's colour leaves.
Shape OutputGlyph()
{
    return Any({Triangle(3.0, 8.0, 7.5, 3.8), Rectangle(7.0, 7.0, 13.0, 9.0)});
}

ArtColour Ink(const FaceLook& look, bool lit)
{
    if (FaceDisabled(look))
        return Rgb(112, 116, 124);
    return lit ? Rgb(196, 226, 255) : Rgb(234, 237, 242);
}

bool WriteLeafButton(const std::string& folder, const std::string& script, const std::string& prefix, LeafLook kind,
                     const std::string& comment)
{
    return WritePushSet(folder, script, prefix, LeafButtonSize, LeafButtonSize, comment, [kind](const FaceLook& face) {
        FaceLook look = face;
        if (kind == LeafLook::On)
            look.glow = 0.55;
        if (kind == LeafLook::Greyed)
            look.lit *= 0.4;
        ArtCanvas art(LeafButtonSize, LeafButtonSize, EditorGround);
        CaptionFace(art, look, 4);
        const double press = look.sunken ? 0.5 : 0.0;
        const Shape glyph = Shifted(MaterialGlyph(), press, press);
        ArtColour ink = Ink(face, kind == LeafLook::On);
        if (kind == LeafLook::Greyed)
            ink = Rgb(112, 116, 124);
        art.Fill(Shifted(glyph, 0.6, 0.8), Rgb(0, 0, 0, kind == LeafLook::Greyed ? 0.2 : 0.45));
        art.Fill(glyph, ink);
        if (kind == LeafLook::Greyed)
            art.Fill(Shifted(PlusGlyph(), press, press), FaceDisabled(face) ? Rgb(112, 116, 124) : Rgb(170, 200, 150));
        return art;
    });
}

// A round node with its glyph; selected blends get the lit face.
bool WriteNodeButton(const std::string& folder, const std::string& script, const std::string& prefix, bool lit,
                     const Shape& glyph, const std::string& comment)
{
    return WriteStateSet(folder, script, prefix, NodeSize, NodeSize, comment, [lit, glyph](const FaceLook& face) {
        FaceLook look = face;
        if (lit)
            look.glow = std::max(look.glow, 0.55);
        ArtCanvas art(NodeSize, NodeSize, EditorGround);
        CaptionFace(art, look, 7);
        const double press = look.sunken ? 0.5 : 0.0;
        const Shape placed = Shifted(glyph, press, press);
        art.Fill(Shifted(placed, 0.6, 0.8), Rgb(0, 0, 0, 0.45));
        art.Fill(placed, Ink(face, lit || On(face)));
        return art;
    });
}

// The link into a leaf: whole and lit while the leaf counts, broken while
// it is switched off.
ArtCanvas ConnectToggle(const FaceLook& look)
{
    ArtCanvas art(ConnectWidth, ConnectHeight, EditorGround);
    FaceLook face = look;
    face.lit *= 0.6;
    CaptionFace(art, face, 4);
    const double cy = ConnectHeight / 2.0 + (look.sunken ? 0.5 : 0.0);
    if (On(look))
    {
        const ArtColour ink = FaceDisabled(look) ? Rgb(112, 116, 124) : Rgb(150, 214, 140);
        art.Fill(Rectangle(3.0, cy - 1.0, ConnectWidth - 3.0, cy + 1.0), ink);
        art.Fill(Disc(ConnectWidth / 2.0, cy, 2.2), ink);
        return art;
    }
    const ArtColour ink = FaceDisabled(look) ? Rgb(96, 100, 108) : Rgb(200, 120, 110);
    art.Fill(Rectangle(3.0, cy - 0.8, 8.0, cy + 0.8), ink);
    art.Fill(Rectangle(12.0, cy - 0.8, ConnectWidth - 3.0, cy + 0.8), ink);
    art.Fill(Stroke(8.5, cy + 2.5, 11.5, cy - 2.5, 0.7), ink);
    return art;
}

// The graph's rounded corners, drawn in the line colour on the ground: the
// top one joins a line leaving right along its top row to one leaving down
// its left column, the bottom one a line coming down its left column to
// one leaving right along its bottom row.
ArtCanvas Corner(bool top)
{
    ArtCanvas art(CornerSize, CornerSize, EditorGround);
    const double cx = CornerSize - 0.5;
    const double cy = top ? CornerSize - 0.5 : 0.5;
    const double radius = CornerSize - 1.0;
    art.Fill(
        [=](double x, double y) {
            const double r = std::hypot(x - cx, y - cy);
            const bool quadrant = x <= cx && (top ? y <= cy : y >= cy);
            return quadrant && std::fabs(r - radius) <= 0.55;
        },
        Line);
    return art;
}

// Node cleaning comes last, with no line before it, as in the texture
// editor's menu.
const char* const MaterialMenu = "0 @Material\n"
                                 "101 %New Material\n"
                                 "102 %Duplicate Material\n"
                                 "103 %Delete Material\n"
                                 "104 %Detach Material\n"
                                 "0 -\n"
                                 "105 %Save Material to Library...\n"
                                 "106 %Load Material from Library...\n"
                                 "107 %Node Janitor...\n"
                                 "FINISH|\n";
} // namespace

bool WriteMaterialEditorArt(const std::string& folder)
{
    bool ok = WriteLeafButton(folder, "mui_texture_m_off.sts", "material_leaf_off", LeafLook::Off,
                              "Material tree panel: a leaf material.");
    ok = WriteLeafButton(folder, "mui_texture_m_on.sts", "material_leaf_on", LeafLook::On,
                         "Material tree panel: the leaf material whose type stand is open.") &&
         ok;
    ok = WriteLeafButton(folder, "mui_texture_m_greyed.sts", "material_leaf_greyed", LeafLook::Greyed,
                         "Material tree panel: the free slot after the last leaf; a click adds a leaf.") &&
         ok;
    ok = WriteNodeButton(folder, "mui_texture_blend_off.sts", "tree_blend_off", false, BlendGlyph(),
                         "Material and texture tree panels: a blend node.") &&
         ok;
    ok = WriteNodeButton(folder, "mui_texture_blend_on.sts", "tree_blend_on", true, BlendGlyph(),
                         "Material and texture tree panels: the selected blend node, its stand open.") &&
         ok;
    ok = WriteNodeButton(folder, "mui_texture_output.sts", "tree_output", false, OutputGlyph(),
                         "Material and texture tree panels: the tree's output; lit on the layout in use, a "
                         "click on the other changes the graph layout.") &&
         ok;
    ok = WriteStateSet(folder, "mui_texture_connect.sts", "tree_connect", ConnectWidth, ConnectHeight,
                       "Material and texture tree panels: a leaf switched on (a whole link) or off (broken).",
                       ConnectToggle) &&
         ok;
    ok = WritePicture(folder, "tree_corner_top.png", "mui_top_rcorner.sts", Corner(true),
                      "Tree panels: the rounded corner where a line turns from right to down.") &&
         ok;
    ok = WritePicture(folder, "tree_corner_bottom.png", "mui_bot_rcorner.sts", Corner(false),
                      "Tree panels: the rounded corner where a line turns from down to right.") &&
         ok;
    ok = WriteEditFieldSkin(folder, "mui_texture_title.sts", "tree_title_field.png", TitleWidth, TitleHeight,
                            EditorGround, 6, 4, "Tree panels: the name of the material or texture.") &&
         ok;
    ok = WriteListBoxSkin(folder, "mui_texture_leafname.lbs", "tree_leafname", LeafListWidth, LeafListHeight,
                          [](double, double) { return EditorGround; },
                          "Tree panels: the list of a leaf's material or texture; 150 x 16.",
                          "lbText 6 1 118 14 mui_editor_fg\nlbExpand 220 mui_pp_bg mui_pp_selected white\n"
                          "lbSelDot listbox_seldot.png\n") &&
         ok;
    ok = WriteText(folder, "mui_material_menu.mnu", MaterialMenu) && ok;
    return ok;
}
