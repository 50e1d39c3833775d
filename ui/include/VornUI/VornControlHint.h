#pragma once

// The payload of a control group's broadcast. Receivers recognise a hint by
// its dynamic type; the sender builds it for one call, so receivers neither
// keep nor delete it.
class VornControlHint
{
public:
    VornControlHint() = default;
    VornControlHint(const VornControlHint&) = default;
    VornControlHint& operator=(const VornControlHint&) = default;
    virtual ~VornControlHint();
};
