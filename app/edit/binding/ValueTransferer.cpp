/*
 * Copies one typed value between a tree row's control and a parameter, in the direction toParam
 * picks. The typed calls and Transfer all end in Move, which checks that both ends exist and then
 * either loads the row or reads it, repairs the value and passes it to the subclass's Store. The
 * control is looked up from the node at each step, so no control pointer is kept between calls.
 */
#include "edit/binding/ValueTransferer.h"

#include "services/CoreAccess.h"
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include "VornCore/Param.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornNode.h"
#include "VornUI/ValInterface.h"
#include "VornUtil/ComponentCount.h"
#include "VornUtil/ExtremeHelper.h"

namespace
{
// One bad component is enough: (1, NaN, 3) gives true. A type that is neither double nor made of
// components falls to the last branch and always passes.
template <class T>
bool NotANumber(const T& v)
{
    if constexpr (std::is_same_v<T, double>)
        return std::isnan(v);
    else if constexpr (ComponentCount<T> > 0)
    {
        bool nan = false;
        for (int i = 0; i < ComponentCount<T>; ++i)
            nan = nan || std::isnan(v[i]);
        return nan;
    }
    else
        return false;
}

template <class T>
ValInterface<T>* RowInterface(VornNode* node)
{
    // A null node, a node without a control and a control of another value type all end as null,
    // since dynamic_cast of null is null.
    VornMUIControl* control = node ? node->GetVornMUIControl() : nullptr;
    return dynamic_cast<ValInterface<T>*>(control);
}
} // namespace

ValueTransferer::ValueTransferer(VornNode* node, Param* param, bool writeBack)
    : node(node), param(param), writeBack(writeBack)
{
}

ValueTransferer::~ValueTransferer() = default;

bool ValueTransferer::TransferInt(bool toParam) { return Move<int>(toParam); }
bool ValueTransferer::TransferDouble(bool toParam) { return Move<double>(toParam); }
bool ValueTransferer::TransferVec2d(bool toParam) { return Move<Vec2d>(toParam); }
bool ValueTransferer::TransferVec3d(bool toParam) { return Move<Vec3d>(toParam); }
bool ValueTransferer::TransferVec4d(bool toParam) { return Move<Vec4d>(toParam); }
bool ValueTransferer::TransferQuaternion(bool toParam) { return Move<Quaternion>(toParam); }
bool ValueTransferer::TransferColor(bool toParam) { return Move<Color>(toParam); }
bool ValueTransferer::TransferColorA(bool toParam) { return Move<ColorA>(toParam); }
bool ValueTransferer::TransferString(bool toParam) { return Move<std::string>(toParam); }

bool ValueTransferer::Transfer(bool toParam)
{
    const std::optional<ParamValue> kind = param ? ParamValueOfType(param->Type()) : std::nullopt;
    if (!kind)
        return false;
    // The variant serves only as a type tag here; its held value is ignored.
    return std::visit([this, toParam](const auto& tag) { return Move<std::decay_t<decltype(tag)>>(toParam); },
                      *kind);
}

template <class T>
bool ValueTransferer::Move(bool toParam)
{
    // LoadRow and ReadRow use the row and the parameter unchecked and rely on this test.
    if (!RowInterface<T>(node) || !param)
        return false;
    T value{};
    if (!toParam)
        LoadRow<T>();
    else if (ReadRow(value))
        Store(ParamValue(std::in_place_type<T>, value));
    // True even when ReadRow refused the value and nothing was stored: it says that the types
    // matched.
    return true;
}

template <class T>
void ValueTransferer::LoadRow()
{
    ValInterface<T>* row = RowInterface<T>(node);
    const T value = param->Get<T>(BaseContext());
    T shown{};
    row->GetValue(shown);
    if (!(shown == value))
        row->SetValue(value);
}

template <class T>
bool ValueTransferer::ReadRow(T& value)
{
    ValInterface<T>* row = RowInterface<T>(node);
    row->GetValue(value);
    // Tested before clamping, because NaN compares false with both limits and a range test cannot
    // be relied on to catch it.
    if (NotANumber(value))
    {
        value = param->Get<T>(BaseContext());
        row->SetValue(value);
        return false;
    }
    T minimum{};
    T maximum{};
    param->GetRange(minimum, maximum);
    // ClampValue stands first so that it runs whatever writeBack is. With a range of 0 to 10, a
    // row value of 12 is stored as 10, but the row shows 10 only with writeBack.
    if (ExtremeHelper::ClampValue(minimum, maximum, value) && writeBack)
        row->SetValue(value);
    return true;
}
