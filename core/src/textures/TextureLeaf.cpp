/*
 * Evaluates a texture leaf by passing each sample to one of two functions: the output control
 * while the leaf is procedural, or the general function once it is converted. The output control
 * is linked back to the leaf, whose raw methods give the fractal's value at a position moved by
 * the distortion. Fractal and distortion both take their position from the leaf's coordinates
 * function. These links are plain references between the parts, so Relink has to run after a part
 * is replaced or the leaf is cloned.
 */
#include "VornCore/TextureLeaf.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "TextureParams.h"
#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/FunContext.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Noise.h"
#include "VornCore/Param.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
constexpr unsigned LeafFlagColour = 0x1;
constexpr unsigned FlagConverted = 0x2;

// Distortion moves points along one fixed slanted direction.
const Vec3d DistortionDirection(0.6337, 0.5631, 0.5305);

// Gives the caller a new function to own, or null when there is no core or the id makes something
// else. The unsuitable object is deleted, so callers need only test for null and can leave the
// leaf as it was.
Function* MakeFunction(unsigned id)
{
    if (!globalCore)
        return nullptr;
    // A texture leaf is never a part of another leaf.
    Plugged* made = globalCore->Registry().Create(id);
    auto* f = dynamic_cast<Function*>(made);
    if (!f || dynamic_cast<MUITextureFunction*>(made))
    {
        delete made;
        return nullptr;
    }
    return f;
}

// A 2-D first input is a point on the plane only where it is offered to the
// Scatterfall areas (the image nodes' "Bitmap Point"); other 2-D inputs, such
// as an arithmetic node's operand, keep their own value.
bool TakesPosition(const Param* p)
{
    // Testing for null here lets Relink pass in GetParam(0) of a function that has no parameters.
    if (!p || !p->AcceptsFunction())
        return false;
    return p->Type() == PT_VEC3D || p->Type() == PT_VEC4D || (p->Type() == PT_VEC2D && p->IsScatterfall());
}
} // namespace

// ---- MUITextureFunction

MUITextureFunction::MUITextureFunction() = default;
MUITextureFunction::~MUITextureFunction() = default;

bool MUITextureFunction::IsProcedural() const { return false; }
bool MUITextureFunction::IsStackLeaf() const { return false; }
Function* MUITextureFunction::GetOutputFunction() const { return nullptr; }
Function* MUITextureFunction::GetFractal() const { return nullptr; }
void MUITextureFunction::SetIsColor(bool c) { colour = c; }

// The four evaluators share one rule: the output function answers, and without one the result is
// black or zero. The block forms fill all nx * ny entries, so no caller reads unset values.
void MUITextureFunction::Eval(Color& result, FunContext* ctx)
{
    if (Function* f = GetOutputFunction())
        f->Eval(result, ctx);
    else
        result = Color(0.0, 0.0, 0.0);
}

void MUITextureFunction::Eval(double& result, FunContext* ctx)
{
    if (Function* f = GetOutputFunction())
        f->Eval(result, ctx);
    else
        result = 0.0;
}

void MUITextureFunction::SIMDEval(Color* results, FunContext* block, int nx, int ny)
{
    if (Function* f = GetOutputFunction())
        f->SIMDEval(results, block, nx, ny);
    else
        std::fill(results, results + nx * ny, Color(0.0, 0.0, 0.0));
}

void MUITextureFunction::SIMDEval(double* results, FunContext* block, int nx, int ny)
{
    if (Function* f = GetOutputFunction())
        f->SIMDEval(results, block, nx, ny);
    else
        std::fill(results, results + nx * ny, 0.0);
}

int MUITextureFunction::Save(VornOutputStream& out)
{
    if (!Function::Save(out))
        return 0;
    // Colour is bit 0 and converted is bit 1, so a converted colour leaf writes 3. The word
    // follows the base record, and Load must read in the same order.
    out.Write32((colour ? LeafFlagColour : 0u) | (converted ? FlagConverted : 0u));
    return out.good() ? 1 : 0;
}

