#pragma once

#include <memory>

#include "VornUtil/Color.h"

class BlockEvaluator;
class FunContext;
class Material;

// The land's colours for the 3-D view: a material's unshaded colour at each
// ground context of a block, worked out on an evaluator's threads as the
// heights are (the view lights the ground with OpenGL). Elements whose
// evaluate flag is 0 are left alone; a colour that is not a number becomes
// Material::UndefinedColour.
class LandColours
{
public:
    LandColours();
    ~LandColours();
    LandColours(const LandColours&) = delete;
    LandColours& operator=(const LandColours&) = delete;

    // Null evaluator: on the calling thread.
    void Evaluate(Material& material, FunContext* block, int nx, int ny, Color* colours, BlockEvaluator* evaluator);

private:
    class Node;
    std::unique_ptr<Node> node;
};
