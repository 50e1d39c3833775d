#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Converter.h"
#include "VornUtil/PTYPE.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"
#include "VornUtil/WidgetType.h"

class FunContext;
class Function;
class ParamObj;
class VornInputStream;
class VornOutputStream;

// Stored parameter record: u32 ParamRecordTag, u32 PTYPE, then the value in
// the stream encoding of its type. ParamEmptyType in place of the type means
// that no parameter was stored for the slot (and no value follows).
constexpr unsigned ParamRecordTag = 14;
constexpr unsigned ParamEmptyType = 9999999;

// One input of a parameter object. The value is read at a context: when a
// function drives the parameter its output at that context is the value,
// otherwise the stored value. Every getter and setter converts between the
// nine value kinds through Converter. The parameter never clamps; callers
// clamp to the range where they want to.
class Param
{
public:
    explicit Param(ParamObj* owner);
    Param(const Param&) = delete;
    Param& operator=(const Param&) = delete;
    // Unlinks the driving function and leaves the minders; never deletes them.
    virtual ~Param();

    virtual PTYPE Type() const = 0;
    // The widget kind (0 to 10) used when the widget id is 11.
    virtual int ProWidget() const;
    // A new parameter of the same type with the same value, default, range,
    // name and flags, owned by newOwner; the driving function and the
    // minders are not copied.
    virtual Param* Copy(ParamObj* newOwner) const = 0;

    // Value at one point.
    virtual int GetInt(FunContext* ctx) const = 0;
    virtual double GetDouble(FunContext* ctx) const = 0;
    virtual Vec2d GetVec2d(FunContext* ctx) const = 0;
    virtual Vec3d GetVec3d(FunContext* ctx) const = 0;
    virtual Vec4d GetVec4d(FunContext* ctx) const = 0;
    virtual Quaternion GetQuaternion(FunContext* ctx) const = 0;
    virtual Color GetColor(FunContext* ctx) const = 0;
    virtual ColorA GetColorA(FunContext* ctx) const = 0;
    virtual std::string GetString(FunContext* ctx) const = 0;

    // Values for a block of nx * ny consecutive contexts.
    virtual void SIMDGetInt(int* out, FunContext* block, int nx, int ny) const = 0;
    virtual void SIMDGetDouble(double* out, FunContext* block, int nx, int ny) const = 0;
    virtual void SIMDGetVec2d(Vec2d* out, FunContext* block, int nx, int ny) const = 0;
    virtual void SIMDGetVec3d(Vec3d* out, FunContext* block, int nx, int ny) const = 0;
    virtual void SIMDGetVec4d(Vec4d* out, FunContext* block, int nx, int ny) const = 0;
    virtual void SIMDGetQuaternion(Quaternion* out, FunContext* block, int nx, int ny) const = 0;
    virtual void SIMDGetColor(Color* out, FunContext* block, int nx, int ny) const = 0;
    virtual void SIMDGetColorA(ColorA* out, FunContext* block, int nx, int ny) const = 0;
    // out holds nx * ny constructed strings.
    virtual void SIMDGetString(std::string* out, FunContext* block, int nx, int ny) const = 0;
    // The getters of T's type, for code written once for every type.
    template <class T>
    T Get(FunContext* ctx) const;
    template <class T>
    void SIMDGet(T* out, FunContext* block, int nx, int ny) const;

    // Stores the value converted into the parameter's own type and raises the
    // changed mark. Silent: the caller updates the owner.
    virtual void Set(int v, FunContext* ctx) = 0;
    virtual void Set(double v, FunContext* ctx) = 0;
    virtual void Set(const Vec2d& v, FunContext* ctx) = 0;
    virtual void Set(const Vec3d& v, FunContext* ctx) = 0;
    virtual void Set(const Vec4d& v, FunContext* ctx) = 0;
    virtual void Set(const Quaternion& v, FunContext* ctx) = 0;
    virtual void Set(const Color& v, FunContext* ctx) = 0;
    virtual void Set(const ColorA& v, FunContext* ctx) = 0;
    virtual void Set(const std::string& v, FunContext* ctx) = 0;
    // Sets the other parameter's value at ctx (through its driving function
    // when it has one), converted.
    void SetFromParam(const Param& other, FunContext* ctx);

    // The range converted to the requested type.
    virtual void GetRange(int& minimum, int& maximum) const = 0;
    virtual void GetRange(double& minimum, double& maximum) const = 0;
    virtual void GetRange(Vec2d& minimum, Vec2d& maximum) const = 0;
    virtual void GetRange(Vec3d& minimum, Vec3d& maximum) const = 0;
    virtual void GetRange(Vec4d& minimum, Vec4d& maximum) const = 0;
    virtual void GetRange(Quaternion& minimum, Quaternion& maximum) const = 0;
    virtual void GetRange(Color& minimum, Color& maximum) const = 0;
    virtual void GetRange(ColorA& minimum, ColorA& maximum) const = 0;
    virtual void GetRange(std::string& minimum, std::string& maximum) const = 0;
    // Both bounds converted into the parameter's type (strings keep theirs).
    virtual void SetRange(double minimum, double maximum) = 0;

