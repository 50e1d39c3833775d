#pragma once

class VornListButton;

// Refills a list button just before its drop-down opens.
class LButDisplayCallback
{
public:
    LButDisplayCallback() = default;
    LButDisplayCallback(const LButDisplayCallback&) = default;
    LButDisplayCallback& operator=(const LButDisplayCallback&) = default;
    virtual ~LButDisplayCallback();

    virtual void UpDateData(VornListButton* button) = 0;
};
