#pragma once

// Four lanes with AVX2, also the AVX-512 path's 1-, 2- and 4-D blocks.
// Included by NoiseKernels.h inside its unnamed namespace.
//
// Gathers of four lanes measured slower than loads lane by lane, so the
// hashes stay lane by lane; the cells come from vector floors, and each
// corner's gradients are four table rows (one per lane, found by the last
// permutation index, as the permutation repeats every 256) transposed into
// one vector per component. Only lookups and loads change: every lane's
// arithmetic is the one-point form's.

struct alignas(32) GradientRow
{
    double x, y, z, unused;
};
struct GradientRows
{
    GradientRow g[257];
};

// The gradient of the hash at each entry of the permutation: a corner's
// gradient is one load from its permutation index. Entry 0 repeats at 256,
// so an edge's two corners (indices e and e + 1) are neighbouring rows.
constexpr GradientRows MakeGradientsAt()
{
    GradientRows t{};
    for (int i = 0; i < 257; ++i)
    {
        const Gradient3& g = Gradients3[Shuffled.p[i & 255] & 15];
        t.g[i] = {g.x, g.y, g.z, 0.0};
    }
    return t;
}

alignas(32) constexpr GradientRows GradientsAt = MakeGradientsAt();

// The 1-D slope at each entry of the permutation (entry 0 repeated at 256).
struct SlopeRows
{
    double g[257];
};

constexpr SlopeRows MakeSlopesAt()
{
    SlopeRows t{};
    for (int i = 0; i < 257; ++i)
        t.g[i] = Gradients1.g[Shuffled.p[i & 255] & 15];
    return t;
}

constexpr SlopeRows SlopesAt = MakeSlopesAt();

// The same for the 2-D gradients: x, y and the diagonals' scale in place of z.
constexpr GradientRows MakePlaneGradientsAt()
{
    GradientRows t{};
    for (int i = 0; i < 257; ++i)
    {
        const Gradient2& g = Gradients2[Shuffled.p[i & 255] & 7];
        t.g[i] = {g.x, g.y, g.scale, 0.0};
    }
    return t;
}

alignas(32) constexpr GradientRows PlaneGradientsAt = MakePlaneGradientsAt();

// The 4-D gradient at each entry of the permutation (entry 0 repeated at
// 256): a whole row is one gradient.
struct SpaceGradientRows
{
    Gradient4 g[257];
};

constexpr SpaceGradientRows MakeSpaceGradientsAt()
{
    SpaceGradientRows t{};
    for (int i = 0; i < 257; ++i)
        t.g[i] = Gradients4.g[Shuffled.p[i & 255] & 31];
    return t;
}

