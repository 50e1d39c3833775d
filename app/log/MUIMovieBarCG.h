#pragma once

#include "VornUI/VornMovieBarCG.h"

class VornMUIMovieEdit;

// The movie editor's bar: holding the position marker pauses playback,
// dragging it seeks, and the start and end markers set the played range.
class MUIMovieBarCG : public VornMovieBarCG
{
public:
    explicit MUIMovieBarCG(VornMUIMovieEdit* owner) : owner(owner) {}
    ~MUIMovieBarCG() override;

    using VornMovieBarCG::ControlSelected;
    using VornMovieBarCG::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void TimeDrag(unsigned id, VornControl* bar) override;
    void StartTimeDrag(unsigned id, VornControl* bar) override;
    void EndTimeDrag(unsigned id, VornControl* bar) override;

private:
    // The path to the bar's position, in the playback duration it has now.
    void SeekToBar();

    VornMUIMovieEdit* owner;
};
