#pragma once

#include "VornUI/LBDisplayCallback.h"

class MUIKickStand;

// Refills a kick stand's leaf list each time it opens, so it offers the
// world's texture leaves as they are now.
class LeafCB : public LBDisplayCallback
{
public:
    explicit LeafCB(MUIKickStand* stand);

    void UpDateData(VornListBox* box) override;

private:
    MUIKickStand* stand;
};