int MUITextureFunction::Load(VornInputStream& in)
{
    if (!Function::Load(in))
        return 0;
    const unsigned flags = in.Read32();
    // The stream is tested before the flags are used, since a failed read gives no usable value.
    if (!in.good())
    {
        loadError = "the texture leaf's flags are missing";
        return 0;
    }
    // Any bit other than the two known ones stops the load: 3 passes, 4 or 5 does not. The members
    // are set only after both checks, so a refused record leaves them unchanged.
    if ((flags & ~(LeafFlagColour | FlagConverted)) != 0)
    {
        loadError = "the texture leaf's flags are unknown";
        return 0;
    }
    colour = (flags & LeafFlagColour) != 0;
    converted = (flags & FlagConverted) != 0;
    return 1;
}

// While a library save is open the leaf joins that save's list instead of the world. Without a
// core or a leaf nothing happens.
void MUITextureFunction::PlaceNewLeaf(MUITextureFunction* leaf)
{
    if (!globalCore || !leaf)
        return;
    if (globalCore->LibrarySaveOpen())
        globalCore->LibrarySaveLeaves().push_back(leaf);
    else
        globalCore->Add(leaf);
}

// ---- MUITextureLeaf

MUITextureLeaf::MUITextureLeaf()
{
    SetName(TypeName());
    SetNumParams(1);
    TextureParams::Add<double>(*this, 0, "Distortion Amount", 1000.0);
    SetNumSubPlugs(5);
    SetSubPlugName(SlotFractal, "Fractal");
    SetSubPlugName(SlotDistortion, "Distortion");
    SetSubPlugName(SlotCoordinates, "Coordinates");
    SetSubPlugName(SlotOutput, "Output Control");
    SetSubPlugName(SlotGeneral, "General Function");
    // A new leaf has coordinates and an output control but no fractal, so its raw value is 0 until
    // SetFractal is called.
    SetSubPlug(SlotCoordinates, new PlanetCoordinates());
    SetSubPlug(SlotOutput, new OutputControl());
    // Needs both parts in their slots, as it ties the output control back to this leaf.
    Relink();
}

MUITextureLeaf::~MUITextureLeaf() = default;

unsigned MUITextureLeaf::ObjectID() const { return ID; }
std::string MUITextureLeaf::TypeName() const { return "Texture Leaf"; }
std::string MUITextureLeaf::Category() const { return "Textures"; }

bool MUITextureLeaf::IsProcedural() const { return !converted; }

bool MUITextureLeaf::IsStackLeaf() const { return !converted; }

// SetSubPlug admits only functions into the slots, so they need no checked
// cast (evaluation asks for every sample).
Function* MUITextureLeaf::GetOutputFunction() const
{
    // The converted flag alone picks the slot, so it must agree with what the general slot holds.
    return static_cast<Function*>(GetSubPlug(converted ? SlotGeneral : SlotOutput));
}

Function* MUITextureLeaf::GetFractal() const { return static_cast<Function*>(GetSubPlug(SlotFractal)); }
Function* MUITextureLeaf::GetDistortion() const { return static_cast<Function*>(GetSubPlug(SlotDistortion)); }
Function* MUITextureLeaf::GetCoordinates() const { return static_cast<Function*>(GetSubPlug(SlotCoordinates)); }
Function* MUITextureLeaf::GetGeneralFunction() const { return static_cast<Function*>(GetSubPlug(SlotGeneral)); }
ParamObj* MUITextureLeaf::GetOutputControl() { return dynamic_cast<ParamObj*>(GetSubPlug(SlotOutput)); }

int MUITextureLeaf::SubPlugCreate(int slot) const { return slot >= SlotFractal && slot <= SlotOutput ? 1 : 0; }

void MUITextureLeaf::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    if (slot >= SlotFractal && slot <= SlotGeneral)
        accepted.push_back({OT_FUNCTION, 0});
}

// Keeps the promise the unchecked casts in the getters rely on: only non-texture functions get in,
// and the output slot takes only an OutputControl. Null passes through and empties the slot.
int MUITextureLeaf::SetSubPlug(int slot, Plugged* obj)
{
    if (obj)
    {
        const bool part = dynamic_cast<Function*>(obj) && !dynamic_cast<MUITextureFunction*>(obj);
        if (!part || (slot == SlotOutput && !dynamic_cast<OutputControl*>(obj)))
            return 0;
    }
    return MUITextureFunction::SetSubPlug(slot, obj);
}

