#pragma once

#include <cmath>

// The spectral factor of octave k: the node's stored weight, or, where a
// function drives the roughness, the lacunarity to the power -k times the
// point's own exponent.
struct SpectralFactors
{
    const double* weights;
    double lacunarity;
    bool driven;

    double operator()(int k, double exponent) const
    {
        if (!driven)
            return weights[k];
        if (k == 0)
            return 1.0;
        return std::pow(lacunarity, -k * exponent);
    }
};
