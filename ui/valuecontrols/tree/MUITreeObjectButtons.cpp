/*
 * Tree rows with a push button that stands for an object: a colour, texture, function, curve,
 * gradient or material. The colour row draws its button image from the current colour, while the
 * others load theirs by name through CreateWithImages. The texture and function rows share
 * MUITreeSourceButton, whose function button lists the sources with the row's own one first and
 * reports a different pick to the outer group.
 */
#include "VornUI/MUITreeObjectButtons.h"

#include "VornUI/FunctionButtonPushHint.h"
#include "VornUI/VornColImageHolder.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornPushButton.h"

#include <utility>

MUITreeColorButton::MUITreeColorButton(AssetManager* assets, std::string label, bool hasFunctionButton,
                                       Color initial)
    : MUITreeSubPrimBase(assets, std::move(label), hasFunctionButton), colour(initial)
{
}

MUITreeColorButton::~MUITreeColorButton() = default;

bool MUITreeColorButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    swatch = std::make_unique<VornColImageHolder>(17, 17, GetBackgroundCol(), GetLineCol(), GetMouseOverCol(),
                                                  GetMouseOverCol(), colour);
    // The swatch's cache has to be in place before the base class creates the row, so the base
    // Create comes last.
    SetImageCache(swatch->GetImageCache());
    return MUITreeSubPrimBase::Create(parent, id, group, style);
}

void MUITreeColorButton::SetValue(Color value)
{
    // Kept even without a swatch, because Create takes its first colour from here.
    colour = value;
    if (swatch)
        swatch->ChangeColour(value);
    if (GetPushButton() != nullptr)
        GetPushButton()->wxWindow::Refresh(false);
}

MUITreeSourceButton::MUITreeSourceButton(AssetManager* assets, std::string label, bool hasFunctionButton,
                                         int ownSource, const char* script)
    : MUITreeSubPrimBase(assets, std::move(label), hasFunctionButton), source(ownSource), scriptName(script)
{
}

bool MUITreeSourceButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return CreateWithImages(scriptName, parent, id, group, style);
}

// Maps a list index to a source, and both the filling of the list and the handling of a pick use
// it, so the two cannot drift apart. In a texture row 0 is texture, 2 is widget and 3 is function;
// in a function row 0 and 3 change places. Index 1 is the entry without text and gives SourceNone.
int MUITreeSourceButton::ListedSource(int index) const
{
    const int other = source == SourceTexture ? SourceFunction : SourceTexture;
    switch (index)
    {
    case 0:
        return source;
    case 2:
        return SourceWidget;
    case 3:
        return other;
    default:
        return SourceNone;
    }
}

void MUITreeSourceButton::UpDateData(VornListButton* button)
{
    // Indexed by the source constants, so widget, texture and function must be 0, 1 and 2 in this
    // order. The indexes used below never give SourceNone.
    static const char* const Names[] = {"Widget", "Texture", "Function"};
    button->ClearAll();
    button->Append(Names[ListedSource(0)], nullptr);
    button->Append();
    button->Append(Names[ListedSource(2)], nullptr);
    button->Append(Names[ListedSource(3)], nullptr);
}

void MUITreeSourceButton::OnFunctionButtonPush()
{
    if (GetFunctionButton() == nullptr)
        return;
    const int chosen = ListedSource(GetFunctionButton()->GetSelected());
    // Picking the row's own source changes nothing, so no hint is sent.
    if (chosen == source || GetGroup() == nullptr)
        return;
    // Carries both the new source and the present one, so the receiver knows what is being
    // replaced.
    FunctionButtonPushHint hint(GetNodeIdForHints(), chosen, source);
    GetGroup()->Update(0, this, &hint);
}

// Source button row for textures: its list starts with Texture and offers Function last.
MUITreeTextureButton::MUITreeTextureButton(AssetManager* assets, std::string label, bool hasFunctionButton)
    : MUITreeSourceButton(assets, std::move(label), hasFunctionButton, SourceTexture, "mui_tree_t.sts")
{
}

// The counterpart for functions: its list starts with Function and offers Texture last.
MUITreeFunctionButton::MUITreeFunctionButton(AssetManager* assets, std::string label, bool hasFunctionButton)
    : MUITreeSourceButton(assets, std::move(label), hasFunctionButton, SourceFunction, "mui_tree_f.sts")
{
}

// Curve, gradient and material rows pass false for the function button, so they offer no other
// source.
MUITreeCurveButton::MUITreeCurveButton(AssetManager* assets, std::string label)
    : MUITreeSubPrimBase(assets, std::move(label), false)
{
}

bool MUITreeCurveButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return CreateWithImages("muitree_curvebtn.sts", parent, id, group, style);
}

MUITreeGradientButton::MUITreeGradientButton(AssetManager* assets, std::string label)
    : MUITreeSubPrimBase(assets, std::move(label), false)
{
}

bool MUITreeGradientButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return CreateWithImages("mui_tree_gradbutton.sts", parent, id, group, style);
}

MUITreeMaterialButton::MUITreeMaterialButton(AssetManager* assets, std::string label)
    : MUITreeSubPrimBase(assets, std::move(label), false)
{
}

bool MUITreeMaterialButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return CreateWithImages("mui_tree_m.sts", parent, id, group, style);
}
