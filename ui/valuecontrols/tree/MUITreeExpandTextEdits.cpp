/*
 * Row for a vector of two to four reals that can be edited in two forms. Collapsed, a wheel and
 * one edit box hold a single number for all components; expanded, there is one box for each
 * component. The expanded flag decides which form is shown and where the value lives: in
 * uniformValue or in the text of the boxes. The GetValue and SetValue overloads go through
 * Component and SetComponents, which follow that flag. Edits arrive in OnUpdate, and the expand
 * button reaches OnExpandButton through its own group wrapper.
 */
#include "VornUI/MUITreeExpandTextEdits.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeSubThumbWheel.h"
#include "VornUI/RealValChanged.h"
#include "VornUI/TreeHintValues.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTreeRootNode.h"

#include <cfloat>
#include <utility>

namespace
{
int ComponentsOf(PTYPE type)
{
    // Any type other than the two- and four-component ones gets three boxes.
    return type == PT_VEC2D ? 2 : type == PT_VEC4D ? 4 : 3;
}
} // namespace

void MUITreeExpandTextEdits::YetAnotherControlGroupWrapper::ControlUnSelected(unsigned, VornControl*)
{
    // The row's destructor clears this pointer, so a late event from the button does nothing.
    if (row != nullptr)
        row->OnExpandButton();
}

MUITreeExpandTextEdits::MUITreeExpandTextEdits(AssetManager* assets, std::string label, bool hasFunctionButton,
                                               PTYPE type)
    : MUITreeControlBase(assets, std::move(label), hasFunctionButton),
      boxes(ComponentsOf(type), this),
      wheel(new MUITreeSubThumbWheel()),
      singleEdit(new MUITreeSubEditBox())
{
}

MUITreeExpandTextEdits::~MUITreeExpandTextEdits()
{
    // Both controls were allocated in the constructor, so they have to be freed even if Create
    // never ran.
    delete wheel;
    delete singleEdit;
    GetInnerGroup()->DeRegister(static_cast<VornControl*>(this));
    wrapper.SetRow(nullptr);
}

bool MUITreeExpandTextEdits::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    const int a = GetAllignmentPt();
    AssetManager* assets = GetAssetManager();
    boxes.Create(assets, "mui_tree_ntextedit.sts", a + 23, GetMaxHeight(), this, true, VornEdit::EDITSTYLE_REAL);
    for (int i = 0; i < boxes.GetCount(); ++i)
        boxes.SetText(i, "0");

    const BitmapA* frame = nullptr;
    const BitmapA* strip = nullptr;
    const BitmapA* overlay = nullptr;
    VornEditInfo skin;
    const VornwxBitmapCache* buttonImages = nullptr;
    if (assets != nullptr)
    {
        assets->LoadImageCached("mui_thumbwheel_bg.sts", frame);
        assets->LoadImageCached("mui_thumbwheel_words.sts", strip);
        assets->LoadImageCached("mui_thumbwheel_over.sts", overlay);
        assets->LoadEditWidgetCached("mui_tree_control_text.sts", singleSkin, skin);
        assets->LoadImagesCached("mui_tree_expandtext_but.sts", buttonImages);
    }
    wheel->Create(frame, strip, overlay, a + 4, GetMaxHeight() / 2, false, 300, this, -1, GetInnerGroup(), 0);
    // The widest range a float holds: the wheel keeps its limits as floats.
    wheel->SetMaxValue(FLT_MAX);
    wheel->SetMinValue(-FLT_MAX);
    wheel->SetCurrentValue(0.0f);
    wheel->SetStepAmount(20.0f);
    singleEdit->Create(singleSkin, skin, a + 23, 0, this, -1, true, VornEdit::EDITSTYLE_REAL, GetInnerGroup(), 0);
    singleEdit->SetText(classicnum::FormatReal(GetGlobalPrecisionString(), 0.0), false);
    // From here on, edits in the wheel and the single box reach OnUpdate through this group.
    GetInnerGroup()->Register(static_cast<VornControl*>(this));
    uniformValue = 0.0;
    wrapper.SetRow(this);
    // The button reports to the wrapper and not to the inner group, so a click switches the form
    // and is not taken for an edit.
    expandButton = new VornPushButton(buttonImages, a + 8, 2, this, -1, &wrapper, 0);
    expandButton->Show();
    ShowForm();
    return true;
}

