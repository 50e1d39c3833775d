/*
 * Paints the faces of edit mode's buttons and writes them as sets of pictures with a script. Both
 * public functions supply a painter that turns one look into a fresh canvas: ground, bevelled
 * face, then the glyph or subject picture. WriteFaces passes that painter to the writer for push
 * or toggle sets, which asks it for the looks.
 */
#include "EditButtonArt.h"

#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditIcons.h"

#include <cstdio>
#include <functional>

namespace
{
// The extra lines reach only the Toggle writer; for a Push set they are dropped.
bool WriteFaces(const std::string& folder, const std::string& script, const std::string& prefix, int width,
                int height, ButtonStates states, const std::string& comment,
                const std::function<ArtCanvas(const FaceLook&)>& paint, const std::string& extra = "")
{
    return states == ButtonStates::Push
               ? WritePushSet(folder, script, prefix, width, height, comment, paint)
               : WriteStateSet(folder, script, prefix, width, height, comment, paint, extra);
}

bool LooksDisabled(const FaceLook& look) { return look.lit < 0.1; }
} // namespace

bool WriteGlyphButton(const std::string& folder, const std::string& script, const std::string& prefix, int width,
                      int height, const ArtColour& ground, ButtonStates states, const ArtCanvas::Shape& glyph,
                      const std::string& comment, const std::string& extra)
{
    // The painter borrows the arguments by reference, so it must not be kept beyond this call.
    return WriteFaces(
        folder, script, prefix, width, height, states, comment,
        [&](const FaceLook& look) {
        ArtCanvas art(width, height, ground);
        CaptionFace(art, look, 4);
        const double press = look.sunken ? 0.5 : 0.0;
        const bool dim = LooksDisabled(look);
        const ArtCanvas::Shape placed = Shifted(glyph, press, press);
        art.Fill(Shifted(placed, 0.6, 0.8), Rgb(0, 0, 0, dim ? 0.15 : 0.45));
        // Disabled is tested before on, so a button that is both shows the grey glyph.
        art.Fill(placed, dim ? Rgb(128, 132, 138) : look.glow > 0 ? Rgb(196, 226, 255) : Rgb(234, 237, 242));
        return art;
        },
        extra);
}

bool WriteSubjectButton(const std::string& folder, const std::string& script, const std::string& prefix, int width,
                        int height, const ArtColour& ground, ButtonStates states, const std::string& subject,
                        double x, double y, double scale, const std::string& comment)
{
    // The painter has to return a canvas and cannot report failure itself, so a subject without a
    // picture is noted here and turns the final result false.
    bool drawn = true;
    const bool ok = WriteFaces(folder, script, prefix, width, height, states, comment, [&](const FaceLook& look) {
        ArtCanvas art(width, height, ground);
        CaptionFace(art, look, 4);
        const double press = look.sunken ? 0.5 : 0.0;
        IconPlace place(art, x + press, y + press, scale, LooksDisabled(look) ? 0.6 : 0.0);
        if (!DrawEditIcon(subject, place))
        {
            std::fprintf(stderr, "skin-art: no picture of \"%s\"\n", subject.c_str());
            drawn = false;
        }
        return art;
    });
    return ok && drawn;
}
