#include "edit/binding/ValueTransferer.h"

#include "services/CoreAccess.h"
#include <cmath>
#include <string>

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornNode.h"
#include "VornUI/ValInterface.h"
#include "VornUtil/ExtremeHelper.h"

namespace
{
void Read(const Param& p, int& out) { out = p.GetInt(BaseContext()); }
void Read(const Param& p, double& out) { out = p.GetDouble(BaseContext()); }
void Read(const Param& p, Vec2d& out) { out = p.GetVec2d(BaseContext()); }
void Read(const Param& p, Vec3d& out) { out = p.GetVec3d(BaseContext()); }
void Read(const Param& p, Vec4d& out) { out = p.GetVec4d(BaseContext()); }
void Read(const Param& p, Quaternion& out) { out = p.GetQuaternion(BaseContext()); }
void Read(const Param& p, Color& out) { out = p.GetColor(BaseContext()); }
void Read(const Param& p, ColorA& out) { out = p.GetColorA(BaseContext()); }
void Read(const Param& p, std::string& out) { out = p.GetString(BaseContext()); }

bool NotANumber(int) { return false; }
bool NotANumber(double v) { return std::isnan(v); }
bool NotANumber(const Vec2d& v) { return std::isnan(v.x) || std::isnan(v.y); }
bool NotANumber(const Vec3d& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
bool NotANumber(const Vec4d& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z) || std::isnan(v.w); }
bool NotANumber(const Quaternion& v)
{
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z) || std::isnan(v.w);
}
bool NotANumber(const Color& v) { return std::isnan(v.r) || std::isnan(v.g) || std::isnan(v.b); }
bool NotANumber(const ColorA& v) { return std::isnan(v.r) || std::isnan(v.g) || std::isnan(v.b) || std::isnan(v.a); }
bool NotANumber(const std::string&) { return false; }

template <class T>
ValInterface<T>* RowInterface(VornNode* node)
{
    VornMUIControl* control = node ? node->GetVornMUIControl() : nullptr;
    return dynamic_cast<ValInterface<T>*>(control);
}
} // namespace

ValueTransferer::~ValueTransferer() = default;

bool ValueTransferer::Transfer(bool toParam)
{
    const Param* param = GetParam();
    if (!param)
        return false;
    switch (param->Type())
    {
    case PT_INT:
        return TransferInt(toParam);
    case PT_DOUBLE:
        return TransferDouble(toParam);
    case PT_VEC2D:
        return TransferVec2d(toParam);
    case PT_VEC3D:
        return TransferVec3d(toParam);
    case PT_VEC4D:
        return TransferVec4d(toParam);
    case PT_QUATERNION:
        return TransferQuaternion(toParam);
    case PT_COLOR:
        return TransferColor(toParam);
    case PT_COLORA:
        return TransferColorA(toParam);
    case PT_STRING:
        return TransferString(toParam);
    }
    return false;
}

template <class T>
bool ValueTransferer::LoadRow(Param* param)
{
    ValInterface<T>* row = RowInterface<T>(GetNode());
    if (!row || !param)
        return false;
    T value{};
    Read(*param, value);
    T shown{};
    row->GetValue(shown);
    if (!(shown == value))
        row->SetValue(value);
    return true;
}

template <class T>
ValueTransferer::RowValue ValueTransferer::ReadRow(Param* param, bool writeBack, T& value)
{
    ValInterface<T>* row = RowInterface<T>(GetNode());
    row->GetValue(value);
    if (NotANumber(value))
    {
        Read(*param, value);
        row->SetValue(value);
        return RowValue::Refused;
    }
    T minimum{};
    T maximum{};
    param->GetRange(minimum, maximum);
    if (ExtremeHelper::ClampValue(minimum, maximum, value) && writeBack)
        row->SetValue(value);
    return RowValue::Accepted;
}

template <class T>
bool ValueTransferer::HasRow() const
{
    return RowInterface<T>(GetNode()) != nullptr && GetParam() != nullptr;
}

#define VORN_TRANSFER_TYPES(X)                                                                                 \
    X(int) X(double) X(Vec2d) X(Vec3d) X(Vec4d) X(Quaternion) X(Color) X(ColorA) X(std::string)
#define VORN_INSTANTIATE(T)                                                                                    \
    template bool ValueTransferer::LoadRow<T>(Param*);                                                         \
    template ValueTransferer::RowValue ValueTransferer::ReadRow<T>(Param*, bool, T&);                          \
    template bool ValueTransferer::HasRow<T>() const;
VORN_TRANSFER_TYPES(VORN_INSTANTIATE)
#undef VORN_INSTANTIATE
#undef VORN_TRANSFER_TYPES
