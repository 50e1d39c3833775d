#pragma once

class Color;

// Random colours in five styles (0 to 4 in this order). The HSV styles fill
// hue, saturation and value and convert them to RGB in place.
void RandomRGBColour(Color& colour);
void RandomVividColour(Color& colour);
void RandomPastelColour(Color& colour);
void RandomDarkColour(Color& colour);
// Earthy tones: one draw picks a palette row, then hue, saturation, value.
void RandomNaturalColour(Color& colour);

// Style 0 to 4 as above; other styles leave the colour as it was.
void RandomStyleColour(int style, Color& colour);
