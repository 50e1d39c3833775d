#pragma once

#include <cstring>
#include <type_traits>

// Two block elements side by side in the SSE2 registers every x86-64 has:
// the octave rules run on both lanes at once, each lane doing exactly the
// operations one element's rule would, in the same order.
typedef double OctaveLanes __attribute__((vector_size(16)));
typedef long long OctaveMask __attribute__((vector_size(16)));
constexpr int OctaveLaneCount = 2;

inline bool AllLanes(OctaveMask m) { return m[0] && m[1]; }
inline bool AnyLane(OctaveMask m) { return m[0] || m[1]; }

// Rule state r takes the lanes of a where m is set. Rule states are made of
// lane vectors only.
template <class R>
void TakeLanes(R& r, const R& a, OctaveMask m)
{
    static_assert(std::is_trivially_copyable_v<R> && sizeof(R) % sizeof(OctaveLanes) == 0);
    constexpr int fields = static_cast<int>(sizeof(R) / sizeof(OctaveLanes));
    OctaveLanes to[fields];
    OctaveLanes from[fields];
    std::memcpy(to, &r, sizeof(R));
    std::memcpy(from, &a, sizeof(R));
    for (int k = 0; k < fields; ++k)
        to[k] = m ? from[k] : to[k];
    std::memcpy(&r, to, sizeof(R));
}
