/*
 * Acts on the press of a button, not its release, by calling the blender that owns the group.
 */
#include "browse/panels/TwoDiceControlGroup.h"

#include "browse/panels/BlendOMatic.h"

TwoDiceControlGroup::~TwoDiceControlGroup() = default;

void TwoDiceControlGroup::ControlSelected(unsigned id, VornControl*)
{
    switch (id)
    {
    case BlendOMatic::RandomiseId:
        owner->Randomise();
        break;
    case BlendOMatic::PerturbId:
        // The strength is a fixed constant of the blender, so each press perturbs by the same
        // amount.
        owner->Perturb(BlendOMatic::PerturbAmount);
        break;
    case BlendOMatic::ApplyId:
        owner->ApplySliders();
        break;
    default:
        break;
    }
}
