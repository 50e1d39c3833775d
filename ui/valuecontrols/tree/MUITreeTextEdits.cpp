/*
 * Edits a value of one to four components in a row of text boxes. The value type fixes the number
 * of boxes and their edit style at construction, and Create then builds the boxes with a matching
 * skin. The GetValue and SetValue overloads map components to boxes by index, starting at 0.
 * Updates that carry a value are passed to the parent group with the hint unchanged.
 */
#include "VornUI/MUITreeTextEdits.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/TreeHintValues.h"

#include <utility>

namespace
{
int BoxCountOf(PTYPE type)
{
    switch (type)
    {
    case PT_VEC2D:
        return 2;
    case PT_VEC3D:
    case PT_COLOR:
        return 3;
    case PT_VEC4D:
    case PT_QUATERNION:
    case PT_COLORA:
        return 4;
    // Types not listed, such as ints and strings, use a single box.
    default:
        return 1;
    }
}

int StyleOf(PTYPE type)
{
    // Everything other than an int or a string is edited as a real, including each component of a
    // vector or colour.
    if (type == PT_INT)
        return VornEdit::EDITSTYLE_INT;
    return type == PT_STRING ? VornEdit::EDITSTYLE_STRING : VornEdit::EDITSTYLE_REAL;
}
} // namespace

MUITreeTextEdits::MUITreeTextEdits(AssetManager* assets, std::string label, bool hasFunctionButton, PTYPE type)
    : MUITreeControlBase(assets, std::move(label), hasFunctionButton),
      valueType(type),
      editStyle(StyleOf(type)),
      boxes(BoxCountOf(type), this)
{
}

MUITreeTextEdits::~MUITreeTextEdits() = default;

bool MUITreeTextEdits::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    // The skin is chosen once, here, so SetDoExtraLongString has to be called before Create to
    // have an effect.
    const char* skinName = boxes.GetCount() > 1 ? "mui_tree_ntextedit.sts"
                           : extraLong          ? "mui_tree_textedit_big.sts"
                                                : "mui_tree_textedit.sts";
    boxes.Create(GetAssetManager(), skinName, GetAllignmentPt() + 15, GetMaxHeight(), this, editable, editStyle);
    for (int i = 0; i < boxes.GetCount(); ++i)
        boxes.SetText(i, valueType == PT_STRING ? "" : "0");
    return true;
}

int MUITreeTextEdits::GetMaxWidth()
{
    const int a = GetAllignmentPt();
    // Box widths are known only once the boxes exist, so a fixed allowance stands in until then.
    if (!boxes.IsCreated())
        return a + 50;
    const int n = boxes.GetCount();
    // Three boxes of 50 pixels need 8 * 3 + 7 + 3 * 50 = 181 pixels beyond the alignment point.
    return a + 8 * n + 7 + n * boxes.Width();
}

void MUITreeTextEdits::SetTabbingMachineToControls(VornTabbingMachine* machine)
{
    boxes.Register(machine);
}

void MUITreeTextEdits::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (source == this || !treehint::CarriesValue(hint))
        return;
    NotifyParentGroup(id, source, hint);
}

void MUITreeTextEdits::SetEditable(bool flag)
{
    // The flag is kept as well as passed on, because Create hands it to the boxes it builds.
    editable = flag;
    boxes.SetEditable(flag);
}

bool MUITreeTextEdits::SetDoExtraLongString(bool flag)
{
    // The long skin exists for single-box rows only, so a row with several boxes refuses and keeps
    // its setting.
    if (boxes.GetCount() > 1)
        return false;
    extraLong = flag;
    return true;
}

void MUITreeTextEdits::GetValue(int& out)
{
    out = classicnum::ReadInt(boxes.GetText(0));
}

void MUITreeTextEdits::SetValue(int v)
{
    boxes.SetText(0, std::to_string(v));
}

void MUITreeTextEdits::GetValue(double& out)
{
    out = boxes.GetReal(0);
}

void MUITreeTextEdits::SetValue(double v)
{
    boxes.SetReal(0, v);
}

void MUITreeTextEdits::GetValue(Vec2d& out)
{
    out = Vec2d(boxes.GetReal(0), boxes.GetReal(1));
}

void MUITreeTextEdits::SetValue(Vec2d v)
{
    boxes.SetReal(0, v.x);
    boxes.SetReal(1, v.y);
}

void MUITreeTextEdits::GetValue(Vec3d& out)
{
    out = Vec3d(boxes.GetReal(0), boxes.GetReal(1), boxes.GetReal(2));
}

void MUITreeTextEdits::SetValue(Vec3d v)
{
    boxes.SetReal(0, v.x);
    boxes.SetReal(1, v.y);
    boxes.SetReal(2, v.z);
}

void MUITreeTextEdits::GetValue(Vec4d& out)
{
    // Reads boxes 0 to 3, so it suits the four-box types. The Quaternion and ColorA readers go
    // through here.
    out = Vec4d(boxes.GetReal(0), boxes.GetReal(1), boxes.GetReal(2), boxes.GetReal(3));
}

void MUITreeTextEdits::SetValue(Vec4d v)
{
    // The Quaternion overload does the writing for all four-component types, so a change to the
    // box order belongs there and in the Vec4d reader.
    SetValue(Quaternion(v.x, v.y, v.z, v.w));
}

void MUITreeTextEdits::GetValue(Quaternion& out)
{
    Vec4d v;
    GetValue(v);
    out = Quaternion(v.x, v.y, v.z, v.w);
}

void MUITreeTextEdits::SetValue(Quaternion v)
{
    boxes.SetReal(0, v.x);
    boxes.SetReal(1, v.y);
    boxes.SetReal(2, v.z);
    boxes.SetReal(3, v.w);
}

void MUITreeTextEdits::GetValue(Color& out)
{
    out = Color(boxes.GetReal(0), boxes.GetReal(1), boxes.GetReal(2));
}

void MUITreeTextEdits::SetValue(Color v)
{
    // Writes boxes 0 to 2 as red, green and blue; a fourth box would keep its text.
    SetValue(Vec3d(v.r, v.g, v.b));
}

void MUITreeTextEdits::GetValue(ColorA& out)
{
    Vec4d v;
    GetValue(v);
    // Alpha travels as w, the fourth box, matching the ColorA setter.
    out = ColorA(v.x, v.y, v.z, v.w);
}

void MUITreeTextEdits::SetValue(ColorA v)
{
    SetValue(Quaternion(v.r, v.g, v.b, v.a));
}

void MUITreeTextEdits::GetValue(std::string& out)
{
    out = boxes.GetText(0);
}

void MUITreeTextEdits::SetValue(std::string v)
{
    boxes.SetText(0, v);
}
