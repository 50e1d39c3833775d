#pragma once

#include <type_traits>

#include "HeterofractalRule.h"
#include "MonofractalRule.h"
#include "MountainRule.h"
#include "MultifractalRule.h"
#include "SimplerMultifractalRule.h"

// Feature sizes below this count as this; lengths below it as none.
inline constexpr double Tiny = 1e-10;

template <class... Rules>
struct RuleList
{
    static constexpr int Count = static_cast<int>(sizeof...(Rules));

    // The place of Rule in the list.
    template <class Rule>
    static constexpr int IndexOf()
    {
        constexpr bool match[] = {std::is_same_v<Rule, Rules>...};
        for (int i = 0; i < Count; ++i)
            if (match[i])
                return i;
        return -1;
    }
};

// Every octave rule a node runs in blocks: each has lane loops on every
// instruction set.
using EveryFractalRule = RuleList<MonofractalRule<>, HeterofractalRule<>, MultifractalRule<>, MountainRule<1>,
                                  MountainRule<2>, MountainRule<3>, MountainRule<4>, SimplerMultifractalRule<>>;

// Lane groups are aligned for the widest vector.
inline constexpr int LaneAlignment = 64;

// The largest and the smallest octave count of a tile's elements, 0 where an
// element is not counted (and for no elements).
struct OctaveRange
{
    double most;
    double fewest;
};

// One octave rule's loops over a tile of block elements, built for one
// instruction set. The elements sit side by side in groups of `width`
// lanes; a group (rule state, counts) takes `groupBytes` bytes aligned to
// LaneAlignment. Elements are counted where their count is above 0 and need
// octave i while i is below their count; lanes past a tile's end count 0.
struct RuleLanes
{
    int width;
    int groupBytes;
    // Sets up the groups of n elements from their counts and the node's own
    // values (own[j] holds the n values of own parameter j); gives the range
    // of the counts.
    void (*start)(void* groups, int n, const double* counts, const double* const* own, int numOwn,
                  OctaveRange& range);
    // The groups take octave i from the basis values (one per lane), where
    // their lanes need it. factors: one spectral factor per lane where a
    // function drives the roughness, else null and every lane takes shared.
    // allWhole: every lane takes octave i as a whole octave.
    void (*take)(void* groups, int numGroups, int octave, const double* values, const double* factors, double shared,
                 bool allWhole);
    // The result of each of the n elements into out; the values of elements
    // that are not counted are left unspecified.
    void (*finish)(const void* groups, int n, double average, double* out);
};

// The fractal frame's vector loops for one instruction set.
struct FractalLanes
{
    RuleLanes rules[EveryFractalRule::Count];
    // Block positions to feature units, in the first `domain` components of
    // four doubles per element. Sizes ("Largest Feature") below Tiny count as
    // Tiny, unused components as 1; unused "Smallest Feature" components as
    // pad; then q = q / size + offset, unused position components taken as 0.
    // A step of 0 has every element share the first size or offset, 1 gives
    // each its own.
    void (*scaleSizes)(double* size, int n, int domain);
    void (*padSmallest)(double* smallest, int n, int domain, double pad);
    void (*scalePositions)(double* q, const double* size, int sizeStep, const double* offset, int offsetStep, int n,
                           int domain);

    template <class Rule>
    const RuleLanes& Of() const
    {
        constexpr int index = EveryFractalRule::IndexOf<Rule>();
        static_assert(index >= 0, "every rule a node runs has lanes");
        return rules[index];
    }
};

const FractalLanes& BaselineFractalLanes();
const FractalLanes& Avx2FractalLanes();
const FractalLanes& Avx512FractalLanes();
// The loops of SimdDispatch::Active().
const FractalLanes& ActiveFractalLanes();
