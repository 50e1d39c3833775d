#pragma once

// The fractal frame's vector loops written once over a lane count W: 2, 4 or
// 8 doubles, which the compiler maps to SSE2, AVX2 or AVX-512. Every lane does
// exactly the operations of one element's rule, in the same order, and the
// files that include this one are built without contraction into fused
// multiply-adds, so every instruction set gives the same bits.
//
// Included by one file per instruction set, each with its own lane count.
// Everything here has internal linkage, and the rules are instantiated with
// one file's lane vectors only, so no function built for a wider set can
// stand in for a narrower one. For the same reason nothing here calls a
// shared inline function (Vec4d's operators, std::min, placement new):
// positions are read as plain doubles.

#include <cstring>

#include "FractalLanes.h"

namespace
{
#define VORN_LANES_INLINE inline __attribute__((always_inline))

template <int W>
struct Lanes
{
    typedef double Values __attribute__((vector_size(8 * W)));
    typedef long long Mask __attribute__((vector_size(8 * W)));
    typedef int Ints __attribute__((vector_size(4 * W)));
};

template <int W, class M>
VORN_LANES_INLINE bool AnyLane(M m)
{
    long long any = 0;
    for (int l = 0; l < W; ++l)
        any |= m[l];
    return any != 0;
}

template <int W, class M>
VORN_LANES_INLINE bool AllLanes(M m)
{
    long long all = -1;
    for (int l = 0; l < W; ++l)
        all &= m[l];
    return all != 0;
}

// The first m lanes from p (m <= W), the others 0.
template <int W>
VORN_LANES_INLINE typename Lanes<W>::Values LoadLanes(const double* p, int m)
{
    typename Lanes<W>::Values v{};
    if (m == W)
        std::memcpy(&v, p, sizeof v);
    else
        for (int l = 0; l < m; ++l)
            v[l] = p[l];
    return v;
}

template <int W>
VORN_LANES_INLINE void StoreLanes(double* p, typename Lanes<W>::Values v, int m)
{
    if (m == W)
        std::memcpy(p, &v, sizeof v);
    else
        for (int l = 0; l < m; ++l)
            p[l] = v[l];
}

template <class Rule, int W>
struct LaneGroup
{
    using Values = typename Lanes<W>::Values;
    using State = typename Rule::template With<Values>;

    State rule;
    Values count;
    Values whole;   // the count's whole octaves
};

// Rule state r takes the lanes of a where m is set. Rule states are made of
// lane vectors only.
template <int W, class R>
VORN_LANES_INLINE void TakeLanes(R& r, const R& a, typename Lanes<W>::Mask m)
{
    using Values = typename Lanes<W>::Values;
    static_assert(std::is_trivially_copyable_v<R> && sizeof(R) % sizeof(Values) == 0);
    constexpr int fields = static_cast<int>(sizeof(R) / sizeof(Values));
    Values to[fields];
    Values from[fields];
    std::memcpy(to, &r, sizeof(R));
    std::memcpy(from, &a, sizeof(R));
    for (int k = 0; k < fields; ++k)
        to[k] = m ? from[k] : to[k];
    std::memcpy(&r, to, sizeof(R));
}

template <class Rule, int W>
void StartGroups(void* groups, int n, const double* counts, const double* const* own, int numOwn, OctaveRange& range)
{
    using Group = LaneGroup<Rule, W>;
    using Values = typename Group::Values;
    Group* g = static_cast<Group*>(groups);
    // Counts are 0 or above, never not a number: the order of the lanes'
    // minimum and maximum does not matter.
    const Values above = Values{} + __builtin_inf();
    Values most{};
    Values fewest = above;
    for (int first = 0; first < n; first += W, ++g)
    {
        const int m = n - first < W ? n - first : W;
        const Values count = LoadLanes<W>(counts + first, m);
        most = count > most ? count : most;
        Values counted = count;
        for (int l = m; l < W; ++l)
            counted[l] = above[l];
        fewest = counted < fewest ? counted : fewest;
        // Counts are at most MaxOctaves: every lane fits an int.
        const Values whole =
            __builtin_convertvector(__builtin_convertvector(count, typename Lanes<W>::Ints), Values);
        Values ownLanes[3] = {};
        for (int j = 0; j < numOwn; ++j)
            ownLanes[j] = LoadLanes<W>(own[j] + first, m);
        // Copied in, not made in place: placement new is a shared inline function.
        const Group made{typename Group::State(ownLanes), count, whole};
        std::memcpy(static_cast<void*>(g), &made, sizeof made);
    }
    range = {0.0, n > 0 ? above[0] : 0.0};   // n > 0 leaves no infinity
    for (int l = 0; l < W; ++l)
    {
        range.most = most[l] > range.most ? most[l] : range.most;
        range.fewest = fewest[l] < range.fewest ? fewest[l] : range.fewest;
    }
}

template <class Rule, int W>
void TakeOctave(void* groups, int numGroups, int octave, const double* values, const double* factors, double shared,
                bool allWhole)
{
    using Group = LaneGroup<Rule, W>;
    using Values = typename Group::Values;
    using Mask = typename Lanes<W>::Mask;
    Group* const g = static_cast<Group*>(groups);
    const Values sharedFactor = Values{} + shared;
    const auto factorOf = [&](int k) { return factors ? LoadLanes<W>(factors + k * W, W) : sharedFactor; };
    if (allWhole)
    {
        for (int k = 0; k < numGroups; ++k)
            g[k].rule.Whole(LoadLanes<W>(values + k * W, W), factorOf(k));
        return;
    }
    const Values at = Values{} + octave;
    for (int k = 0; k < numGroups; ++k)
    {
        Group& group = g[k];
        const Mask needs = at < group.count;
        if (!AnyLane<W>(needs))
            continue;
        const Values b = LoadLanes<W>(values + k * W, W);
        if (octave == 0)
        {
            // Every lane that is counted needs octave 0; the others are never read.
            group.rule.First(b);
            continue;
        }
        const Values f = factorOf(k);
        const Mask whole = at < group.whole;
        if (AllLanes<W>(whole))
        {
            group.rule.Whole(b, f);
            continue;
        }
        typename Group::State last = group.rule;
        last.Last(b, f, group.count - group.whole);
        if (AnyLane<W>(whole))
        {
            typename Group::State next = group.rule;
            next.Whole(b, f);
            TakeLanes<W>(group.rule, next, whole);
        }
        TakeLanes<W>(group.rule, last, needs & ~whole);
    }
}

template <class Rule, int W>
void FinishGroups(const void* groups, int n, double average, double* out)
{
    using Group = LaneGroup<Rule, W>;
    using Values = typename Group::Values;
    const Group* g = static_cast<const Group*>(groups);
    const Values one = Values{} + 1.0;
    for (int first = 0; first < n; first += W, ++g)
    {
        const Values value = g->rule.Value();
        const Values faded = g->rule.Fade(g->count, average);
        StoreLanes<W>(out + first, g->count <= one ? faded : value, n - first < W ? n - first : W);
    }
}

template <class Rule, int W>
constexpr RuleLanes RuleLanesOf()
{
    return {W, static_cast<int>(sizeof(LaneGroup<Rule, W>)), &StartGroups<Rule, W>, &TakeOctave<Rule, W>,
            &FinishGroups<Rule, W>};
}

// Elements of four components, as 4 / P vectors of P lanes (P = 2 or 4).
template <int P>
struct Quads
{
    using Values = typename Lanes<P>::Values;
    using Mask = typename Lanes<P>::Mask;
    static constexpr int Parts = 4 / P;

