#pragma once

// Eight lanes with AVX-512 byte permutes (F, BW, VL, VBMI). Included by
// NoiseKernels.h inside its unnamed namespace.
//
// The permutation of 256 bytes lives in four registers, so every hash is a
// register permute rather than a load: all 64 corner hashes of eight points
// take three permutes of 64 bytes. Indices into the doubled permutation stay
// below 512 and the table repeats every 256, so byte arithmetic, which wraps
// at 256, reads the same entries. Each gradient component is permuted from a
// two-register table of masks that multiply by one exact logic operation;
// every other operation is the one-point form's, so the bits are the same.

// A gradient component g of +-1 or 0 as a mask m that gives g * v exactly
// for any finite v: v's magnitude bits where g is not 0, and v's sign flipped
// where g is negative (a zero g keeps v's sign, as the product does).
struct Component16
{
    std::uint64_t m[16];
};

template <int K>
constexpr Component16 Gradients3Component()
{
    Component16 c{};
    for (int h = 0; h < 16; ++h)
    {
        const double g = K == 0 ? Gradients3[h].x : (K == 1 ? Gradients3[h].y : Gradients3[h].z);
        c.m[h] = g == 0.0 ? 0 : (g < 0.0 ? ~std::uint64_t{0} : ~std::uint64_t{0} >> 1);
    }
    return c;
}

// Byte 8 l + c picks corner c of lane l out of the 64 hashes, which come
// corner by corner: each lane's eight corners in one 64-bit index, so corner
// c is a shift away (a two-register double permute reads the low four bits
// of each 64-bit index).
struct ByteOrder
{
    std::uint8_t s[64];
};

constexpr ByteOrder MakeLaneByLane()
{
    ByteOrder t{};
    for (int c = 0; c < 8; ++c)
        for (int l = 0; l < 8; ++l)
            t.s[8 * l + c] = static_cast<std::uint8_t>(8 * c + l);
    return t;
}

alignas(64) constexpr Component16 Gradients3X = Gradients3Component<0>();
alignas(64) constexpr Component16 Gradients3Y = Gradients3Component<1>();
alignas(64) constexpr Component16 Gradients3Z = Gradients3Component<2>();
alignas(64) constexpr ByteOrder LaneByLane = MakeLaneByLane();

template <>
struct WideLanes<8>
{
    static constexpr bool Has = true;
    static constexpr bool StagesEveryDimension = false;

    // The permutation at 64 byte indices: bit 7 picks the half of the table.
    static VORN_NOISE_INLINE __m512i PermBytes(__m512i i)
    {
        const std::uint8_t* p = Perm();
        const __m512i low = _mm512_permutex2var_epi8(_mm512_loadu_si512(p), i, _mm512_loadu_si512(p + 64));
        const __m512i high =
            _mm512_permutex2var_epi8(_mm512_loadu_si512(p + 128), i, _mm512_loadu_si512(p + 192));
        return _mm512_mask_blend_epi8(_mm512_movepi8_mask(i), low, high);
    }

    static VORN_NOISE_INLINE bool NearLattice(__m512d v)
    {
        return _mm512_cmp_pd_mask(_mm512_abs_pd(v), _mm512_set1_pd(1.0e9), _CMP_LT_OQ) == 0xFF;
    }

