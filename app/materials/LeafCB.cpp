/*
 * Answers a list box's request for data by letting the kick stand fill it.
 */
#include "materials/LeafCB.h"

#include "materials/MUIKickStand.h"

LeafCB::LeafCB(MUIKickStand* owner) : stand(owner) {}

void LeafCB::UpDateData(VornListBox* box)
{
    stand->FillLeafList(box);
}
