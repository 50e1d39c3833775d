#pragma once

#include "VornUI/MUITreeSubPrimBase.h"
#include "VornUI/MUITreeValueStore.h"
#include "VornUI/ValInterface.h"

#include <memory>
#include <string>

class VornColImageHolder;

// A colour edited in the colour dialog; the button is a swatch of it.
class MUITreeColorButton : public MUITreeSubPrimBase, public ColorVal
{
public:
    MUITreeColorButton(AssetManager* assets, std::string label, bool hasFunctionButton, Color colour);
    ~MUITreeColorButton() override;

    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    void GetValue(Color& out) override { out = colour; }
    void SetValue(Color value) override;

private:
    Color colour;
    std::unique_ptr<VornColImageHolder> swatch;
};

// A parameter driven by a texture or a function: the button opens its
// editor, the function button turns it back into a widget or over to the
// other source, and the plain value is kept, unshown, for when it does.
class MUITreeSourceButton : public MUITreeSubPrimBase, public MUITreeValueStore
{
public:
    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    void OnFunctionButtonPush() override;
    void UpDateData(VornListButton* button) override;
    int GetSource() const { return source; }

protected:
    MUITreeSourceButton(AssetManager* assets, std::string label, bool hasFunctionButton, int source,
                        const char* scriptName);

private:
    // The sources in the order of the function button's list: this row's
    // own first, then (after the separator) the other two.
    int ListedSource(int index) const;

    int source;
    const char* scriptName;
};

class MUITreeTextureButton : public MUITreeSourceButton
{
public:
    MUITreeTextureButton(AssetManager* assets, std::string label, bool hasFunctionButton);
};

class MUITreeFunctionButton : public MUITreeSourceButton
{
public:
    MUITreeFunctionButton(AssetManager* assets, std::string label, bool hasFunctionButton);
};

// Rows whose value has an editor of its own; never with a function button.
class MUITreeCurveButton : public MUITreeSubPrimBase
{
public:
    MUITreeCurveButton(AssetManager* assets, std::string label);
    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
};

class MUITreeGradientButton : public MUITreeSubPrimBase
{
public:
    MUITreeGradientButton(AssetManager* assets, std::string label);
    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
};

class MUITreeMaterialButton : public MUITreeSubPrimBase
{
public:
    MUITreeMaterialButton(AssetManager* assets, std::string label);
    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
};
