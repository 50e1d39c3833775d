#pragma once

#include "VornUI/VornControlGroup.h"

// The control group of a movie bar: the bar calls TimeDrag when its knob
// (the current time) moves, and StartTimeDrag or EndTimeDrag after moving a
// marker. The hooks carry no value; owners read the bar's GetValue,
// GetStart and GetEnd there.
class VornMovieBarCG : public VornControlGroup
{
public:
    VornMovieBarCG() = default;
    VornMovieBarCG(const VornMovieBarCG& other) = default;
    VornMovieBarCG& operator=(const VornMovieBarCG& other) = default;
    ~VornMovieBarCG() override;

    virtual void TimeDrag(unsigned id, VornControl* bar);
    virtual void StartTimeDrag(unsigned id, VornControl* bar);
    virtual void EndTimeDrag(unsigned id, VornControl* bar);
};
