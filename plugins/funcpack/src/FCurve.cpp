/*
 * Evaluates the node's one editable curve at the input position, for a single point or a block.
 */
#include "FCurve.h"

#include "ValueOps.h"

FCurve::FCurve() : DoubleNode(Identity, 1), curve(std::make_unique<CurveHolder>(1, "Curve"))
{
    AddFixedInput(Position, "Curve position", 0.0);
}

int FCurve::NumCurves() const { return 1; }

CurveHolder* FCurve::GetCurve(int i) const { return i == 0 ? curve.get() : nullptr; }

void FCurve::Natural(double& r, FunContext* c) { r = curve->EvalGrey(ReadInput<double>(GetParam(Position), c)); }

void FCurve::NaturalBlock(double* r, FunContext* b, int nx, int ny)
{
    // The positions are read into r itself and replaced one by one, so no scratch array is needed.
    ReadInputBlock(GetParam(Position), r, b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = curve->EvalGrey(r[i]);
}
