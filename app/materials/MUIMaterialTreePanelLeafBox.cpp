/*
 * Answers a list box's request for data by letting the material tree panel fill it.
 */
#include "materials/MUIMaterialTreePanelLeafBox.h"

#include "materials/MUIMaterialTreePanel.h"

void MaterialLeafBoxCallback::UpDateData(VornListBox* box)
{
    panel->FillLeafBox(box);
}
