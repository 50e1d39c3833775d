#pragma once

#include "VornCore/RenderObject.h"

// Moons, rings and suns (object type 17): far objects, drawn in the view's
// far pass and never picked.
class Satellite : public RenderObject
{
public:
    Satellite();
    ~Satellite() override;
    OTYPE ObjectType() const override;
    // The parameter block, then the distance (positive and finite).
    int Load(VornInputStream& in) override;
    int Save(VornOutputStream& out) override;

    double GetDistance() const { return distance; }
    void SetDistance(double d);
    void SetPosition(const Vec3d& p);

private:
    double distance = 1.5e11;
};

// The sun: parameter 3 is the direction towards it. Sub-plug 0 holds its
// body and sub-plug 1 its light source; both only refer to world objects.
class Sun : public Satellite
{
public:
    static constexpr unsigned ID = 0x20015;
    static constexpr int DirectionIndex = 3;

    Sun();
    ~Sun() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    int SubPlugCreate(int slot) const override;

    Vec3d Direction() const;
    void Draw(const DrawRecord& record) override;
};

// A moon: parameter 0 its radius, parameter 1 its colour. Sub-plug 0 holds
// its body and sub-plug 1 its light source; the moon owns both.
class Moon : public Satellite
{
public:
    static constexpr unsigned ID = 0x20014;

    Moon();
    ~Moon() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
};

// A ring around the planet: parameter 0 its inner distance (the outer one is
// the satellite distance), parameter 1 its colour.
class PRing : public Satellite
{
public:
    static constexpr unsigned ID = 0x20022;

    PRing();
    ~PRing() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
};
