#include "VornUI/MUITreeTextEdits.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/TreeHintValues.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornTabbingMachine.h"

#include <wx/bitmap.h>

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
    default:
        return 1;
    }
}

int StyleOf(PTYPE type)
{
    if (type == PT_INT)
        return VornEdit::EDITSTYLE_INT;
    return type == PT_STRING ? VornEdit::EDITSTYLE_STRING : VornEdit::EDITSTYLE_REAL;
}
} // namespace

MUITreeTextEdits::MUITreeTextEdits(AssetManager* assets, std::string label, bool hasFunctionButton, PTYPE type)
    : MUITreeControlBase(assets, std::move(label), hasFunctionButton),
      valueType(type),
      editStyle(StyleOf(type)),
      boxes(static_cast<std::size_t>(BoxCountOf(type)))
{
}

MUITreeTextEdits::~MUITreeTextEdits()
{
    for (Box& box : boxes)
    {
        if (box.group)
            box.group->DeRegister(static_cast<VornControl*>(this));
        delete box.edit;
        box.edit = nullptr;
    }
}

bool MUITreeTextEdits::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    const char* skinName = boxes.size() > 1 ? "mui_tree_ntextedit.sts"
                           : extraLong      ? "mui_tree_textedit_big.sts"
                                            : "mui_tree_textedit.sts";
    const int a = GetAllignmentPt();
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
        Box& box = boxes[i];
        box.group = std::make_unique<VornControlGroup>();
        box.group->Register(static_cast<VornControl*>(this));
        VornEditInfo skin;
        if (GetAssetManager() != nullptr)
            GetAssetManager()->LoadEditWidgetCached(skinName, box.skin, skin);
        const bool hasImage = box.skin != nullptr && box.skin->IsOk();
        const int w = hasImage ? box.skin->GetWidth() : 0;
        const int h = hasImage ? box.skin->GetHeight() : 0;
        box.edit = new MUITreeSubEditBox();
        box.edit->Create(box.skin, skin, a + 15 + static_cast<int>(i) * (w + 8), (GetMaxHeight() - h) / 2, this,
                         -1, editable, editStyle, box.group.get(), 0);
        box.edit->Show();
    }
    for (int i = 0; i < GetBoxCount(); ++i)
        SetBoxText(i, valueType == PT_STRING ? "" : "0");
    created = true;
    return true;
}

int MUITreeTextEdits::GetMaxWidth()
{
    const int a = GetAllignmentPt();
    if (!created)
        return a + 50;
    const int n = GetBoxCount();
    return a + 8 * n + 7 + n * boxes.front().edit->GetWidth();
}

void MUITreeTextEdits::SetTabbingMachineToControls(VornTabbingMachine* machine)
{
    for (Box& box : boxes)
        if (box.edit != nullptr)
            machine->Register(box.edit);
}

void MUITreeTextEdits::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (source == this || !treehint::CarriesValue(hint))
        return;
    NotifyParentGroup(id, source, hint);
}

void MUITreeTextEdits::SetEditable(bool flag)
{
    editable = flag;
    for (Box& box : boxes)
        if (box.edit != nullptr)
            box.edit->SetEditable(flag);
}

bool MUITreeTextEdits::SetDoExtraLongString(bool flag)
{
    if (boxes.size() > 1)
        return false;
    extraLong = flag;
    return true;
}

MUITreeSubEditBox* MUITreeTextEdits::GetBox(int index) const
{
    return index >= 0 && index < GetBoxCount() ? boxes[static_cast<std::size_t>(index)].edit : nullptr;
}

std::string MUITreeTextEdits::BoxText(int index) const
{
    std::string text;
    if (MUITreeSubEditBox* box = GetBox(index))
        box->GetText(text);
    return text;
}

void MUITreeTextEdits::SetBoxText(int index, const std::string& text)
{
    if (MUITreeSubEditBox* box = GetBox(index))
        box->SetText(text, false);
}

double MUITreeTextEdits::ReadComponent(int index) const
{
    return classicnum::ReadReal(BoxText(index));
}

void MUITreeTextEdits::WriteComponent(int index, double v)
{
    SetBoxText(index, classicnum::FormatReal(GetGlobalPrecisionString(), v));
}

void MUITreeTextEdits::GetValue(int& out)
{
    out = classicnum::ReadInt(BoxText(0));
}

void MUITreeTextEdits::SetValue(int v)
{
    SetBoxText(0, std::to_string(v));
}

void MUITreeTextEdits::GetValue(double& out)
{
    out = ReadComponent(0);
}

void MUITreeTextEdits::SetValue(double v)
{
    WriteComponent(0, v);
}

void MUITreeTextEdits::GetValue(Vec2d& out)
{
    out = Vec2d(ReadComponent(0), ReadComponent(1));
}

void MUITreeTextEdits::SetValue(Vec2d v)
{
    WriteComponent(0, v.x);
    WriteComponent(1, v.y);
}

void MUITreeTextEdits::GetValue(Vec3d& out)
{
    out = Vec3d(ReadComponent(0), ReadComponent(1), ReadComponent(2));
}

void MUITreeTextEdits::SetValue(Vec3d v)
{
    WriteComponent(0, v.x);
    WriteComponent(1, v.y);
    WriteComponent(2, v.z);
}

void MUITreeTextEdits::GetValue(Vec4d& out)
{
    out = Vec4d(ReadComponent(0), ReadComponent(1), ReadComponent(2), ReadComponent(3));
}

void MUITreeTextEdits::SetValue(Vec4d v)
{
    WriteComponent(0, v.x);
    WriteComponent(1, v.y);
    WriteComponent(2, v.z);
    WriteComponent(3, v.w);
}

void MUITreeTextEdits::GetValue(Quaternion& out)
{
    out = Quaternion(ReadComponent(0), ReadComponent(1), ReadComponent(2), ReadComponent(3));
}

void MUITreeTextEdits::SetValue(Quaternion v)
{
    WriteComponent(0, v.x);
    WriteComponent(1, v.y);
    WriteComponent(2, v.z);
    WriteComponent(3, v.w);
}

void MUITreeTextEdits::GetValue(Color& out)
{
    out = Color(ReadComponent(0), ReadComponent(1), ReadComponent(2));
}

void MUITreeTextEdits::SetValue(Color v)
{
    WriteComponent(0, v.r);
    WriteComponent(1, v.g);
    WriteComponent(2, v.b);
}

void MUITreeTextEdits::GetValue(ColorA& out)
{
    out = ColorA(ReadComponent(0), ReadComponent(1), ReadComponent(2), ReadComponent(3));
}

void MUITreeTextEdits::SetValue(ColorA v)
{
    WriteComponent(0, v.r);
    WriteComponent(1, v.g);
    WriteComponent(2, v.b);
    WriteComponent(3, v.a);
}

void MUITreeTextEdits::GetValue(std::string& out)
{
    out = BoxText(0);
}

void MUITreeTextEdits::SetValue(std::string v)
{
    SetBoxText(0, v);
}
