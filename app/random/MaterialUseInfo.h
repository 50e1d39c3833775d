#pragma once

class ParamObj;
class Plugged;

// Where an edited material is used: by a world object (the carrier), or in a
// slot of a holder, or nowhere known.
class MaterialUseInfo
{
public:
    MaterialUseInfo() = default;
    explicit MaterialUseInfo(Plugged* carrier);
    MaterialUseInfo(ParamObj* holder, int holderIndex);
    virtual ~MaterialUseInfo();

    // The carrier is the planet body.
    bool IsOnPlanetBody() const;

    Plugged* GetCarrier() const { return carrier; }
    ParamObj* GetHolder() const { return holder; }
    int GetHolderIndex() const { return holderIndex; }

private:
    Plugged* carrier = nullptr;
    ParamObj* holder = nullptr;
    int holderIndex = -1;
};
