#pragma once

#include "VornUI/MUITreeControlBase.h"
#include "VornUI/MUITreeEditBoxes.h"
#include "VornUI/ValInterface.h"
#include "VornUtil/PTYPE.h"

#include <string>

class MUITreeSubEditBox;
class MUITreeSubThumbWheel;
class VornPushButton;
class wxBitmap;

// A vector in one of two forms the user switches with a small button:
// expanded, a box per component; collapsed, one value edited with a box
// and a thumb wheel and applied to every component.
class MUITreeExpandTextEdits : public MUITreeControlBase, public Vec2dVal, public Vec3dVal, public Vec4dVal
{
public:
    // Turns a click of the expand button into the row's OnExpandButton.
    class YetAnotherControlGroupWrapper : public VornControlGroup
    {
    public:
        using VornControlGroup::ControlUnSelected;
        void ControlUnSelected(unsigned id, VornControl* control) override;
        void SetRow(MUITreeExpandTextEdits* owner) { row = owner; }

    private:
        MUITreeExpandTextEdits* row = nullptr;
    };

    // type is PT_VEC2D, PT_VEC3D or PT_VEC4D.
    MUITreeExpandTextEdits(AssetManager* assets, std::string label, bool hasFunctionButton, PTYPE type);
    ~MUITreeExpandTextEdits() override;

    using MUITreeControlBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;
    void SetTabbingMachineToControls(VornTabbingMachine* machine) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    virtual void OnExpandButton();

    void GetValue(Vec2d& out) override;
    void SetValue(Vec2d v) override;
    void GetValue(Vec3d& out) override;
    void SetValue(Vec3d v) override;
    void GetValue(Vec4d& out) override;
    void SetValue(Vec4d v) override;

    bool IsExpanded() const { return expanded; }
    MUITreeSubEditBox* GetBox(int index) const { return boxes.Get(index); }
    MUITreeSubEditBox* GetSingleEdit() const { return singleEdit; }
    MUITreeSubThumbWheel* GetWheel() const { return wheel; }
    VornPushButton* GetExpandButton() const { return expandButton; }

private:
    // The components as doubles: from the boxes, or the uniform value.
    double Component(int index) const;
    void SetComponents(const double* values, int count);
    void ShowForm();

    MUITreeEditBoxes boxes;
    MUITreeSubThumbWheel* wheel;
    MUITreeSubEditBox* singleEdit;
    const wxBitmap* singleSkin = nullptr;
    double uniformValue = 0.0;
    VornPushButton* expandButton = nullptr;
    bool expanded = true;
    YetAnotherControlGroupWrapper wrapper;
};
