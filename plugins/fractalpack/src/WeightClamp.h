#pragma once

// The octave weights of the cascading nodes stay within these ranges; a
// weight that is not a number passes unchanged, as it always has. T is a
// double or a vector of them (see FractalLaneKernels.h), clamped lane by lane.
template <class T>
inline T ClampUnit(T t)
{
    const T one = T{} + 1.0;
    const T zero = T{};
    return t > one ? one : (t < zero ? zero : t);
}

template <class T>
inline T ClampSigned(T t)
{
    const T one = T{} + 1.0;
    const T minusOne = T{} - 1.0;
    return t > one ? one : (t < minusOne ? minusOne : t);
}
