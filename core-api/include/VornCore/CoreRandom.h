#pragma once

// The core's random source: a 48-bit linear congruential generator with the
// classic drand48 constants, shared by the whole process.

// Next uniform number in [0, 1), single precision (24 random bits, exact).
float vorndrand48();

// Seeds the source: the state becomes (seed << 16) | 0x330E, as srand48 does.
void vornsrand48(long seed);
