#pragma once

#include "edit/editors/ObjectRowsBranch.h"

// The sky editor's branch of the world's atmosphere: its list chooses the
// kind (or none), its rows edit the atmosphere. It reads the world's
// member whenever it needs it.
class SkyEditAtmosLBBranch : public ObjectRowsBranch
{
public:
    explicit SkyEditAtmosLBBranch(VornTreeNode* tree);

    void OnStartUp() override;
    void OnItemSelected() override;
    void UpDateData(VornListBox* box) override;
};
