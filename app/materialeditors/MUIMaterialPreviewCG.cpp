/*
 * Forwards presses and releases of the preview's controls by pointer; the ids go unused, as the
 * preview compares pointers.
 */
#include "materialeditors/MUIMaterialPreviewCG.h"

#include "materialeditors/MUIMaterialPreview.h"

MUIMaterialPreviewCG::MUIMaterialPreviewCG(MUIMaterialPreview* owner) : preview(owner) {}

void MUIMaterialPreviewCG::ControlSelected(unsigned, VornControl* control)
{
    preview->OnButtonPressed(control);
}

void MUIMaterialPreviewCG::ControlUnSelected(unsigned, VornControl* control)
{
    preview->OnButtonReleased(control);
}
