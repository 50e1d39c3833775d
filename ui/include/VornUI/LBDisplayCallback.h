#pragma once

class VornListBox;

// Refills a list box just before its drop-down opens.
class LBDisplayCallback
{
public:
    LBDisplayCallback() = default;
    LBDisplayCallback(const LBDisplayCallback&) = default;
    LBDisplayCallback& operator=(const LBDisplayCallback&) = default;
    virtual ~LBDisplayCallback();

    virtual void UpDateData(VornListBox* box) = 0;
};
