/*
 * Forwards a list's refill request to the kick stand it serves.
 */
#include "materialeditors/LeafCB.h"

#include "materialeditors/MUIKickStand.h"

LeafCB::LeafCB(MUIKickStand* owner) : stand(owner) {}

void LeafCB::UpDateData(VornListBox* box)
{
    stand->FillLeafList(box);
}
