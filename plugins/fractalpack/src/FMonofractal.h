#pragma once

#include "FractalNode.h"

// Monofractal: a plain spectral sum of independent octaves, with no offset,
// gain or cascade between them.
class FMonofractal : public FractalNode
{
public:
    static constexpr unsigned ID = 0x180001;

    FMonofractal();
    ~FMonofractal() override;

    int OldVersionParamLoad(int version, VornInputStream& in) override;
    int OldVersionNumParams(int version) const override;
    int ParamVersionConvert(int version, int index) const override;

private:
    static OldVersionSlots OldSlots(int version);

    static const FractalLayout Layout;
};