    // The cell's low byte per lane (the lattice repeats every 256 cells) and
    // the offset in it. For |v| below 1e9 floor is Cell's truncation step.
    static VORN_NOISE_INLINE __m128i CellBytes(__m512d v, Lanes<8>& frac)
    {
        const __m512d floor = _mm512_roundscale_pd(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        frac = v - floor;
        return _mm256_cvtepi32_epi8(_mm512_cvttpd_epi32(floor));
    }

    static VORN_NOISE_INLINE __m512i Lookup(const Component16& table, __m512i index)
    {
        return _mm512_permutex2var_epi64(_mm512_load_si512(table.m), index, _mm512_load_si512(table.m + 8));
    }

    // g * v from g's mask: a bit-exact product that is one logic operation.
    static VORN_NOISE_INLINE __m512d Times(__m512i mask, __m512d v)
    {
        const __m512i sign = _mm512_set1_epi64(static_cast<long long>(std::uint64_t{1} << 63));
        // sign bit: v ^ mask; every other bit: v & mask
        return _mm512_castsi512_pd(_mm512_ternarylogic_epi64(_mm512_castpd_si512(v), mask, sign, 0x68));
    }

    // A cell's offsets and the hashes of its corners: corner c of lane l at
    // byte 8 l + c.
    struct Located
    {
        __m512d x, y, z;
        __m512i corners;
    };

    // Locate3's lookups in vector lanes for eight points near the lattice.
    static VORN_NOISE_INLINE void LocateNear(__m512d fx, __m512d fy, __m512d fz, Located& at)
    {
        Lanes<8> x, y, z;
        const __m128i X = CellBytes(fx, x);
        const __m128i Y = CellBytes(fy, y);
        const __m128i Z = CellBytes(fz, z);
        at.x = x;
        at.y = y;
        at.z = z;
        const __m128i one = _mm_set1_epi8(1);
        // p[X], p[X + 1]
        const __m128i r1 =
            _mm512_castsi512_si128(PermBytes(_mm512_castsi128_si512(_mm_unpacklo_epi64(X, _mm_add_epi8(X, one)))));
        // A, B; then p[A], p[B], p[A + 1], p[B + 1]
        const __m128i ab = _mm_add_epi8(r1, _mm_unpacklo_epi64(Y, Y));
        const __m256i i2 = _mm256_inserti128_si256(_mm256_castsi128_si256(ab), _mm_add_epi8(ab, one), 1);
        const __m256i r2 = _mm512_castsi512_si256(PermBytes(_mm512_castsi256_si512(i2)));
        // The four edges, then the eight corners, corner c at bytes 8 c to 8 c + 7.
        const __m256i edge = _mm256_add_epi8(r2, _mm256_broadcastq_epi64(Z));
        const __m512i corners = PermBytes(
            _mm512_inserti64x4(_mm512_castsi256_si512(edge), _mm256_add_epi8(edge, _mm256_set1_epi8(1)), 1));
        at.corners = _mm512_permutexvar_epi8(_mm512_load_si512(LaneByLane.s), corners);
    }

    // Lane by lane, as Locate3 does, where a coordinate is far from the
    // lattice or not a number.
    static void LocateFar(const double* q, Located& at)
    {
        alignas(64) double f[3][8];
        alignas(64) std::uint8_t corners[64];
        const std::uint8_t* p = Perm();
        for (int l = 0; l < 8; ++l)
        {
            const int X = Cell(q[3 * l], f[0][l]);
            const int Y = Cell(q[3 * l + 1], f[1][l]);
            const int Z = Cell(q[3 * l + 2], f[2][l]);
            const int A = p[X] + Y;
            const int B = p[X + 1] + Y;
            const int edge[4] = {p[A] + Z, p[B] + Z, p[A + 1] + Z, p[B + 1] + Z};
            for (int c = 0; c < 8; ++c)
                corners[8 * l + c] = p[edge[c & 3] + (c >> 2)];
        }
        at.x = _mm512_load_pd(f[0]);
        at.y = _mm512_load_pd(f[1]);
        at.z = _mm512_load_pd(f[2]);
        at.corners = _mm512_load_si512(corners);
    }

    static VORN_NOISE_INLINE void Locate(const double* q, Located& at)
    {
        Lanes<8> fx, fy, fz;
        Load3(q, fx, fy, fz);
        if (NearLattice(fx) && NearLattice(fy) && NearLattice(fz))
            LocateNear(fx, fy, fz, at);
        else
            LocateFar(q, at);
    }

    // Grad3 at the eight corners.
    static VORN_NOISE_INLINE void CornerValues(const Located& at, Lanes<8>* n)
    {
        const Lanes<8> x[2] = {at.x, at.x - 1.0};
        const Lanes<8> y[2] = {at.y, at.y - 1.0};
        const Lanes<8> z[2] = {at.z, at.z - 1.0};
        for (int c = 0; c < 8; ++c)
        {
            const __m512i h = _mm512_srli_epi64(at.corners, 8 * c);
            n[c] = Times(Lookup(Gradients3X, h), x[c & 1]) + Times(Lookup(Gradients3Y, h), y[c >> 1 & 1]) +
                   Times(Lookup(Gradients3Z, h), z[c >> 2]);
        }
    }

    // Component k of point l sits at 3 l + k of 24 doubles in three
    // registers: lanes from the first two registers, then those from the third.
    static constexpr long long FromFirstTwo(int k, int l) { return 3 * l + k < 16 ? 3 * l + k : 0; }
    static constexpr long long FromThird(int k, int l) { return 3 * l + k < 16 ? l : 3 * l + k - 8; }

    template <int K>
    static VORN_NOISE_INLINE __m512d Component(__m512d a, __m512d b, __m512d c)
    {
        const __m512d ab = _mm512_permutex2var_pd(
            a,
            _mm512_setr_epi64(FromFirstTwo(K, 0), FromFirstTwo(K, 1), FromFirstTwo(K, 2), FromFirstTwo(K, 3),
                              FromFirstTwo(K, 4), FromFirstTwo(K, 5), FromFirstTwo(K, 6), FromFirstTwo(K, 7)),
            b);
        return _mm512_permutex2var_pd(ab,
                                      _mm512_setr_epi64(FromThird(K, 0), FromThird(K, 1), FromThird(K, 2),
                                                        FromThird(K, 3), FromThird(K, 4), FromThird(K, 5),
                                                        FromThird(K, 6), FromThird(K, 7)),
                                      c);
    }

    // Eight points of three doubles, split into their components.
    static VORN_NOISE_INLINE void Load3(const double* q, Lanes<8>& x, Lanes<8>& y, Lanes<8>& z)
    {
        const __m512d a = _mm512_loadu_pd(q);
        const __m512d b = _mm512_loadu_pd(q + 8);
        const __m512d c = _mm512_loadu_pd(q + 16);
        x = Component<0>(a, b, c);
        y = Component<1>(a, b, c);
        z = Component<2>(a, b, c);
    }

    // Load3 the other way round: output register R, lane j holds component
    // (8 R + j) % 3 of point (8 R + j) / 3; x and y first, then z.
    static constexpr long long FromXY(int R, int j)
    {
        return (8 * R + j) % 3 == 2 ? 0 : ((8 * R + j) % 3 == 1 ? 8 : 0) + (8 * R + j) / 3;
    }
    static constexpr long long FromZ(int R, int j) { return (8 * R + j) % 3 == 2 ? 8 + (8 * R + j) / 3 : j; }

    template <int R>
    static VORN_NOISE_INLINE __m512d Interleaved(__m512d x, __m512d y, __m512d z)
    {
        const __m512d xy = _mm512_permutex2var_pd(x,
                                                  _mm512_setr_epi64(FromXY(R, 0), FromXY(R, 1), FromXY(R, 2),
                                                                    FromXY(R, 3), FromXY(R, 4), FromXY(R, 5),
                                                                    FromXY(R, 6), FromXY(R, 7)),
                                                  y);
        return _mm512_permutex2var_pd(
            xy,
            _mm512_setr_epi64(FromZ(R, 0), FromZ(R, 1), FromZ(R, 2), FromZ(R, 3), FromZ(R, 4), FromZ(R, 5),
                              FromZ(R, 6), FromZ(R, 7)),
            z);
    }

    static VORN_NOISE_INLINE void Store3(double* q, Lanes<8> x, Lanes<8> y, Lanes<8> z)
    {
        _mm512_storeu_pd(q, Interleaved<0>(x, y, z));
        _mm512_storeu_pd(q + 8, Interleaved<1>(x, y, z));
        _mm512_storeu_pd(q + 16, Interleaved<2>(x, y, z));
    }

    // Clamp1 in every lane: a maximum or minimum answers its second operand
    // where either is not a number, so not-a-number passes.
    static VORN_NOISE_INLINE void StoreClamped(double* out, Lanes<8> v)
    {
        _mm512_storeu_pd(out, _mm512_min_pd(_mm512_set1_pd(1.0), _mm512_max_pd(_mm512_set1_pd(-1.0), v)));
    }
};
