#pragma once

#include "VornUtil/ColorA.h"

class Curve;
class wxDC;

// The curve display's view: a bar's slider s and zoom z (the visible share
// of the unit interval) map display fractions to unit coordinates and back.

// The unit coordinate at display fraction f.
double ViewToUnit(double f, double s, double z);
// The display fraction of unit coordinate u. A zoom of zero (or less) is
// taken as the smallest zoom a bar can reach, so the answer stays finite.
double UnitToView(double u, double s, double z);
// A display coordinate as a pixel: truncated toward zero, held well inside
// the int range (far-off points of a deep zoom, NaN to the low end).
int ViewPixel(double v);

// Draws the curve over the whole DC for the unit window xLeft..xRight,
// yBottom..yTop, one sample per pixel column; answers true.
bool PlotCurve(wxDC* dc, const Curve* curve, double xLeft, double yBottom, double xRight, double yTop,
               const ColorA& colour, bool dashed);
