#include "materials/MaterialLeafBoxCallback.h"

#include "materials/MUIMaterialTreePanel.h"

void MaterialLeafBoxCallback::UpDateData(VornListBox* box)
{
    panel->FillLeafBox(box);
}
