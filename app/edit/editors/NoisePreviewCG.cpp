/*
 * Turns a press of either zoom button into a call on the preview, chosen by button id.
 */
#include "edit/editors/NoisePreviewCG.h"

#include "edit/editors/NoisePreviewWindow.h"

NoisePreviewCG::NoisePreviewCG(NoisePreviewWindow* owner) : preview(owner) {}

void NoisePreviewCG::ControlSelected(unsigned id, VornControl*)
{
    if (id == ZoomInId)
        preview->ZoomIn();
    else if (id == ZoomOutId)
        preview->ZoomOut();
}