// Points parameter 0 of the fractal and the distortion at the current coordinates, if that
// parameter takes a position, and slot 0 of the output control at this leaf. Links that are
// already right are not set again, so repeated calls are cheap.
void MUITextureLeaf::Relink()
{
    Function* coordinates = GetCoordinates();
    for (Function* f : {GetFractal(), GetDistortion()})
        if (f && TakesPosition(f->GetParam(0)) && f->GetParam(0)->GetFunction() != coordinates)
            f->GetParam(0)->SetFunction(coordinates);
    if (auto* control = GetOutputControl(); control && control->NumSubPlugs() > 0 && control->GetSubPlug(0) != this)
        control->SetSubPlug(0, this);
}

// An id that makes no function leaves the present fractal in place.
void MUITextureLeaf::SetFractal(unsigned id)
{
    Function* made = MakeFunction(id);
    if (!made)
        return;
    // The new fractal keeps the basis the old one had.
    Function* old = GetFractal();
    // The basis moves only if it is a Noise the old fractal owns and the new one creates its own
    // in slot 0. This has to happen before SetSubPlug below takes the old fractal out of the leaf.
    if (old && old->NumSubPlugs() > 0 && old->SubPlugOwned(0) && dynamic_cast<Noise*>(old->GetSubPlug(0)) &&
        made->NumSubPlugs() > 0 && made->SubPlugCreate(0) == 1)
        made->SetSubPlug(0, old->DetachSubPlug(0));
    SetSubPlug(SlotFractal, made);
    // The new fractal does not know the leaf's coordinates until this call.
    Relink();
    Update(-1, ReadContext());
}

void MUITextureLeaf::ClearFractal()
{
    SetSubPlug(SlotFractal, nullptr);
    Update(-1, ReadContext());
}

void MUITextureLeaf::SetDistortion(unsigned id)
{
    Function* made = MakeFunction(id);
    if (!made)
        return;
    SetSubPlug(SlotDistortion, made);
    Relink();
    Update(-1, ReadContext());
}

void MUITextureLeaf::ClearDistortion()
{
    SetSubPlug(SlotDistortion, nullptr);
    Update(-1, ReadContext());
}

void MUITextureLeaf::SetCoordinates(unsigned id)
{
    // The blend ids for altitude and slope stand for functions that weigh two inputs, so they are
    // swapped for the matching coordinates kinds.
    if (id == LeafFunctionIds::AltitudeBlend)
        id = LeafFunctionIds::AltitudeCoordinates;
    else if (id == LeafFunctionIds::SlopeBlend)
        id = LeafFunctionIds::SlopeCoordinates;
    Function* made = MakeFunction(id);
    if (!made)
        return;
    SetSubPlug(SlotCoordinates, made);
    // Without this the fractal and the distortion would not follow the new coordinates.
    Relink();
    Update(-1, ReadContext());
}

void MUITextureLeaf::SetGeneralFunction(Function* f)
{
    // The leaf counts as converted only if the slot accepted a real function. Passing null empties
    // the slot and makes the leaf procedural again.
    converted = SetSubPlug(SlotGeneral, f) && f != nullptr;
    Update(-1, ReadContext());
}

void MUITextureLeaf::ClearGeneralFunc() { SetSubPlug(SlotGeneral, nullptr); }

// Works on a copy, so the caller's context keeps its position. The distortion itself is evaluated
// at the unmoved point. A distortion of 0.5 with an amount of 1000 gives a shift of 500, which
// moves the point by about (317, 282, 265).
FunContext MUITextureLeaf::Distorted(FunContext* ctx) const
{
    FunContext local = *ctx;
    if (Function* distortion = GetDistortion())
    {
        double d = 0.0;
        distortion->Eval(d, ctx);
        const double amount = GetParam(0) ? GetParam(0)->GetDouble(ctx) : 0.0;
        const double shift = d * amount;
        // An infinite or NaN shift is dropped and the sample stays at its original position.
        if (std::isfinite(shift))
            local.position = ctx->position + DistortionDirection * shift;
    }
    return local;
}

