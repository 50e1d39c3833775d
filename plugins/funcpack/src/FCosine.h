/*
 * Gives the trigonometric base its cosine rule; Of takes radians, so the node's degrees must be
 * converted before it is called.
 */
#pragma once

#include <cmath>

#include "FuncPlug.h"
#include "TrigNode.h"

// The cosine of an angle in degrees.
class FCosine : public TrigNode<FCosine>
{
public:
    static constexpr NodeIdentity Identity{0x10012, "Cosine", "Cosine", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Cosine point"}};

    static double Of(double radians) { return std::cos(radians); }
};

class FCosinePlug final : public FuncPlug<FCosine>
{
};