void MUITreeExpandTextEdits::ShowForm()
{
    boxes.Show(expanded);
    wheel->Show(!expanded);
    singleEdit->Show(!expanded);
}

int MUITreeExpandTextEdits::GetMaxWidth()
{
    const int a = GetAllignmentPt();
    // The box width is unknown before creation, so a fixed width stands in.
    if (!boxes.IsCreated())
        return a + 50;
    const int n = boxes.GetCount();
    // This is the right edge of the last box. With alignment 100 and three boxes 40 wide it gives
    // 100 + 24 + 7 + 120 + 8 = 259, the same as a start at 123, three boxes and two gaps of 8. The
    // collapsed form reports the same width.
    return a + 8 * n + 7 + n * boxes.Width() + 8;
}

void MUITreeExpandTextEdits::SetTabbingMachineToControls(VornTabbingMachine* machine)
{
    // Just the boxes of the form now shown take part in tabbing.
    if (expanded)
        boxes.Register(machine);
    else
        machine->Register(singleEdit);
}

void MUITreeExpandTextEdits::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    // SetComponents posts to the inner group with this row as the source, and that update is not
    // an edit.
    if (source == this)
        return;
    const auto* real = treehint::Real(hint);
    const auto* text = treehint::Text(hint);
    if (real == nullptr && text == nullptr)
        return;
    // In the expanded form the boxes hold the value themselves, so there is nothing to store.
    if (!expanded)
        uniformValue = real != nullptr ? real->value : classicnum::ReadReal(text->value);
    NotifyParentGroup(id, source, hint);
}

void MUITreeExpandTextEdits::OnExpandButton()
{
    // Read before the flag flips, because Component looks in the form that is current at the time
    // of the call.
    const double first = Component(0);
    expanded = !expanded;
    ShowForm();
    // Switching either way spreads the first component over all: boxes with 1, 2 and 3 collapse to
    // 1, and expanding again shows 1, 1 and 1. The flag has already flipped, so SetComponents
    // fills the form that has just become visible.
    const double uniform[4] = {first, first, first, first};
    SetComponents(uniform, boxes.GetCount());
    VornMUIControlNode* node = GetMUIControlNode();
    if (node != nullptr && node->GetRoot() != nullptr)
        node->GetRoot()->Refresh();
}

double MUITreeExpandTextEdits::Component(int index) const
{
    // Collapsed, every index gives the same number. Expanded, an index past the last box reads as
    // empty text.
    return expanded ? boxes.GetReal(index) : uniformValue;
}

void MUITreeExpandTextEdits::SetComponents(const double* values, int count)
{
    if (expanded)
    {
        for (int i = 0; i < count; ++i)
            boxes.SetReal(i, values[i]);
        return;
    }
    // The collapsed form has room for one number, so the first value is kept for all components:
    // setting 1, 2, 3 reads back as 1, 1, 1.
    uniformValue = values[0];
    // This brings the wheel and the single box to the new number.
    RealValChanged hint(false, values[0]);
    GetInnerGroup()->Update(0, this, &hint);
}

void MUITreeExpandTextEdits::GetValue(Vec2d& out)
{
    out = Vec2d(Component(0), Component(1));
}

void MUITreeExpandTextEdits::SetValue(Vec2d v)
{
    const double values[2] = {v.x, v.y};
    SetComponents(values, 2);
}

void MUITreeExpandTextEdits::GetValue(Vec3d& out)
{
    out = Vec3d(Component(0), Component(1), Component(2));
}

void MUITreeExpandTextEdits::SetValue(Vec3d v)
{
    const double values[3] = {v.x, v.y, v.z};
    SetComponents(values, 3);
}

void MUITreeExpandTextEdits::GetValue(Vec4d& out)
{
    out = Vec4d(Component(0), Component(1), Component(2), Component(3));
}

void MUITreeExpandTextEdits::SetValue(Vec4d v)
{
    const double values[4] = {v.x, v.y, v.z, v.w};
    SetComponents(values, 4);
}
