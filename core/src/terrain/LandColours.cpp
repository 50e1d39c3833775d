/*
 * Wraps a material in a function node so that a block evaluator can run it. Evaluate points the
 * node at the material, then hands it to the evaluator or runs it directly.
 */
#include "LandColours.h"

#include <cmath>

#include "VornCore/BlockEvaluator.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"

// The evaluator runs functions: this one answers the material's colour, so
// the land's colours share the heights' worker threads and bands.
class LandColours::Node : public Function
{
public:
    // Borrowed, not owned; it must be set before either method below runs.
    Material* material = nullptr;

    void Eval(Color& result, FunContext* ctx) override
    {
        const Color c = material->UnshadedColour(ctx);
        result = std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) ? c : Color(0.5, 0.5, 0.5);
    }

    void SIMDEval(Color* results, FunContext* block, int nx, int ny) override
    {
        material->SIMDUnshadedColour(results, block, nx, ny);
        for (int k = 0; k < nx * ny; ++k)
            if (block[k].evaluate != 0)
                results[k] = Material::Defined(results[k]);
    }
};

LandColours::LandColours() : node(std::make_unique<Node>()) {}

LandColours::~LandColours() = default;

void LandColours::Evaluate(Material& material, FunContext* block, int nx, int ny, Color* colours,
                           BlockEvaluator* evaluator)
{
    // The one node is shared by all calls on this object, so calls with different materials must
    // not overlap.
    node->material = &material;
    if (evaluator != nullptr)
        evaluator->Evaluate(*node, colours, block, nx, ny);
    else
        node->SIMDEval(colours, block, nx, ny);
}
