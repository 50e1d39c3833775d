/*
 * Divides single int and double points; the int path leaves a divisor of -1 to IntRule, since
 * plain division could overflow there.
 */
#include "FDivide.h"

void FDivide::Point(int& r, FunContext* c)
{
    const int b = ReadInput<int>(GetParam(1), c);
    r = b == 0 ? 0 : IntRule(ReadInput<int>(GetParam(0), c), b);
}

void FDivide::Point(double& r, FunContext* c)
{
    const double b = ReadInput<double>(GetParam(1), c);
    r = b == 0.0 || std::isnan(b) ? 0.0 : ReadInput<double>(GetParam(0), c) / b;
}
