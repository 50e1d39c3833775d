#include "materials/TexLeafBoxCallback.h"

#include "materials/MUITextureTreePanel.h"

void TexLeafBoxCallback::UpDateData(VornListBox* box)
{
    if (panel != nullptr)
        panel->FillLeafBox(box);
}