    explicit Quads(int domain)
    {
        for (int p = 0; p < Parts; ++p)
            for (int l = 0; l < P; ++l)
                used[p][l] = p * P + l < domain ? -1 : 0;
    }

    // Calls f(part, first double of the part) for every part of n elements.
    template <class F>
    VORN_LANES_INLINE void ForEach(int n, F f) const
    {
        for (int e = 0; e < 4 * n; e += 4)
            for (int p = 0; p < Parts; ++p)
                f(p, e + p * P);
    }

    Mask used[Parts];
};

template <int P>
void ScaleSizes(double* size, int n, int domain)
{
    using Values = typename Quads<P>::Values;
    const Quads<P> quads(domain);
    const Values tiny = Values{} + Tiny;
    const Values one = Values{} + 1.0;
    quads.ForEach(n, [&](int p, int at) {
        const Values l = LoadLanes<P>(size + at, P);
        StoreLanes<P>(size + at, quads.used[p] ? (l < tiny ? tiny : l) : one, P);
    });
}

template <int P>
void PadSmallest(double* smallest, int n, int domain, double pad)
{
    using Values = typename Quads<P>::Values;
    const Quads<P> quads(domain);
    const Values padding = Values{} + pad;
    quads.ForEach(n, [&](int p, int at) {
        StoreLanes<P>(smallest + at, quads.used[p] ? LoadLanes<P>(smallest + at, P) : padding, P);
    });
}

template <int P>
void ScalePositions(double* q, const double* size, int sizeStep, const double* offset, int offsetStep, int n,
                    int domain)
{
    using Values = typename Quads<P>::Values;
    const Quads<P> quads(domain);
    const Values one = Values{} + 1.0;
    const Values zero{};
    quads.ForEach(n, [&](int p, int at) {
        const Values l = LoadLanes<P>(size + at * sizeStep + (1 - sizeStep) * p * P, P);
        const Values o = LoadLanes<P>(offset + at * offsetStep + (1 - offsetStep) * p * P, P);
        const Values x = quads.used[p] ? LoadLanes<P>(q + at, P) : zero;
        // x / 1 is x to the bit: sizes of 1 need no division.
        StoreLanes<P>(q + at, AllLanes<P>(l == one) ? x + o : x / l + o, P);
    });
}

template <int W, class... Rules>
constexpr FractalLanes FractalLanesOf(RuleList<Rules...>)
{
    constexpr int P = W < 4 ? W : 4;
    return {{RuleLanesOf<Rules, W>()...}, &ScaleSizes<P>, &PadSmallest<P>, &ScalePositions<P>};
}
} // namespace