alignas(32) constexpr SpaceGradientRows SpaceGradientsAt = MakeSpaceGradientsAt();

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
    static constexpr bool StagesEveryDimension = true;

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

    // The cells and offsets of four points of D doubles at q, whose
    // components f holds one vector each: in vectors near the lattice, lane
    // by lane (as Cell does) far from it.
    template <int D>
    static VORN_NOISE_INLINE void CellsOf(const double* q, const Lanes<4>* f, int (*cells)[4], Lanes<4>* offsets)
    {
        bool near = true;
        for (int k = 0; k < D && near; ++k)
            near = NearLattice(f[k]);
        if (near)
        {
            for (int k = 0; k < D; ++k)
                Cells(f[k], cells[k], offsets[k]);
            return;
        }
        alignas(32) double far[D][4];
        for (int l = 0; l < 4; ++l)
            for (int k = 0; k < D; ++k)
                cells[k][l] = Cell(q[D * l + k], far[k][l]);
        for (int k = 0; k < D; ++k)
            offsets[k] = _mm256_load_pd(far[k]);
    }

    // Lanes (l, l + 2) of a from the two rows, then the pairs interleaved.
    static VORN_NOISE_INLINE __m256d Halves(const double* low, const double* high)
    {
        return _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(low)), _mm_loadu_pd(high), 1);
    }

    // A cell's offsets and its edges' permutation indices per lane: corner c
    // takes the gradient row of edge c & 3 plus c >> 2. (Indices kept as
    // ints: bytes stored one by one and read back stall.)
    struct Located
    {
        __m256d x, y, z;
        int edge[4][4];
    };

    static VORN_NOISE_INLINE void Edges(const int* X, const int* Y, const int* Z, Located& at)
    {
        const std::uint16_t* pairs = ShuffledPairs.p;
        for (int l = 0; l < 4; ++l)
        {
            const int atX = pairs[X[l]];
            const int A = (atX & 255) + Y[l];
            const int B = (atX >> 8) + Y[l];
            const int atA = pairs[A];
            const int atB = pairs[B];
            at.edge[0][l] = ((atA & 255) + Z[l]) & 255;
            at.edge[1][l] = ((atB & 255) + Z[l]) & 255;
            at.edge[2][l] = ((atA >> 8) + Z[l]) & 255;
            at.edge[3][l] = ((atB >> 8) + Z[l]) & 255;
        }
    }

    static VORN_NOISE_INLINE void Locate(const double* q, Located& at)
    {
        Lanes<4> fx, fy, fz;
        Load3(q, fx, fy, fz);
        alignas(16) int X[4], Y[4], Z[4];
        if (NearLattice(fx) && NearLattice(fy) && NearLattice(fz))
        {
            Lanes<4> x, y, z;
            Cells(fx, X, x);
            Cells(fy, Y, y);
            Cells(fz, Z, z);
            at.x = x;
            at.y = y;
            at.z = z;
        }
        else
        {
            // Lane by lane, as Locate3 does, far from the lattice.
            alignas(32) double f[3][4];
            for (int l = 0; l < 4; ++l)
            {
                X[l] = Cell(q[3 * l], f[0][l]);
                Y[l] = Cell(q[3 * l + 1], f[1][l]);
                Z[l] = Cell(q[3 * l + 2], f[2][l]);
            }
            at.x = _mm256_load_pd(f[0]);
            at.y = _mm256_load_pd(f[1]);
            at.z = _mm256_load_pd(f[2]);
        }
        Edges(X, Y, Z, at);
    }

    // One vector per component from four rows, one per lane.
    static VORN_NOISE_INLINE void Transpose(const GradientRow* const* r, int up, Corner3<Lanes<4>>& g)
    {
        const __m256d r0 = _mm256_load_pd(&r[0][up].x);
        const __m256d r1 = _mm256_load_pd(&r[1][up].x);
        const __m256d r2 = _mm256_load_pd(&r[2][up].x);
        const __m256d r3 = _mm256_load_pd(&r[3][up].x);
        const __m256d xz01 = _mm256_unpacklo_pd(r0, r1);
        const __m256d xz23 = _mm256_unpacklo_pd(r2, r3);
        const __m256d y01 = _mm256_unpackhi_pd(r0, r1);
        const __m256d y23 = _mm256_unpackhi_pd(r2, r3);
        g.x = _mm256_permute2f128_pd(xz01, xz23, 0x20);
        g.y = _mm256_permute2f128_pd(y01, y23, 0x20);
        g.z = _mm256_permute2f128_pd(xz01, xz23, 0x31);
    }

    // Grad3 at the eight corners, each as soon as its gradient is loaded:
    // sixteen registers do not hold all the gradients at once.
    static VORN_NOISE_INLINE void CornerValues(const Located& at, Lanes<4>* n)
    {
        const Lanes<4> x[2] = {at.x, at.x - 1.0};
        const Lanes<4> y[2] = {at.y, at.y - 1.0};
        const Lanes<4> z[2] = {at.z, at.z - 1.0};
        for (int e = 0; e < 4; ++e)
        {
            const GradientRow* const rows[4] = {&GradientsAt.g[at.edge[e][0]], &GradientsAt.g[at.edge[e][1]],
                                                &GradientsAt.g[at.edge[e][2]], &GradientsAt.g[at.edge[e][3]]};
            for (int up = 0; up < 2; ++up)
            {
                Corner3<Lanes<4>> g;
                Transpose(rows, up, g);
                n[e + 4 * up] = Grad3(g, x[e & 1], y[e >> 1], z[up]);
            }
        }
    }

    // A 1-D cell's offset and the slopes at its two ends.
    struct Located1
    {
        __m256d x, g0, g1;
    };

    static VORN_NOISE_INLINE void Locate1(const double* q, Located1& at)
    {
        const Lanes<4> f = _mm256_loadu_pd(q);
        alignas(16) int X[1][4];
        Lanes<4> x;
        CellsOf<1>(q, &f, X, &x);
        at.x = x;
        const int* cell = X[0];
        const double* slopes = SlopesAt.g;
        at.g0 = _mm256_setr_pd(slopes[cell[0]], slopes[cell[1]], slopes[cell[2]], slopes[cell[3]]);
        at.g1 = _mm256_setr_pd(slopes[cell[0] + 1], slopes[cell[1] + 1], slopes[cell[2] + 1], slopes[cell[3] + 1]);
    }

    // A 2-D cell's offsets and the gradient row of each corner per lane,
    // corner (dx, dy) at dx + 2 dy.
    struct Located2
    {
        __m256d x, y;
        int corner[4][4];
    };

    static VORN_NOISE_INLINE void Locate2(const double* q, Located2& at)
    {
        const __m256d a = _mm256_loadu_pd(q);       // x0 y0 x1 y1
        const __m256d b = _mm256_loadu_pd(q + 4);   // x2 y2 x3 y3
        const Lanes<4> f[2] = {_mm256_permute4x64_pd(_mm256_unpacklo_pd(a, b), 0xD8),
                               _mm256_permute4x64_pd(_mm256_unpackhi_pd(a, b), 0xD8)};
        alignas(16) int cells[2][4];
        Lanes<4> offsets[2];
        CellsOf<2>(q, f, cells, offsets);
        at.x = offsets[0];
        at.y = offsets[1];
        const int* X = cells[0];
        const int* Y = cells[1];
        const std::uint16_t* pairs = ShuffledPairs.p;
        for (int l = 0; l < 4; ++l)
        {
            const int atX = pairs[X[l]];
            const int A = ((atX & 255) + Y[l]) & 255;
            const int B = ((atX >> 8) + Y[l]) & 255;
            at.corner[0][l] = A;
            at.corner[1][l] = B;
            at.corner[2][l] = A + 1;
            at.corner[3][l] = B + 1;
        }
    }

    // Grad2 at the four corners.
    static VORN_NOISE_INLINE void CornerValues2(const Located2& at, Lanes<4>* n)
    {
        const Lanes<4> x[2] = {at.x, at.x - 1.0};
        const Lanes<4> y[2] = {at.y, at.y - 1.0};
        for (int c = 0; c < 4; ++c)
        {
            const GradientRow* const rows[4] = {
                &PlaneGradientsAt.g[at.corner[c][0]], &PlaneGradientsAt.g[at.corner[c][1]],
                &PlaneGradientsAt.g[at.corner[c][2]], &PlaneGradientsAt.g[at.corner[c][3]]};
            Corner3<Lanes<4>> g;
            Transpose(rows, 0, g);
            n[c] = Grad2(Corner2<Lanes<4>>{g.x, g.y, g.z}, x[c & 1], y[c >> 1]);
        }
    }

    // Four rows of four doubles as one vector per column.
    static VORN_NOISE_INLINE void Transpose4(__m256d r0, __m256d r1, __m256d r2, __m256d r3, Lanes<4>* columns)
    {
        const __m256d xz01 = _mm256_unpacklo_pd(r0, r1);
        const __m256d xz23 = _mm256_unpacklo_pd(r2, r3);
        const __m256d yw01 = _mm256_unpackhi_pd(r0, r1);
        const __m256d yw23 = _mm256_unpackhi_pd(r2, r3);
        columns[0] = _mm256_permute2f128_pd(xz01, xz23, 0x20);
        columns[1] = _mm256_permute2f128_pd(yw01, yw23, 0x20);
        columns[2] = _mm256_permute2f128_pd(xz01, xz23, 0x31);
        columns[3] = _mm256_permute2f128_pd(yw01, yw23, 0x31);
    }

    // A 4-D cell's offsets and, per lane, the gradient row of each corner
    // of layer 0; layer 1's corner is the next row.
    struct Located4
    {
        __m256d x, y, z, w;
        int corner[8][4];
    };

    static VORN_NOISE_INLINE void Locate4(const double* q, Located4& at)
    {
        Lanes<4> f[4];
        Transpose4(_mm256_loadu_pd(q), _mm256_loadu_pd(q + 4), _mm256_loadu_pd(q + 8), _mm256_loadu_pd(q + 12), f);
        alignas(16) int cells[4][4];
        Lanes<4> offsets[4];
        CellsOf<4>(q, f, cells, offsets);
        at.x = offsets[0];
        at.y = offsets[1];
        at.z = offsets[2];
        at.w = offsets[3];
        const std::uint16_t* pairs = ShuffledPairs.p;
        for (int l = 0; l < 4; ++l)
        {
            const int atX = pairs[cells[0][l]];
            const int Y = cells[1][l], Z = cells[2][l], Wc = cells[3][l];
            // p[X + dx] + Y + dy for the four (dx, dy), then + Z + dz.
            const int atA = pairs[(atX & 255) + Y];
            const int atB = pairs[(atX >> 8) + Y];
            const int edge[4] = {atA & 255, atB & 255, atA >> 8, atB >> 8};
            for (int e = 0; e < 4; ++e)
            {
                const int atE = pairs[edge[e] + Z];
                at.corner[e][l] = ((atE & 255) + Wc) & 255;
                at.corner[e + 4][l] = ((atE >> 8) + Wc) & 255;
            }
        }
    }

    // The gradients of the sixteen corners, one vector per component.
    static VORN_NOISE_INLINE void Corners4(const Located4& at, Corner4<Lanes<4>>* g)
    {
        for (int c = 0; c < 8; ++c)
            for (int layer = 0; layer < 2; ++layer)
            {
                const auto row = [&](int l) {
                    return _mm256_load_pd(&SpaceGradientsAt.g[at.corner[c][l] + layer].x);
                };
                Lanes<4> columns[4];
                Transpose4(row(0), row(1), row(2), row(3), columns);
                g[layer * 8 + c] = {columns[0], columns[1], columns[2], columns[3]};
            }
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

    // Clamp1 in every lane: a maximum or minimum answers its second operand
    // where either is not a number, so not-a-number passes.
    static VORN_NOISE_INLINE void StoreClamped(double* out, Lanes<4> v)
    {
        _mm256_storeu_pd(out, _mm256_min_pd(_mm256_set1_pd(1.0), _mm256_max_pd(_mm256_set1_pd(-1.0), v)));
    }
};
