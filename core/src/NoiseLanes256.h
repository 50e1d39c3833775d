#pragma once

// Four lanes with AVX2. Included by NoiseKernels.h inside its unnamed
// namespace.
//
// Gathers of four lanes measured slower than loads lane by lane, so the
// hashes stay lane by lane; the cells come from vector floors, and each
// corner's gradients are four table rows (one per lane, found by the last
// permutation index, as the permutation repeats every 256) turned into one
// vector per component by half-register loads and unpacks. Only lookups and
// loads change: every lane's arithmetic is the one-point form's.

struct alignas(32) GradientRow
{
    double x, y, z, unused;
};
struct GradientRows
{
    GradientRow g[256];
};

// The gradient of the hash at each entry of the permutation: a corner's
// gradient is one load from its permutation index.
constexpr GradientRows MakeGradientsAt()
{
    GradientRows t{};
    for (int i = 0; i < 256; ++i)
    {
        const Gradient3& g = Gradients3[Shuffled.p[i] & 15];
        t.g[i] = {g.x, g.y, g.z, 0.0};
    }
    return t;
}

alignas(32) constexpr GradientRows GradientsAt = MakeGradientsAt();

// Entries k and k + 1 of the doubled permutation in one load: the hashes
// come in pairs (p[X], p[X + 1]; p[A], p[A + 1]; p[B], p[B + 1]).
struct PermutationPairs
{
    std::uint16_t p[511];
};

constexpr PermutationPairs MakePermutationPairs()
{
    PermutationPairs t{};
    for (int k = 0; k < 511; ++k)
        t.p[k] = static_cast<std::uint16_t>(Shuffled.p[k] | Shuffled.p[k + 1] << 8);
    return t;
}

constexpr PermutationPairs ShuffledPairs = MakePermutationPairs();

template <>
struct WideLanes<4>
{
    static constexpr bool Has = true;

    static VORN_NOISE_INLINE bool NearLattice(__m256d v)
    {
        const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), v);
        return _mm256_movemask_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(1.0e9), _CMP_LT_OQ)) == 0xF;
    }

    // The cells of the lanes (the lattice repeats every 256 cells) and the
    // offsets in them. For |v| below 1e9 floor is Cell's truncation step.
    static VORN_NOISE_INLINE void Cells(__m256d v, int* cells, Lanes<4>& frac)
    {
        const __m256d floor = _mm256_round_pd(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        frac = v - floor;
        _mm_store_si128(reinterpret_cast<__m128i*>(cells),
                        _mm_and_si128(_mm256_cvttpd_epi32(floor), _mm_set1_epi32(255)));
    }

    // Lanes (l, l + 2) of a from the two rows, then the pairs interleaved.
    static VORN_NOISE_INLINE __m256d Halves(const double* low, const double* high)
    {
        return _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(low)), _mm_loadu_pd(high), 1);
    }

    static VORN_NOISE_INLINE bool Locate3(Lanes<4> fx, Lanes<4> fy, Lanes<4> fz, Lanes<4>& x, Lanes<4>& y,
                                          Lanes<4>& z, Corner3<Lanes<4>>* g)
    {
        if (!(NearLattice(fx) && NearLattice(fy) && NearLattice(fz)))
            return false;
        alignas(16) int X[4], Y[4], Z[4];
        Cells(fx, X, x);
        Cells(fy, Y, y);
        Cells(fz, Z, z);
        const std::uint16_t* pairs = ShuffledPairs.p;
        int edge[4][4];
        for (int l = 0; l < 4; ++l)
        {
            const int atX = pairs[X[l]];
            const int A = (atX & 255) + Y[l];
            const int B = (atX >> 8) + Y[l];
            const int atA = pairs[A];
            const int atB = pairs[B];
            edge[0][l] = (atA & 255) + Z[l];
            edge[1][l] = (atB & 255) + Z[l];
            edge[2][l] = (atA >> 8) + Z[l];
            edge[3][l] = (atB >> 8) + Z[l];
        }
        for (int c = 0; c < 8; ++c)
        {
            const int* e = edge[c & 3];
            const int up = c >> 2;
            const GradientRow* r0 = &GradientsAt.g[(e[0] + up) & 255];
            const GradientRow* r1 = &GradientsAt.g[(e[1] + up) & 255];
            const GradientRow* r2 = &GradientsAt.g[(e[2] + up) & 255];
            const GradientRow* r3 = &GradientsAt.g[(e[3] + up) & 255];
            const __m256d xy02 = Halves(&r0->x, &r2->x);
            const __m256d xy13 = Halves(&r1->x, &r3->x);
            const __m256d z02 = Halves(&r0->z, &r2->z);
            const __m256d z13 = Halves(&r1->z, &r3->z);
            g[c].x = _mm256_unpacklo_pd(xy02, xy13);
            g[c].y = _mm256_unpackhi_pd(xy02, xy13);
            g[c].z = _mm256_unpacklo_pd(z02, z13);
        }
        return true;
    }

    // Four points of three doubles, split into their components: halves of
    // points (0, 2) and (1, 3), unpacked.
    static VORN_NOISE_INLINE void Load3(const double* q, Lanes<4>& x, Lanes<4>& y, Lanes<4>& z)
    {
        const __m256d xy02 = Halves(q, q + 6);
        const __m256d xy13 = Halves(q + 3, q + 9);
        const __m256d yz02 = Halves(q + 1, q + 7);
        const __m256d yz13 = Halves(q + 4, q + 10);
        x = _mm256_unpacklo_pd(xy02, xy13);
        y = _mm256_unpackhi_pd(xy02, xy13);
        z = _mm256_unpackhi_pd(yz02, yz13);
    }

    // Load3 the other way round.
    static VORN_NOISE_INLINE void Store3(double* q, Lanes<4> x, Lanes<4> y, Lanes<4> z)
    {
        const __m256d xy = _mm256_unpacklo_pd(x, y);                           // x0 y0 | x2 y2
        const __m256d zx = _mm256_unpacklo_pd(z, _mm256_permute_pd(x, 0x5));   // z0 x1 | z2 x3
        const __m256d yz = _mm256_unpackhi_pd(y, z);                           // y1 z1 | y3 z3
        _mm_storeu_pd(q, _mm256_castpd256_pd128(xy));
        _mm_storeu_pd(q + 2, _mm256_castpd256_pd128(zx));
        _mm_storeu_pd(q + 4, _mm256_castpd256_pd128(yz));
        _mm_storeu_pd(q + 6, _mm256_extractf128_pd(xy, 1));
        _mm_storeu_pd(q + 8, _mm256_extractf128_pd(zx, 1));
        _mm_storeu_pd(q + 10, _mm256_extractf128_pd(yz, 1));
    }

    // Clamp1 in every lane: not-a-number passes.
    static VORN_NOISE_INLINE void StoreClamped(double* out, Lanes<4> v)
    {
        const __m256d one = _mm256_set1_pd(1.0);
        const __m256d minusOne = _mm256_set1_pd(-1.0);
        __m256d r = _mm256_blendv_pd(v, one, _mm256_cmp_pd(v, one, _CMP_GT_OQ));
        r = _mm256_blendv_pd(r, minusOne, _mm256_cmp_pd(v, minusOne, _CMP_LT_OQ));
        _mm256_storeu_pd(out, r);
    }
};
