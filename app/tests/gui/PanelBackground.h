#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"

// Whether the X server shows the skin picture as the panel's background in
// the panel's top rows (above its controls), once the panel has painted.
inline bool ShowsBackground(const wxWindow* panel, const char* skin, int rows)
{
    const wxBitmap* picture = SkinPicture(skin);
    if (picture == nullptr || panel->GetSize() != picture->GetSize())
        return false;
    const wxImage want = picture->ConvertToImage();
    return EmbeddedArvelle::PumpUntil(
        [&] {
            const wxImage shown =
                imagepixels::ScreenImage(wxRect(panel->GetScreenPosition(), wxSize(want.GetWidth(), rows)));
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < want.GetWidth(); ++x)
                    if (imagepixels::ColourDistance(imagepixels::PixelOf(shown, x, y),
                                                    imagepixels::PixelOf(want, x, y)) > 6)
                        return false;
            return true;
        },
        EffectWaitMs);
}
