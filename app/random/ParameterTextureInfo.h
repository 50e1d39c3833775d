#pragma once

class Param;

// The parameter a random texture is made for, and whether the texture will
// colour a material of the planet body (only then may it get Slope blends).
class ParameterTextureInfo
{
public:
    explicit ParameterTextureInfo(Param* param);
    virtual ~ParameterTextureInfo();

    Param* GetParam() const { return param; }
    // The parameter holds a Color or ColorA.
    bool IsColour() const;
    // The parameter is the planet body's terrain-height texture (its index 1).
    bool IsPlanetHeight() const;
    void SetOnPlanetBody(bool on) { onPlanetBody = on; }
    bool IsOnPlanetBody() const { return onPlanetBody; }

private:
    Param* param;
    bool onPlanetBody = false;
};
