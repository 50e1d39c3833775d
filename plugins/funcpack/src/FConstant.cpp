/*
 * Keeps the "Value" parameter in step with the chosen type. The constructor, ApplyTypeChoice and
 * CreateDefaultParameter all build it through MakeValue, so its name and widget stay the same
 * whatever its type. Update applies the type choice before the base class sees the change.
 */
#include "FConstant.h"

#include <iterator>
#include <memory>

#include "ValueOps.h"
#include "VornCore/Param.h"

FConstant::FConstant() : TypedNode(Identity, 2)
{
    for (const char* item : TypeItems)
        typeList.Append(item);
    typeList.SetSelection(DefaultItem);
    SParam<std::string>* type = AddFixedInput(TypeIndex, "Type", typeList.GetEnumString());
    type->SetVisible(0);
    type->SetWidget(WIDGET_ENUM_LIST);
    MakeValue(PT_DOUBLE);
}

int FConstant::Load(VornInputStream& in)
{
    // Empties the slot so that the load starts without a "Value"; the old one goes back only if
    // the slot is still empty afterwards.
    std::unique_ptr<Param> kept = TakeParam(ValueIndex);
    const int loaded = Function::Load(in);
    if (!GetParam(ValueIndex) && kept)
        SetParam(ValueIndex, kept.release());
    return loaded;
}

void FConstant::Update(int index, FunContext* ctx)
{
    // Index -1 also rechecks the type, not only a change of "Type" itself.
    if (index == -1 || index == TypeIndex)
        ApplyTypeChoice(ctx);
    Function::Update(index, ctx);
}

void FConstant::CreateDefaultParameter(int index, PTYPE type)
{
    if (index == ValueIndex)
        MakeValue(type);
}

int FConstant::Reserved() const { return 1; }

void FConstant::ApplyTypeChoice(FunContext* ctx)
{
    try
    {
        typeList.SetSelection(ReadInput<std::string>(GetParam(TypeIndex), ctx));
    }
    catch (const char*)
    {
        // A damaged length inside the text: no choice can be read from it.
        typeList.Clear();
    }
    const int item = typeList.GetSelection();
    // A choice the list does not hold names no type: "Value" stays as it is.
    if (item < 0 || item >= static_cast<int>(std::size(ItemTypes)))
        return;
    const PTYPE type = ItemTypes[item];
    const Param* current = GetParam(ValueIndex);
    // An unchanged type must end here, or each update would rebuild the parameter.
    if (current && current->Type() == type)
        return;

    PrepareForParameterSetChanged();
    Vec4d carried(0.0);
    Function* driver = nullptr;
    if (current)
    {
        // Driver and value are taken before MakeValue puts a new parameter in the slot.
        driver = current->GetFunction();
        carried = current->GetVec4d(ReadContext());
    }
    MakeValue(type);
    Param* value = GetParam(ValueIndex);
    if (value)
    {
        value->Set(carried, ReadContext());
        value->SetFunction(driver);
    }
    ParameterSetChanged();
}

void FConstant::MakeValue(PTYPE type)
{
    Param* value = NewDefaultParameter(this, type, 1, "Value");
    // With no new parameter the slot keeps what it held.
    if (!value)
        return;
    SetParam(ValueIndex, value);
    value->SetWidget(WIDGET_ASK_PARAM);
}
