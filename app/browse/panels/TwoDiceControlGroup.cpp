#include "browse/panels/TwoDiceControlGroup.h"

#include "browse/panels/BlendOMatic.h"

TwoDiceControlGroup::~TwoDiceControlGroup() = default;

void TwoDiceControlGroup::ControlSelected(unsigned id, VornControl*)
{
    switch (id)
    {
    case BlendOMatic::RandomiseId:
        blender->Randomise();
        break;
    case BlendOMatic::PerturbId:
        blender->Perturb(BlendOMatic::PerturbAmount);
        break;
    case BlendOMatic::ApplyId:
        blender->ApplySliders();
        break;
    default:
        break;
    }
}
