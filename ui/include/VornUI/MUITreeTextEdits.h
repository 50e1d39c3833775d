#pragma once

#include "VornUI/MUITreeControlBase.h"
#include "VornUI/MUITreeEditBoxes.h"
#include "VornUI/ValInterface.h"
#include "VornUtil/PTYPE.h"

#include <string>

class MUITreeSubEditBox;

// A value of any parameter type as editable text, one edit box per
// component side by side; with editing switched off, the read-only text
// row. A box commits on Enter and when it loses the focus (Tab included);
// text its number style cannot read whole is refused and the box shows
// its value from before the edit. Values written through the interfaces
// report nothing.
class MUITreeTextEdits : public MUITreeControlBase,
                         public IntVal,
                         public RealVal,
                         public Vec2dVal,
                         public Vec3dVal,
                         public Vec4dVal,
                         public QuaternionVal,
                         public ColorVal,
                         public ColorAVal,
                         public VornStringVal
{
public:
    MUITreeTextEdits(AssetManager* assets, std::string label, bool hasFunctionButton, PTYPE type);
    ~MUITreeTextEdits() override;

    using MUITreeControlBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;
    void SetTabbingMachineToControls(VornTabbingMachine* machine) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    void SetEditable(bool flag);
    bool GetEditable() const { return editable; }
    // Before Create: boxes made afterwards take the style.
    void ForceStyle(int style) { editStyle = style; }
    // Only a one-box row can take the wide skin.
    bool SetDoExtraLongString(bool flag);
    int GetBoxCount() const { return boxes.GetCount(); }
    MUITreeSubEditBox* GetBox(int index) const { return boxes.Get(index); }

    void GetValue(int& out) override;
    void SetValue(int v) override;
    void GetValue(double& out) override;
    void SetValue(double v) override;
    void GetValue(Vec2d& out) override;
    void SetValue(Vec2d v) override;
    void GetValue(Vec3d& out) override;
    void SetValue(Vec3d v) override;
    void GetValue(Vec4d& out) override;
    void SetValue(Vec4d v) override;
    void GetValue(Quaternion& out) override;
    void SetValue(Quaternion v) override;
    void GetValue(Color& out) override;
    void SetValue(Color v) override;
    void GetValue(ColorA& out) override;
    void SetValue(ColorA v) override;
    void GetValue(std::string& out) override;
    void SetValue(std::string v) override;

private:
    bool editable = true;
    PTYPE valueType;
    int editStyle;
    bool extraLong = false;
    MUITreeEditBoxes boxes;
};
