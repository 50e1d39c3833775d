#pragma once

#include "FractalNode.h"

// Heterofractal: every octave scales the running value by one plus its
// weighted signal, so rough ground grows rougher and level ground stays smooth.
class FHeterofractal : public FractalNode
{
public:
    static constexpr unsigned ID = 0x180005;

    FHeterofractal();
    ~FHeterofractal() override;

    int OldVersionParamLoad(int version, VornInputStream& in) override;
    int OldVersionNumParams(int version) const override;
    int ParamVersionConvert(int version, int index) const override;

private:
    static OldVersionSlots OldSlots(int version);

    static const FractalLayout Layout;
};
