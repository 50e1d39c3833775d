#pragma once

#include <string>

#include "FuncPlug.h"
#include "TypedNode.h"

// Scales its type-following "Vector" to the length "Length" (the square root
// of the sum of the squares of every component; r, g, b for a colour, all
// four for a colour with alpha). A zero-length vector has no direction and
// gives zero. Asked for a number or text, the node answers "Length" itself.
class FSetVecLength : public TypedNode<FSetVecLength>
{
public:
    static constexpr NodeIdentity Identity{0x1000e, "Set Vec Length", "Set Vector Length", Utilities, 0};
    static constexpr FollowingInput Inputs[] = {{1, "Vector"}};
    enum Input
    {
        LengthIndex = 0,
        VectorIndex = 1
    };
    static constexpr double DefaultLength = 1.0;
    static constexpr double MaxLength = 1e50;

    FSetVecLength();

    void Point(int& r, FunContext* c);
    void Point(double& r, FunContext* c);
    void Point(std::string& r, FunContext* c);
    template <class T>
    void Point(T& r, FunContext* c);

    void Block(int* r, FunContext* b, int nx, int ny);
    void Block(double* r, FunContext* b, int nx, int ny);
    void Block(std::string* r, FunContext* b, int nx, int ny);
    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny);
};

class FSetVecLengthPlug final : public FuncPlug<FSetVecLength>
{
};
