#pragma once

#include "VornCore/RenderObject.h"

// Moons, rings and suns (object type 17): far objects, drawn in the view's
// far pass and never picked. Their frame is centred on the planet (the
// translation row stays at the origin): a satellite stands along its
// direction from the planet centre at its distance. The view, the renderer
// and picking all place it through Centre().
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
    // A distance that is not positive and finite is refused (kept as it was).
    virtual void SetDistance(double d);
    // Points the satellite at p's direction from the planet centre; its
    // distance stays. A zero or non-finite p changes nothing.
    void SetPosition(const Vec3d& p);
    // The unit direction from the planet centre towards the satellite: the
    // placement's direction row (a sun's direction parameter).
    virtual Vec3d PlaceDirection() const;
    // Where the satellite stands, planet-centred: direction times distance.
    // (Hides Placed::Centre, which answers the frame's origin.)
    Vec3d Centre() const { return PlaceDirection() * distance; }

protected:
    // Turns the frame so its direction row becomes the unit vector d.
    virtual void SetPlaceDirection(const Vec3d& d);

private:
    double distance = 1.5e11;
};

// The sun: parameter 3 is the direction towards it at the reference time
// (time of day + sun position + parameter 5 "Time Offset" = 0.75 turn, year
// time 0.25); the time turns it (Direction). Sub-plug 0 holds its body and
// sub-plug 1 its light source (the world's distant light, which the core
// points along the sun); both only refer to world objects.
class Sun : public Satellite
{
public:
    static constexpr unsigned ID = 0x20015;
    static constexpr int DirectionIndex = 3;
    static constexpr int TimeOffsetIndex = 5;
    // How far the time of year moves the sun north and south (radians).
    static constexpr double AxialTilt = 0.40910517666747087;
    static constexpr int BodySlot = 0;
    static constexpr int LightSlot = 1;

    Sun();
    ~Sun() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    int SubPlugCreate(int slot) const override;

    // Older worlds kept the camera in a sub-plug slot: the slot is emptied
    // (the camera stays the world's).
    int PostLoad(TList<Plugged*>* loaded) override;

    // The unit direction towards the sun now: parameter 3 turned about the
    // planet's axis (z) by the time of day, and north or south by the time
    // of year, with the core's time values (none turn it without a core).
    Vec3d Direction() const;
    // Sets parameter 3 so that Direction answers d at the current time,
    // then Update(3). A zero or non-finite d changes nothing.
    void SetDirection(const Vec3d& d);
    Vec3d PlaceDirection() const override { return Direction(); }
    void Draw(const DrawRecord& record) override;

protected:
    void SetPlaceDirection(const Vec3d& d) override;
};

// A moon: parameter 0 its radius, parameter 1 its colour. Sub-plug 0 holds
// its body and sub-plug 1 its light source; both only refer to world
// objects, which editors delete themselves (SetSubPlug(i, null), then
// Core::Delete) when the moon's parts go with it.
class Moon : public Satellite
{
public:
    static constexpr unsigned ID = 0x20014;

    Moon();
    ~Moon() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    int SubPlugCreate(int slot) const override;
};

// A ring around the planet: parameter 0 its inner distance (the outer one is
// the satellite distance), parameter 1 its colour. It lies in the plane
// through the planet centre across its placement's up row. The inner
// distance never exceeds the outer one: Update(0) clamps parameter 0 to the
// outer distance, SetDistance below the inner distance lowers the inner
// distance with it, and a record with inner > outer is refused.
class PRing : public Satellite
{
public:
    static constexpr unsigned ID = 0x20022;
    static constexpr int InnerIndex = 0;

    PRing();
    ~PRing() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    int Load(VornInputStream& in) override;
    void Update(int index, FunContext* ctx) override;
    void SetDistance(double d) override;

    double InnerDistance() const;
    // The unit normal of the ring's plane.
    Vec3d PlaneNormal() const;

private:
    // While a record is read the outer distance is not known yet: the
    // inner one is checked once both are in.
    bool readingRecord = false;
};