    // The whole record (tag, type, value). Load answers 0 and keeps the value
    // when the tag or type does not match or the data ends early.
    int Load(VornInputStream& in);
    int Save(VornOutputStream& out) const;
    // The value alone, in the encoding of the parameter's type.
    virtual int LoadValue(VornInputStream& in) = 0;
    virtual void SaveValue(VornOutputStream& out) const = 0;

    // Most functions on one chain of functions driving one another's
    // parameters; evaluation follows a chain by recursion.
    static constexpr int MaxDrivingChain = 256;

    // Links (or with null unlinks) the function whose output becomes the
    // value. Answers 0 and changes nothing when LinkRefusal gives a reason.
    // The owner's viewers see HaveChanged. Costs time in proportion to the
    // functions and objects the link joins, never more.
    int SetFunction(Function* f);
    // Why f may not drive this parameter, as a sentence: the link would make
    // a cycle (f reads, directly or through other functions and sub-plugs,
    // the owner of this parameter) or a chain of more than MaxDrivingChain
    // functions. Empty when it may.
    std::string LinkRefusal(const Function* f) const;
    Function* GetFunction() const { return function; }
    bool HasFunction() const { return function != nullptr; }

    // Minders: functions kept with this parameter without driving it (the
    // graph editor shows them as unlinked nodes of this parameter's graph).
    // A function is listed at most once, and a deleted function leaves every
    // list. Silent: the caller updates the owner.
    void AddToMinders(Function* f);
    void RemoveFromMinders(Function* f);
    void ClearMinders();
    const std::vector<Function*>& GetMinders() const { return minders; }

    ParamObj* GetOwner() const { return owner; }
    void SetOwner(ParamObj* newOwner) { owner = newOwner; }
    const std::string& GetName() const { return name; }
    void SetName(const std::string& n) { name = n; }

    // Widget id 0 to 11 (11: ask ProWidget).
    int GetWidget() const { return widget; }
    void SetWidget(int w) { widget = w; }
    // The widget kind the editor shows: the id, or ProWidget for 11.
    int EffectiveWidget() const { return widget == WIDGET_ASK_PARAM ? ProWidget() : widget; }

    int IsVisible() const { return visible; }        // an input port in the graph editor
    void SetVisible(int v) { visible = v; }
    int IsBasic() const { return basic; }            // shown in simple mode
    void SetBasic(int v) { basic = v; }
    int IsScatterfall() const { return scatterfall; }
    void SetScatterfall(int v) { scatterfall = v; }
    int UpdateOnChange() const { return updateOnChange; }
    void SetUpdateOnChange(int v) { updateOnChange = v; }
    int AcceptsFunction() const { return acceptsFunction; }
    void SetAcceptsFunction(int v) { acceptsFunction = v; }
    // Raised by every Set; nodes clear it after setting values for old files.
    int GetChanged() const { return changed; }
    void SetChanged(int v) { changed = v; }

protected:
    // Name, widget and flags.
    void CopyAttributesTo(Param& target) const;

    Function* function = nullptr;
    int changed = 0;

private:
    // The planet body reader checks every chain of a body at once.
    friend class BodyReader;
    // Links without the checks of LinkRefusal.
    void Attach(Function* f);

    ParamObj* owner;
    std::vector<Function*> minders;
    std::string name;
    int widget = WIDGET_ASK_PARAM;
    int visible = 1;
    int basic = 1;
    int scatterfall = 0;
    int updateOnChange = 1;
    int acceptsFunction = 1;
};

// Each getter is picked by its own type, which names T.
template <class T>
T Param::Get(FunContext* ctx) const
{
    constexpr auto getters = std::make_tuple(&Param::GetInt, &Param::GetDouble, &Param::GetVec2d, &Param::GetVec3d,
                                             &Param::GetVec4d, &Param::GetQuaternion, &Param::GetColor,
                                             &Param::GetColorA, &Param::GetString);
    return (this->*std::get<T (Param::*)(FunContext*) const>(getters))(ctx);
}

template <class T>
void Param::SIMDGet(T* out, FunContext* block, int nx, int ny) const
{
    constexpr auto getters = std::make_tuple(&Param::SIMDGetInt, &Param::SIMDGetDouble, &Param::SIMDGetVec2d,
                                             &Param::SIMDGetVec3d, &Param::SIMDGetVec4d, &Param::SIMDGetQuaternion,
                                             &Param::SIMDGetColor, &Param::SIMDGetColorA, &Param::SIMDGetString);
    (this->*std::get<void (Param::*)(T*, FunContext*, int, int) const>(getters))(out, block, nx, ny);
}

