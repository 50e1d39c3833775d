#pragma once

class Gradient;

// A new random gradient: the two default end points, 0 to 9 inner points at
// random places, and every point coloured in one random style.
Gradient MakeRandomGradient();

// A jittered copy of g: every colour channel moved a little (kept in 0..1),
// every inner point's position moved a little (end points stay).
Gradient PerturbGradient(Gradient g);