// Block form of Distorted. The result points either at the caller's block or into scratch, so
// scratch must outlive its use, and nx * ny must be positive.
FunContext* MUITextureLeaf::DistortedBlock(FunContext* block, int nx, int ny,
                                           std::vector<FunContext>& scratch) const
{
    Function* distortion = GetDistortion();
    // Without a distortion the block is read as it is: copying it for every
    // leaf cost more than the leaf's own noise.
    if (!distortion)
        return block;
    const int n = nx * ny;
    scratch.assign(block, block + n);
    std::vector<double> shift(static_cast<std::size_t>(n), 0.0);
    // Starts at zero, so a missing amount parameter means no shift, as in the single-sample form.
    std::vector<double> amount(static_cast<std::size_t>(n), 0.0);
    distortion->SIMDEval(shift.data(), block, nx, ny);
    if (GetParam(0))
        GetParam(0)->SIMDGetDouble(amount.data(), block, nx, ny);
    for (int k = 0; k < n; ++k)
    {
        const double s = shift[static_cast<std::size_t>(k)] * amount[static_cast<std::size_t>(k)];
        if (std::isfinite(s))
            scratch[static_cast<std::size_t>(k)].position = block[k].position + DistortionDirection * s;
    }
    return scratch.data();
}

// The fractal's value before the output control, with NaN and infinities turned into 0. Without a
// fractal or context it is 0 as well.
double MUITextureLeaf::RawValue(FunContext* ctx) const
{
    auto* fractal = GetFractal();
    if (!fractal || !ctx)
        return 0.0;
    FunContext local = Distorted(ctx);
    double v = 0.0;
    fractal->Eval(v, &local);
    return TextureParams::Finite(v);
}

void MUITextureLeaf::RawBlock(double* out, FunContext* block, int nx, int ny) const
{
    const int n = nx * ny;
    auto* fractal = GetFractal();
    if (!fractal || !block || n <= 0)
    {
        // A negative count is raised to 0 here, because std::fill needs an end that is not before
        // its start.
        std::fill(out, out + std::max(n, 0), 0.0);
        return;
    }
    // Declared outside the call because the fractal reads the moved samples from it.
    std::vector<FunContext> scratch;
    fractal->SIMDEval(out, DistortedBlock(block, nx, ny, scratch), nx, ny);
    for (int k = 0; k < n; ++k)
        out[k] = TextureParams::Finite(out[k]);
}

// Tells whether the fractal marks itself as a colour source; a leaf without a fractal has no
// colours of its own.
bool MUITextureLeaf::HasOwnColours() const
{
    const Function* fractal = GetFractal();
    return fractal && (fractal->UsageFlags() & UsageBits::ColourSource) != 0;
}

Color MUITextureLeaf::RawColour(FunContext* ctx) const
{
    auto* fractal = GetFractal();
    if (!fractal || !ctx)
        return Color(0.0, 0.0, 0.0);
    FunContext local = Distorted(ctx);
    Color c(0.0, 0.0, 0.0);
    fractal->Eval(c, &local);
    return c;
}

void MUITextureLeaf::RawColourBlock(Color* out, FunContext* block, int nx, int ny) const
{
    const int n = nx * ny;
    auto* fractal = GetFractal();
    if (!fractal || !block || n <= 0)
    {
        std::fill(out, out + std::max(n, 0), Color(0.0, 0.0, 0.0));
        return;
    }
    std::vector<FunContext> scratch;
    fractal->SIMDEval(out, DistortedBlock(block, nx, ny, scratch), nx, ny);
}

// Adds the leaf's own state to what Function::Clone makes. The converted flag matters most, since
// it decides which slot the copy evaluates.
Plugged* MUITextureLeaf::Clone(int a, int b)
{
    Plugged* made = Function::Clone(a, b);
    auto* copy = dynamic_cast<MUITextureLeaf*>(made);
    if (!copy)
        return made;
    copy->colour = colour;
    copy->converted = converted;
    // Ties the copy's fractal, distortion and output control to the copy's own coordinates and to
    // the copy itself, not to this leaf.
    copy->Relink();
    // Function::Clone filed the copy as an object; leaves have a list of their own.
    if (globalCore && globalCore->LibrarySaveOpen())
    {
        auto& objects = globalCore->LibrarySaveObjects();
        const auto it = std::find(objects.begin(), objects.end(), made);
        // The move happens only if the copy is found among the objects, so it is not listed twice.
        if (it != objects.end())
        {
            objects.erase(it);
            globalCore->LibrarySaveLeaves().push_back(copy);
        }
    }
    return copy;
}

// Casts const away only to reach the two-argument Clone, which is not const.
MUITextureLeaf* MUITextureLeaf::Clone() const
{
    return dynamic_cast<MUITextureLeaf*>(const_cast<MUITextureLeaf*>(this)->Clone(1, 1));
}
