/*
 * Supplies the default behaviour of functions and the bookkeeping of their links. Block evaluation
 * falls back to one Eval per element, and each typed Eval falls back to the double one, converted.
 * The users and mindedBy lists point back at the parameters that refer to this function; the
 * destructor walks them to cut those references, and DeleteIfUnconnected reads them to tell
 * whether the function is still needed.
 */
#include "VornCore/Function.h"

#include <algorithm>
#include <iterator>

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Param.h"
#include "VornUtil/Converter.h"

namespace
{
// Per element: Eval, or zeros where the evaluation flag is clear.
template <class T>
void EvalBlock(Function& f, T* results, FunContext* block, int nx, int ny)
{
    // Widened before multiplying: where long has 64 bits, 50000 by 50000 gives 2500000000, which
    // would overflow an int.
    const long n = static_cast<long>(nx) * ny;
    for (long i = 0; i < n; ++i)
    {
        // Skipped elements are still written, so callers never read leftovers from an earlier
        // block.
        if (block[i].evaluate)
            f.Eval(results[i], &block[i]);
        else
            results[i] = T{};
    }
}

template <class T>
void FromDouble(Function& f, T& result, FunContext* ctx)
{
    double v = 0.0;
    f.Eval(v, ctx);
    // Cleared first, so any part the conversion leaves alone holds a default and not the caller's
    // old value.
    result = T{};
    Converter::convert(v, result);
}
} // namespace

Function::Function() = default;

// Makes every parameter let go, so none keeps a pointer to a destroyed function. Both loops run
// over copies, because a parameter that lets go takes itself out of the member list through
// RemoveUser or RemoveMinded.
Function::~Function()
{
    // Last first: each parameter then leaves from the end of the list.
    const std::vector<Param*> driven = users;
    for (auto p = driven.rbegin(); p != driven.rend(); ++p)
        (*p)->SetFunction(nullptr);
    const std::vector<Param*> minding = mindedBy;
    for (Param* p : minding)
        p->RemoveFromMinders(this);
}

// After true the function has been deleted, so the caller must not touch it again. False means it
// is still linked, there is no core, or the core declined.
bool Function::DeleteIfUnconnected()
{
    if (!users.empty() || !mindedBy.empty() || globalCore == nullptr)
        return false;
    return globalCore->Delete(this) != 0;
}

int Function::Load(VornInputStream& in) { return ParamObj::Load(in); }

int Function::Save(VornOutputStream& out) { return ParamObj::Save(out); }

// Copies through the saved records, then sets the remaining fields by hand. Minder lists are not
// carried over; FunctionDeletionStep adds them itself when its copy has to stand for the original.
Plugged* Function::Clone(int a, int b)
{
    ParamObj* made = CloneThroughRecords(a, b);
    auto* copy = dynamic_cast<Function*>(made);
    if (!copy)
    {
        delete made;
        return nullptr;
    }
    copy->active = active;
    copy->nodeFlag = nodeFlag;
    copy->usageFlags = usageFlags;
    copy->editorX = editorX;
    copy->editorY = editorY;
    copy->collapsed = collapsed;
    // Comes after the fields are set, and placing comes last, so the copy is complete by the time
    // it is placed.
    copy->Update(-1, ReadContext());
    PlaceClone(copy);
    return copy;
}

void Function::Update(int index, FunContext* ctx) { ParamObj::Update(index, ctx); }

void Function::SetActive(int a) { active = a; }

std::string Function::Category() const { return std::string(); }

void Function::Eval(std::string& result, FunContext* ctx) { FromDouble(*this, result, ctx); }
void Function::Eval(ColorA& result, FunContext* ctx) { FromDouble(*this, result, ctx); }
void Function::Eval(Color& result, FunContext* ctx) { FromDouble(*this, result, ctx); }
void Function::Eval(Quaternion& result, FunContext* ctx) { FromDouble(*this, result, ctx); }
void Function::Eval(Vec4d& result, FunContext* ctx) { FromDouble(*this, result, ctx); }
void Function::Eval(Vec3d& result, FunContext* ctx) { FromDouble(*this, result, ctx); }
void Function::Eval(Vec2d& result, FunContext* ctx) { FromDouble(*this, result, ctx); }
// The end of the fallback: FromDouble calls this one, so sending it through FromDouble as well
// would recurse without end.
void Function::Eval(double& result, FunContext*) { result = 0.0; }
void Function::Eval(int& result, FunContext* ctx) { FromDouble(*this, result, ctx); }

void Function::SetOverriddenParam(Param* p) { overriddenParam = p; }

// Both arrays must hold nx * ny elements.
void Function::SIMDEval(std::string* r, FunContext* b, int nx, int ny) { EvalBlock(*this, r, b, nx, ny); }
void Function::SIMDEval(ColorA* r, FunContext* b, int nx, int ny) { EvalBlock(*this, r, b, nx, ny); }
void Function::SIMDEval(Color* r, FunContext* b, int nx, int ny) { EvalBlock(*this, r, b, nx, ny); }
void Function::SIMDEval(Quaternion* r, FunContext* b, int nx, int ny) { EvalBlock(*this, r, b, nx, ny); }
void Function::SIMDEval(Vec4d* r, FunContext* b, int nx, int ny) { EvalBlock(*this, r, b, nx, ny); }
void Function::SIMDEval(Vec3d* r, FunContext* b, int nx, int ny) { EvalBlock(*this, r, b, nx, ny); }
void Function::SIMDEval(Vec2d* r, FunContext* b, int nx, int ny) { EvalBlock(*this, r, b, nx, ny); }
void Function::SIMDEval(double* r, FunContext* b, int nx, int ny) { EvalBlock(*this, r, b, nx, ny); }
void Function::SIMDEval(int* r, FunContext* b, int nx, int ny) { EvalBlock(*this, r, b, nx, ny); }

int Function::FileBased() const { return 0; }

int Function::Reserved() const { return 0; }

int Function::UsageFlags() const { return usageFlags; }

// A parameter joins only when it takes this function and leaves when it lets
// go, so it is listed at most once; the newest are at the end, where parameters
// usually leave from (worlds are deleted newest first).
void Function::AddUser(Param* p) { users.push_back(p); }

void Function::RemoveUser(Param* p)
{
    const auto it = std::find(users.rbegin(), users.rend(), p);
    // A reverse iterator's base lies one past its element: with users a, b, c and it at b,
    // it.base() is c, and stepping once more gives b, the one to erase.
    if (it != users.rend())
        users.erase(std::next(it).base());
}

// Param keeps its minders free of duplicates, so each parameter is here once.
void Function::AddMinded(Param* p) { mindedBy.push_back(p); }

// Does nothing when the parameter is not listed; the others keep their order.
void Function::RemoveMinded(Param* p)
{
    const auto it = std::find(mindedBy.begin(), mindedBy.end(), p);
    if (it != mindedBy.end())
        mindedBy.erase(it);
}
