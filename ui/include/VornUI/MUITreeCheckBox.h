/*
 * A labelled tree row that edits an int through a toggle, built on the row base's label, function
 * button and inner group.
 */
#pragma once

#include "VornUI/MUITreeControlBase.h"
#include "VornUI/ValInterface.h"

#include <memory>

class MUITreeSubButtonToggle;

// An on/off toggle for an int parameter, 0 or 1.
class MUITreeCheckBox : public MUITreeControlBase, public IntVal
{
public:
    MUITreeCheckBox(AssetManager* assets, std::string label, bool hasFunctionButton);
    // Defined out of line because unique_ptr needs the complete wxBitmap, only forward-declared
    // here.
    ~MUITreeCheckBox() override;

    using MUITreeControlBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    void GetValue(int& out) override;
    // Clamped to 0..1; dropped before Create.
    void SetValue(int v) override;
    MUITreeSubButtonToggle* GetToggle() const { return toggle; }

private:
    // Null until Create, so values set earlier have no toggle to reach.
    MUITreeSubButtonToggle* toggle = nullptr;
    std::unique_ptr<wxBitmap> rowImage;
};
