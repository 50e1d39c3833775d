// The texture tree panel sits on "mui_editor_bg"; its leaf buttons (18 x
// 18, the size of the converted leaf's "f" button beside them) carry a T
// for a texture leaf: at rest, lit while the leaf's stand is open, and dim
// with a small plus for the free slot after the last leaf.
#include "TextureEditorArt.h"

#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditScreenColours.h"

namespace
{
using Shape = ArtCanvas::Shape;
using editcolours::EditorGround;

constexpr int LeafButtonSize = 18;

enum class LeafLook
{
    Off,
    On,
    Greyed
};

Shape TextureGlyph()
{
    return Any({Rectangle(4.5, 4.0, 13.5, 6.2), Rectangle(7.9, 6.0, 10.1, 14.0)});
}

Shape PlusGlyph()
{
    return Any({Rectangle(11.6, 12.6, 15.6, 13.8), Rectangle(13.0, 11.2, 14.2, 15.2)});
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
        const bool disabled = face.lit < 0.1;
        const Shape glyph = Shifted(TextureGlyph(), press, press);
        ArtColour ink = Rgb(234, 237, 242);
        if (kind == LeafLook::On)
            ink = Rgb(196, 226, 255);
        if (kind == LeafLook::Greyed || disabled)
            ink = Rgb(112, 116, 124);
        art.Fill(Shifted(glyph, 0.6, 0.8), Rgb(0, 0, 0, kind == LeafLook::Greyed ? 0.2 : 0.45));
        art.Fill(glyph, ink);
        if (kind == LeafLook::Greyed)
            art.Fill(Shifted(PlusGlyph(), press, press), disabled ? Rgb(112, 116, 124) : Rgb(170, 200, 150));
        return art;
    });
}

// The node janitor comes last, under the library commands.
const char* const TextureMenu = "0 @Texture\n"
                                "101 %New Texture\n"
                                "102 %Duplicate Texture\n"
                                "103 %Delete Texture\n"
                                "104 %Detach Texture\n"
                                "0 -\n"
                                "105 %Save Texture to Library...\n"
                                "106 %Load Texture from Library...\n"
                                "107 %Node Janitor...\n"
                                "FINISH|\n";
} // namespace

bool WriteTextureEditorArt(const std::string& folder)
{
    bool ok = WriteLeafButton(folder, "mui_texture_t_off.sts", "texture_leaf_off", LeafLook::Off,
                              "Texture tree panel: a procedural leaf (or an empty slot in the tree).");
    ok = WriteLeafButton(folder, "mui_texture_t_on.sts", "texture_leaf_on", LeafLook::On,
                         "Texture tree panel: a procedural leaf whose stand is open.") &&
         ok;
    ok = WriteLeafButton(folder, "mui_texture_t_greyed.sts", "texture_leaf_greyed", LeafLook::Greyed,
                         "Texture tree panel: the free slot after the last leaf; a click adds a leaf.") &&
         ok;
    ok = WriteText(folder, "mui_texture_menu.mnu", TextureMenu) && ok;
    return ok;
}
