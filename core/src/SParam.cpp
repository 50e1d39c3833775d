/*
 * Implements a parameter that holds one value of type T, with its default and range, and can be
 * read or written as any of the nine value types. Reads go through Read or ReadBlock, which prefer
 * an attached function and otherwise convert the stored value. Writes go through Store, which
 * converts the other way and marks the parameter as changed. The typed getters and setters merely
 * pick the type for these templates, so a change in conversion behaviour belongs there.
 */
#include "VornCore/Param.h"

#include "ValueIO.h"
#include "ValueTraits.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornUtil/ExtremeHelper.h"

template <class T>
SParam<T>::SParam(ParamObj* owner, const T& v) : Param(owner), value(v), defaultValue(v)
{
    // Without an explicit range the bounds come from the extremes of T.
    ExtremeHelper::GetExtremes(minimum, maximum);
}

// The initial value also becomes the default. It is not checked against the range, so a value
// outside mn and mx is kept as given.
template <class T>
SParam<T>::SParam(ParamObj* owner, const T& v, const T& mn, const T& mx)
    : Param(owner), minimum(mn), maximum(mx), value(v), defaultValue(v)
{
}

template <class T>
SParam<T>::~SParam() = default;

template <class T>
PTYPE SParam<T>::Type() const
{
    return ValueTraits<T>::type;
}

template <class T>
int SParam<T>::ProWidget() const
{
    return ValueTraits<T>::widget;
}

template <class T>
Param* SParam<T>::Copy(ParamObj* newOwner) const
{
    auto* p = new SParam<T>(newOwner, value, minimum, maximum);
    // The constructor has just made the current value the default, so the real default is put
    // back: with value 5 and default 2, the copy would otherwise fall back to 5.
    p->defaultValue = defaultValue;
    p->changed = changed;
    CopyAttributesTo(*p);
    return p;
}

// Results start from zeros: a conversion may leave fields it does not mention.
template <class T>
template <class U>
U SParam<T>::Read(FunContext* ctx) const
{
    // An attached function wins over the stored value, and the context matters only to that
    // function.
    U out{};
    if (function)
        function->Eval(out, ctx);
    else
        Converter::convert(value, out);
    return out;
}

// Fills nx * ny elements of out, which the caller must have allocated.
template <class T>
template <class U>
void SParam<T>::ReadBlock(U* out, FunContext* block, int nx, int ny) const
{
    if (function)
    {
        // The function receives the block and both counts as they came; the empty-block test below
        // covers just the constant case.
        function->SIMDEval(out, block, nx, ny);
        return;
    }
    // Widening before the product matters for large blocks: 65536 * 65536 does not fit a 32-bit
    // int, but does fit where long has 64 bits. A zero or negative product writes nothing.
    const long n = static_cast<long>(nx) * ny;
    if (n <= 0)
        return;
    // The stored value is the same for the whole block, so it is converted once and then copied,
    // which spares a conversion per element.
    U v{};
    Converter::convert(value, v);
    for (long i = 0; i < n; ++i)
        out[i] = v;
}

template <class T>
template <class U>
void SParam<T>::Store(const U& v)
{
    // Unlike in Read, the target is not zeroed first, so a field that the conversion skips keeps
    // its earlier content. The range is not applied, and an attached function stays in place and
    // still decides what the getters return.
    Converter::convert(v, value);
    changed = 1;
}

template <class T>
template <class U>
void SParam<T>::RangeAs(U& mn, U& mx) const
{
    // Both results are cleared first, so fields the conversion skips read as zero and not as
    // whatever the caller passed in.
    mn = U{};
    mx = U{};
    Converter::convert(minimum, mn);
    Converter::convert(maximum, mx);
}

template <class T> int SParam<T>::GetInt(FunContext* ctx) const { return Read<int>(ctx); }
template <class T> double SParam<T>::GetDouble(FunContext* ctx) const { return Read<double>(ctx); }
template <class T> Vec2d SParam<T>::GetVec2d(FunContext* ctx) const { return Read<Vec2d>(ctx); }
template <class T> Vec3d SParam<T>::GetVec3d(FunContext* ctx) const { return Read<Vec3d>(ctx); }
template <class T> Vec4d SParam<T>::GetVec4d(FunContext* ctx) const { return Read<Vec4d>(ctx); }
template <class T> Quaternion SParam<T>::GetQuaternion(FunContext* ctx) const { return Read<Quaternion>(ctx); }
template <class T> Color SParam<T>::GetColor(FunContext* ctx) const { return Read<Color>(ctx); }
template <class T> ColorA SParam<T>::GetColorA(FunContext* ctx) const { return Read<ColorA>(ctx); }
template <class T> std::string SParam<T>::GetString(FunContext* ctx) const { return Read<std::string>(ctx); }

