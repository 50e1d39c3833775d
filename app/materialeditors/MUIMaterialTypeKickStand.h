#pragma once

#include "materialeditors/MUIKickStand.h"

class Material;

// The stand under a leaf of a material tree: one list of the material kinds
// a leaf may be, showing the leaf's own.
class MUIMaterialTypeKickStand : public MUIKickStand
{
public:
    // The one skin serves the list.
    MUIMaterialTypeKickStand(KickStandOwner* owner, const VornListBoxInfo& listBoxSkin);

    void Place(int x, int y) override;
    void OnControl(unsigned id, VornControl* control) override;

    // Edits m from now on; with select its kind is selected in the list.
    void SetMaterial(Material* m, bool select);
    Material* GetMaterial() const { return material; }

private:
    void SelectKind();

    Material* material = nullptr;
};
