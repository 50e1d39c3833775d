/*
 * Rolls node types from tables of cumulative chances and fills the basis slots of a node with new
 * random bases. ReplaceBasisFunctions handles one slot after another, and when it draws a compound
 * basis it hands it to RandomizeCompoundBasis, which calls back with mode 2. The mode 2 table
 * holds no compound type, so the nesting ends after one level. Draws come from one shared
 * generator, so their order decides what a seed produces.
 */
#include "random/RandomBasis.h"

#include <algorithm>
#include <vector>

#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/Curve.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Noise.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "random/RandomSpread.h"

namespace
{
constexpr unsigned CompoundBasisId = 0x60010;
// The bound of every table's last choice: it takes whatever is left.
constexpr double Rest = 2.0;

struct Choice
{
    // A running total, not the entry's own chance: after a bound of 0.3, a bound of 0.55 gives its
    // type a chance of 0.25. Bounds must rise along the table.
    double below;
    unsigned type;
};

// The first choice whose bound exceeds r; the last one takes the rest.
template <std::size_t N>
unsigned Choose(const Choice (&choices)[N], double r)
{
    for (const Choice& c : choices)
        if (r < c.below)
            return c.type;
    return choices[N - 1].type;
}

bool IsBasisSlot(const ParamObj& f, int slot)
{
    if (f.SubPlugCreate(slot) != 1)
        return false;
    std::vector<OTYPEFamilyPair> accepted;
    f.SubPlugType(slot, accepted);
    return std::any_of(accepted.begin(), accepted.end(),
                       [](const OTYPEFamilyPair& p) { return p.type == OT_BASIS; });
}

void MaybeInvertCurve(Plugged* basis)
{
    // Drawn before the curve is known to exist, so each basis uses up one number here and later
    // draws do not shift when it has no curve.
    const bool invert = vorndrand48() > 0.5;
    auto* noise = dynamic_cast<Noise*>(basis);
    CurveHolder* holder = noise != nullptr ? noise->GetCurve(0) : nullptr;
    Curve* curve = holder != nullptr ? holder->GetCurve(1) : nullptr;
    if (!invert || curve == nullptr)
        return;
    curve->InvertHorizontal();
    curve->SetInputRange(-1.0, 1.0);
    curve->SetOutputRange(-1.0, 1.0);
}
} // namespace

unsigned PickFractalType()
{
    static constexpr Choice choices[] = {
        {0.3, 0x18001F}, {0.55, 0x18001E}, {0.8, 0x180001}, {0.9, 0x180005}, {Rest, 0x180009}};
    return Choose(choices, vorndrand48());
}

unsigned PickBasisType(int mode)
{
    // The compound type 0x60010 appears here with a chance of 0.1 and among the drivers with 0.2.
    // For example, r = 0.85 fails the bound 0.8, passes 0.9 and so picks it.
    static constexpr Choice leafFractals[] = {{0.2, 0x60002}, {0.4, 0x6000C}, {0.6, 0x6000D}, {0.8, 0x60003},
                                              {0.9, 0x60010}, {0.95, 0x60009}, {Rest, 0x6000A}};
    static constexpr Choice distortions[] = {{0.5, 0x60002}, {Rest, 0x60003}};
    static constexpr Choice insideCompound[] = {{0.4, 0x60002}, {0.8, 0x60003}, {0.9, 0x60009}, {Rest, 0x6000A}};
    static constexpr Choice drivers[] = {
        {0.25, 0x60002}, {0.5, 0x6000C}, {0.7, 0x60010}, {0.85, 0x60009}, {Rest, 0x6000A}};
    static constexpr Choice simple[] = {{0.25, 0x60002}, {0.5, 0x6000C}, {0.75, 0x6000D}, {Rest, 0x60003}};

    const double r = vorndrand48();
    switch (mode)
    {
    case 0:
        return Choose(leafFractals, r);
    case 1:
    case 4:
        return Choose(distortions, r);
    case 2:
        return Choose(insideCompound, r);
    case 3:
        return Choose(drivers, r);
    default:
        return Choose(simple, r);
    }
}

void ReplaceBasisFunctions(ParamObj* f, int mode)
{
    if (f == nullptr || globalCore == nullptr)
        return;
    for (int slot = 0; slot < f->NumSubPlugs(); ++slot)
    {
        if (!IsBasisSlot(*f, slot))
            continue;
        // When Delete answers 0 the slot is cleared by hand before a new basis is offered to it.
        if (Plugged* old = f->GetSubPlug(slot))
            if (globalCore->Delete(old) == 0)
                f->SetSubPlug(slot, nullptr);
        // The slot owns what it holds, so the new basis stays out of the
        // world: a world object in a creating slot would have two owners.
        Plugged* basis = globalCore->Registry().Create(PickBasisType(mode));
        MaybeInvertCurve(basis);
        // The compound is filled before it enters the slot. The mode test is a second stop to the
        // recursion, beside the table for mode 2.
        if (mode != 2 && basis != nullptr && basis->ObjectID() == CompoundBasisId)
            RandomizeCompoundBasis(dynamic_cast<Noise*>(basis));
        // An answer of 0 means the slot did not take the basis, so it still belongs to this
        // function and would leak without the delete.
        if (basis != nullptr && f->SetSubPlug(slot, basis) == 0)
            delete basis;
    }
}

void RandomizeCompoundBasis(Noise* compound)
{
    if (compound == nullptr || globalCore == nullptr)
        return;
    ReplaceBasisFunctions(compound, 2);
    FunContext* const ctx = globalCore->BaseFunContext();
    // Both weights are drawn outside the parameter tests, so a missing parameter does not change
    // the sequence. Each lies between 0.5 and 1.5.
    const double mix = RandomSpread(3, 1.0, 0.5);
    if (Param* p = compound->GetParam(0))
        p->Set(mix, ctx);
    const double secondScale = RandomSpread(4, 1.0, 0.5);
    if (Param* p = compound->GetParam(1))
        p->Set(secondScale, ctx);
    compound->Update(-1, ctx);
}
