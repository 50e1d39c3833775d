#pragma once

class Core;

// Fills an emptied world with the default scene of a new planet: a camera
// 200 above the ground, two lights, a sun, the sky, the planet body of
// radius 6,000,000 whose height a fractal node drives, its material and an
// ocean.
void BuildDefaultScene(Core& core);
