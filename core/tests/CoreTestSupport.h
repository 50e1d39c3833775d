#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugin.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/ParamObjUICallback.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

// A core without plug-ins for one test.
class CoreTest : public ::testing::Test
{
protected:
    void SetUp() override { core = VornInitialize(std::string()); }
    void TearDown() override
    {
        EXPECT_TRUE(core->GetMemStack().Balanced()) << "a Push was not popped";
        VornUninitialize(core);
    }

    FunContext* Ctx() { return core->BaseFunContext(); }
    // After every block evaluation: every Push was popped.
    void ExpectStackBalanced() { EXPECT_TRUE(core->GetMemStack().Balanced()); }
    // A current camera and a smooth planet of that radius, where the render
    // and far-object tests start.
    PlanetBody* MakeCameraAndSmoothPlanet(double radius, Camera*& camera)
    {
        camera = dynamic_cast<Camera*>(core->Create(Camera::ID));
        core->SetCurrentCamera(camera);
        auto* planet = dynamic_cast<PlanetBody*>(core->Create(PlanetBody::ID));
        planet->GetParam(PlanetBody::RadiusIndex)->Set(radius, Ctx());
        planet->Update(-1, Ctx());
        return planet;
    }

    Core* core = nullptr;
};

// A core with the program's plug-ins and its default world.
class PluggedWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core = VornInitialize();
        ASSERT_EQ(core->Initialize(nullptr), 1);
    }
    void TearDown() override { VornUninitialize(core); }

    Core* core = nullptr;
};

// A node with one parameter of each of the nine types.
class AllTypesNode : public Function
{
public:
    static constexpr unsigned ID = 0x7E57F001;

    AllTypesNode()
    {
        SetNumParams(9);
        SetParam(0, new SParam<int>(this, -7));
        SetParam(1, new SParam<double>(this, 0.1));
        SetParam(2, new SParam<Vec2d>(this, Vec2d(1.5, -2.5)));
        SetParam(3, new SParam<Vec3d>(this, Vec3d(1.0, 2.0, 3.0)));
        SetParam(4, new SParam<Vec4d>(this, Vec4d(4.0, 5.0, 6.0, 7.0)));
        SetParam(5, new SParam<Quaternion>(this, Quaternion(0.0, 0.0, 0.0, 1.0)));
        SetParam(6, new SParam<Color>(this, Color(0.25, 0.5, 0.75)));
        SetParam(7, new SParam<ColorA>(this, ColorA(0.1, 0.2, 0.3, 0.4)));
        SetParam(8, new SParam<std::string>(this, std::string("abc")));
        SetName(TypeName());
    }

    unsigned ObjectID() const override { return ID; }
    std::string TypeName() const override { return "All Types"; }

    void CreateDefaultParameter(int index, PTYPE type) override
    {
        created.emplace_back(index, type);
        SetParam(index, NewDefaultParameter(this, type, 1, "created"));
    }

    void Update(int index, FunContext* ctx) override
    {
        updates.push_back(index);
        Function::Update(index, ctx);
    }

    std::vector<std::pair<int, PTYPE>> created;
    std::vector<int> updates;
};

// A node whose output is "Value" (double) and which counts its evaluations.
class ValueNode : public Function
{
public:
    static constexpr unsigned ID = 0x7E57F002;

    explicit ValueNode(double v = 0.0)
    {
        SetNumParams(1);
        SetParam(0, new SParam<double>(this, v));
    }

    unsigned ObjectID() const override { return ID; }
    std::string TypeName() const override { return "Value"; }
    void Eval(double& result, FunContext* ctx) override { result = GetParam(0)->GetDouble(ctx); }
};

// Slot 0 "Basis Function" owns its object; slot 1 "Object" only refers.
class SlotNode : public Function
{
public:
    static constexpr unsigned ID = 0x7E57F004;

    SlotNode()
    {
        SetNumSubPlugs(2);
        SetSubPlugName(0, "Basis Function");
        SetSubPlugName(1, "Object");
    }

    unsigned ObjectID() const override { return ID; }
    int SubPlugCreate(int slot) const override { return slot == 0 ? 1 : 0; }
    void SubPlugType(int, std::vector<OTYPEFamilyPair>& accepted) const override
    {
        accepted.emplace_back(OT_BASIS, 0u);
    }
};

// Counts destructions, to watch sub-plug ownership.
class CountedObject : public Plugged
{
public:
    explicit CountedObject(int& counter) : deaths(counter) {}
    ~CountedObject() override { ++deaths; }
    unsigned ObjectID() const override { return 0x7E57F005; }

private:
    int& deaths;
};

// Factory for test-local classes.
template <class T>
class LocalPlug : public Plugin
{
public:
    unsigned ObjectID() override { return T::ID; }
    OTYPE ObjectType() override { return OT_FUNCTION; }
    unsigned ObjectTypeFamily() override { return 0; }
    Plugged* Create() override { return new T(); }
    std::string Name() override { return "local"; }
};

// A viewer that logs what it is told and can run an action inside a call.
class LoggingViewer : public ParamObjUICallback
{
public:
    explicit LoggingViewer(std::vector<std::string>& sharedLog, std::string tag = "v",
                           UI_VIEWER_TYPE kind = UIV_DEFAULT)
        : log(sharedLog), name(std::move(tag)), kind(kind)
    {
    }

    void HaveChanged(int index) override
    {
        log.push_back(name + ":changed " + std::to_string(index));
        if (onChanged)
            onChanged();
    }
    void Destroying() override
    {
        log.push_back(name + ":destroying");
        if (onDestroying)
            onDestroying();
    }
    void PrepareForParameterSetChange(ParamObj*) override { log.push_back(name + ":prepare"); }
    void ParameterSetChanged(ParamObj*) override { log.push_back(name + ":set changed"); }
    UI_VIEWER_TYPE Type() override { return kind; }

    std::function<void()> onChanged;
    std::function<void()> onDestroying;

private:
    std::vector<std::string>& log;
    std::string name;
    UI_VIEWER_TYPE kind;
};

// Bytes written by a saver.
template <class Saver>
std::string BytesOf(Saver save)
{
    std::ostringstream buffer(std::ios::binary);
    VornOutputStream out(buffer);
    save(out);
    return buffer.str();
}

// Little helpers to build byte fixtures.
// A placement that scales evenly and puts the origin at a point.
inline Matrix ScaledPlacement(const Vec3d& at, double scale)
{
    Matrix m;
    m.SetIdentity();
    for (int k = 0; k < 3; ++k)
    {
        m.m[k][k] = scale;
        m.m[3][k] = at[k];
    }
    return m;
}

inline void PutU32(std::string& s, unsigned v)
{
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes)
    {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}
