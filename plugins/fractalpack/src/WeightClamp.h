#pragma once

// The octave weights of the cascading nodes stay within these ranges; a
// weight that is not a number passes unchanged, as it always has.
inline double ClampUnit(double t) { return t > 1.0 ? 1.0 : (t < 0.0 ? 0.0 : t); }
inline double ClampSigned(double t) { return t > 1.0 ? 1.0 : (t < -1.0 ? -1.0 : t); }