template <class T>
void SParam<T>::SIMDGetInt(int* out, FunContext* block, int nx, int ny) const { ReadBlock(out, block, nx, ny); }
template <class T>
void SParam<T>::SIMDGetDouble(double* out, FunContext* block, int nx, int ny) const { ReadBlock(out, block, nx, ny); }
template <class T>
void SParam<T>::SIMDGetVec2d(Vec2d* out, FunContext* block, int nx, int ny) const { ReadBlock(out, block, nx, ny); }
template <class T>
void SParam<T>::SIMDGetVec3d(Vec3d* out, FunContext* block, int nx, int ny) const { ReadBlock(out, block, nx, ny); }
template <class T>
void SParam<T>::SIMDGetVec4d(Vec4d* out, FunContext* block, int nx, int ny) const { ReadBlock(out, block, nx, ny); }
template <class T>
void SParam<T>::SIMDGetQuaternion(Quaternion* out, FunContext* block, int nx, int ny) const
{
    ReadBlock(out, block, nx, ny);
}
template <class T>
void SParam<T>::SIMDGetColor(Color* out, FunContext* block, int nx, int ny) const { ReadBlock(out, block, nx, ny); }
template <class T>
void SParam<T>::SIMDGetColorA(ColorA* out, FunContext* block, int nx, int ny) const { ReadBlock(out, block, nx, ny); }
template <class T>
void SParam<T>::SIMDGetString(std::string* out, FunContext* block, int nx, int ny) const
{
    ReadBlock(out, block, nx, ny);
}

// The setters ignore the context; the overload alone decides which conversion Store uses.
template <class T> void SParam<T>::Set(int v, FunContext*) { Store(v); }
template <class T> void SParam<T>::Set(double v, FunContext*) { Store(v); }
template <class T> void SParam<T>::Set(const Vec2d& v, FunContext*) { Store(v); }
template <class T> void SParam<T>::Set(const Vec3d& v, FunContext*) { Store(v); }
template <class T> void SParam<T>::Set(const Vec4d& v, FunContext*) { Store(v); }
template <class T> void SParam<T>::Set(const Quaternion& v, FunContext*) { Store(v); }
template <class T> void SParam<T>::Set(const Color& v, FunContext*) { Store(v); }
template <class T> void SParam<T>::Set(const ColorA& v, FunContext*) { Store(v); }
template <class T> void SParam<T>::Set(const std::string& v, FunContext*) { Store(v); }

template <class T> void SParam<T>::GetRange(int& mn, int& mx) const { RangeAs(mn, mx); }
template <class T> void SParam<T>::GetRange(double& mn, double& mx) const { RangeAs(mn, mx); }
template <class T> void SParam<T>::GetRange(Vec2d& mn, Vec2d& mx) const { RangeAs(mn, mx); }
template <class T> void SParam<T>::GetRange(Vec3d& mn, Vec3d& mx) const { RangeAs(mn, mx); }
template <class T> void SParam<T>::GetRange(Vec4d& mn, Vec4d& mx) const { RangeAs(mn, mx); }
template <class T> void SParam<T>::GetRange(Quaternion& mn, Quaternion& mx) const { RangeAs(mn, mx); }
template <class T> void SParam<T>::GetRange(Color& mn, Color& mx) const { RangeAs(mn, mx); }
template <class T> void SParam<T>::GetRange(ColorA& mn, ColorA& mx) const { RangeAs(mn, mx); }
template <class T> void SParam<T>::GetRange(std::string& mn, std::string& mx) const { RangeAs(mn, mx); }

// Every component gets the bound: a range is per component, so spreading
// (rather than converting, which puts a scalar into w alone of a quaternion)
// keeps all components usable.
template <class T>
void SParam<T>::SetRange(double mn, double mx)
{
    // The current value is not pulled into the new range, and the order of the two bounds is not
    // checked. For an int parameter, 0.5 and 9.9 become 0 and 9.
    ValueTraits<T>::Spread(mn, minimum);
    ValueTraits<T>::Spread(mx, maximum);
}

template <class T>
int SParam<T>::LoadValue(VornInputStream& in)
{
    // Reads the value alone: default, range and the changed mark stay as they were.
    return ReadValue(in, value) ? 1 : 0;
}

template <class T>
void SParam<T>::SaveValue(VornOutputStream& out) const
{
    WriteValue(out, value);
}

// The member bodies are visible only in this source, so each value type must be instantiated here
// for other sources to link. A further type would also need its ValueTraits specialisation.
template class SParam<int>;
template class SParam<double>;
template class SParam<Vec2d>;
template class SParam<Vec3d>;
template class SParam<Vec4d>;
template class SParam<Quaternion>;
template class SParam<Color>;
template class SParam<ColorA>;
template class SParam<std::string>;
