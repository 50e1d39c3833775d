#pragma once

#include <string>
#include <vector>

#include "VornCore/ParamObj.h"
#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

class FunContext;
class Param;

// A function node: evaluated per point (Eval) and per block of points
// (SIMDEval) in each of the nine value types. Virtual operations follow the
// ParamObj hooks in the order plug-ins were built against.
class Function : public ParamObj
{
public:
    Function();
    // Unlinks the function from every parameter it drives and takes it out
    // of every minder list.
    ~Function() override;

    // Parameter records (ParamObj's layout).
    int Load(VornInputStream& in) override;
    int Save(VornOutputStream& out) override;
    // A copy made through the registry by ObjectID whose parameters are read
    // back from this node's record (so the node's own Load re-types them),
    // with the Function members, sub-plugs and driving functions carried
    // over; then Update(-1). The caller owns it.
    Plugged* Clone(int a, int b) override;
    void Update(int index, FunContext* ctx) override;

    virtual void SetActive(int a);
    virtual std::string Category() const;

    // One point. The base double overload answers 0; every other base
    // overload converts the double result through Converter.
    virtual void Eval(std::string& result, FunContext* ctx);
    virtual void Eval(ColorA& result, FunContext* ctx);
    virtual void Eval(Color& result, FunContext* ctx);
    virtual void Eval(Quaternion& result, FunContext* ctx);
    virtual void Eval(Vec4d& result, FunContext* ctx);
    virtual void Eval(Vec3d& result, FunContext* ctx);
    virtual void Eval(Vec2d& result, FunContext* ctx);
    virtual void Eval(double& result, FunContext* ctx);
    virtual void Eval(int& result, FunContext* ctx);

    // The parameter this function was plugged into (type-following inputs).
    virtual void SetOverriddenParam(Param* p);

    // A block of nx * ny consecutive contexts. The base runs Eval per element
    // and gives all zeros (an empty text) where the evaluation flag is 0.
    virtual void SIMDEval(std::string* results, FunContext* block, int nx, int ny);
    virtual void SIMDEval(ColorA* results, FunContext* block, int nx, int ny);
    virtual void SIMDEval(Color* results, FunContext* block, int nx, int ny);
    virtual void SIMDEval(Quaternion* results, FunContext* block, int nx, int ny);
    virtual void SIMDEval(Vec4d* results, FunContext* block, int nx, int ny);
    virtual void SIMDEval(Vec3d* results, FunContext* block, int nx, int ny);
    virtual void SIMDEval(Vec2d* results, FunContext* block, int nx, int ny);
    virtual void SIMDEval(double* results, FunContext* block, int nx, int ny);
    virtual void SIMDEval(int* results, FunContext* block, int nx, int ny);

    virtual int FileBased() const;
    virtual int Reserved() const;
    // Bit filters of the kick-stand lists.
    virtual int UsageFlags() const;

    int IsActive() const { return active; }
    void SetUsageFlags(int flags) { usageFlags = flags; }
    // A free int for the node (fractal nodes keep their fixed-octave-count flag here).
    int GetNodeFlag() const { return nodeFlag; }
    void SetNodeFlag(int v) { nodeFlag = v; }
    Param* GetOverriddenParam() const { return overriddenParam; }

    // Graph-editor layout.
    int EditorX() const { return editorX; }
    int EditorY() const { return editorY; }
    void SetEditorPosition(int x, int y)
    {
        editorX = x;
        editorY = y;
    }
    int IsCollapsed() const { return collapsed; }
    void SetCollapsed(int c) { collapsed = c; }

    // The parameters this function drives.
    const std::vector<Param*>& Users() const { return users; }
    // The parameters listing this function among their minders.
    const std::vector<Param*>& MindedBy() const { return mindedBy; }
    // Deletes this function (Core::Delete) when it drives no parameter and is
    // no parameter's minder; answers whether it did. Nothing may touch the
    // function after a true answer.
    bool DeleteIfUnconnected();

protected:
    int active = 1;
    int nodeFlag = 0;
    int usageFlags = 0;

private:
    friend class Param;
    void AddUser(Param* p);
    void RemoveUser(Param* p);
    void AddMinded(Param* p);
    void RemoveMinded(Param* p);

    std::vector<Param*> users;
    std::vector<Param*> mindedBy;
    Param* overriddenParam = nullptr;
    int editorX = 0;
    int editorY = 0;
    int collapsed = 0;
};
