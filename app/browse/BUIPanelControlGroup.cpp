/*
 * Maps the tab ids 101 to 106 to the menu panel's show methods. The ids must match the tab table
 * in ButtonFrame.cpp: 105, for example, is the uplink queue tab and shows the queue panel.
 */
#include "browse/BUIPanelControlGroup.h"

#include "browse/MenuPanel.h"

BUIPanelControlGroup::~BUIPanelControlGroup() = default;

void BUIPanelControlGroup::ControlSelected(unsigned id, VornControl*)
{
    if (owner == nullptr)
        return;
    switch (id)
    {
    case 101:
        owner->ShowSettingsPanel(true);
        break;
    case 102:
        owner->ShowTimePanel(true);
        break;
    case 103:
        owner->ShowLogPanel(true);
        break;
    case 104:
        owner->ShowMoviePanel(true);
        break;
    case 105:
        owner->ShowQueuePanel(true);
        break;
    case 106:
        owner->ShowGaugesPanel(true);
        break;
    default:
        break;
    }
}