// A parameter holding a value of one of the nine types: int, double, Vec2d,
// Vec3d, Vec4d, Quaternion, Color, ColorA, std::string. After construction:
// widget 11, basic 1, Scatterfall 0, visible 1, changed 0; the default is the
// first value; the range is ExtremeHelper::GetExtremes unless given.
template <class T>
class SParam : public Param
{
public:
    SParam(ParamObj* owner, const T& value);
    SParam(ParamObj* owner, const T& value, const T& minimum, const T& maximum);
    ~SParam() override;

    PTYPE Type() const override;
    int ProWidget() const override;
    Param* Copy(ParamObj* newOwner) const override;

    int GetInt(FunContext* ctx) const override;
    double GetDouble(FunContext* ctx) const override;
    Vec2d GetVec2d(FunContext* ctx) const override;
    Vec3d GetVec3d(FunContext* ctx) const override;
    Vec4d GetVec4d(FunContext* ctx) const override;
    Quaternion GetQuaternion(FunContext* ctx) const override;
    Color GetColor(FunContext* ctx) const override;
    ColorA GetColorA(FunContext* ctx) const override;
    std::string GetString(FunContext* ctx) const override;

    void SIMDGetInt(int* out, FunContext* block, int nx, int ny) const override;
    void SIMDGetDouble(double* out, FunContext* block, int nx, int ny) const override;
    void SIMDGetVec2d(Vec2d* out, FunContext* block, int nx, int ny) const override;
    void SIMDGetVec3d(Vec3d* out, FunContext* block, int nx, int ny) const override;
    void SIMDGetVec4d(Vec4d* out, FunContext* block, int nx, int ny) const override;
    void SIMDGetQuaternion(Quaternion* out, FunContext* block, int nx, int ny) const override;
    void SIMDGetColor(Color* out, FunContext* block, int nx, int ny) const override;
    void SIMDGetColorA(ColorA* out, FunContext* block, int nx, int ny) const override;
    void SIMDGetString(std::string* out, FunContext* block, int nx, int ny) const override;

    void Set(int v, FunContext* ctx) override;
    void Set(double v, FunContext* ctx) override;
    void Set(const Vec2d& v, FunContext* ctx) override;
    void Set(const Vec3d& v, FunContext* ctx) override;
    void Set(const Vec4d& v, FunContext* ctx) override;
    void Set(const Quaternion& v, FunContext* ctx) override;
    void Set(const Color& v, FunContext* ctx) override;
    void Set(const ColorA& v, FunContext* ctx) override;
    void Set(const std::string& v, FunContext* ctx) override;

    void GetRange(int& mn, int& mx) const override;
    void GetRange(double& mn, double& mx) const override;
    void GetRange(Vec2d& mn, Vec2d& mx) const override;
    void GetRange(Vec3d& mn, Vec3d& mx) const override;
    void GetRange(Vec4d& mn, Vec4d& mx) const override;
    void GetRange(Quaternion& mn, Quaternion& mx) const override;
    void GetRange(Color& mn, Color& mx) const override;
    void GetRange(ColorA& mn, ColorA& mx) const override;
    void GetRange(std::string& mn, std::string& mx) const override;
    void SetRange(double mn, double mx) override;

    int LoadValue(VornInputStream& in) override;
    void SaveValue(VornOutputStream& out) const override;

    // The stored value, whatever drives the parameter.
    const T& Value() const { return value; }
    const T& Default() const { return defaultValue; }
    void SetDefault(const T& v) { defaultValue = v; }
    void ResetToDefault() { value = defaultValue; }

    // The range; written directly where a type's own bounds are wanted
    // (an int range of 1 to 4, say).
    T minimum;
    T maximum;

private:
    template <class U> U Read(FunContext* ctx) const;
    template <class U> void ReadBlock(U* out, FunContext* block, int nx, int ny) const;
    template <class U> void Store(const U& v);
    template <class U> void RangeAs(U& mn, U& mx) const;

    T value;
    T defaultValue;
};

extern template class SParam<int>;
extern template class SParam<double>;
extern template class SParam<Vec2d>;
extern template class SParam<Vec3d>;
extern template class SParam<Vec4d>;
extern template class SParam<Quaternion>;
extern template class SParam<Color>;
extern template class SParam<ColorA>;
extern template class SParam<std::string>;

// A new parameter of the type holding the core's default (zeros; Quaternion
// (0, 0, 0, 1); ColorA alpha 1; empty text), owned by owner and named so.
// The int is kept for callers, which pass 1. Null for an unknown type.
Param* NewDefaultParameter(ParamObj* owner, PTYPE type, int flags, std::string name);

// Reads a stored type code (u32).
VornInputStream& operator>>(VornInputStream& in, PTYPE& type);

// The core's converter instance (Converter's members are static).
extern Converter globalConverter;
