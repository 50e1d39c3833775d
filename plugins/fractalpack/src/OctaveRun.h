#pragma once

#include "SpectralFactors.h"
#include "VornCore/Noise.h"

// One point's way through its octaves under a node's rule: octave 0 starts
// the rule, whole octaves follow and the fraction of the last one ends it; a
// count of 1 or less fades towards the basis's average instead. Octave i is
// needed while i is below the count.
template <class Rule>
class OctaveRun
{
public:
    // exponent: the point's roughness exponent where a function drives it.
    OctaveRun(const Rule& rule, double count, double exponent)
        : rule(rule), count(count), whole(static_cast<int>(count)), exponent(exponent)
    {
    }

    bool Needs(int octave) const { return octave < count; }

    void Take(int octave, double basisValue, const SpectralFactors& factors)
    {
        if (octave == 0)
        {
            rule.First(basisValue);
            return;
        }
        const double f = factors(octave - Rule::SpectralShift, exponent);
        if (octave < whole)
            rule.Whole(basisValue, f);
        else
            rule.Last(basisValue, f, count - whole);
    }

    double Value(const Noise& basis) const { return count <= 1.0 ? rule.Fade(count, basis.Average()) : rule.Value(); }

private:
    Rule rule;
    double count;
    int whole;
    double exponent;
};
