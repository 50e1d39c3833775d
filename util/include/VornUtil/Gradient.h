#pragma once

#include <map>
#include <string>
#include <vector>

#include "VornUtil/Color.h"

class VornInputStream;
class VornOutputStream;

// Named colour ramp over positions 0 to 1. Each channel is its own
// piecewise-linear curve through the control points that carry it.
class Gradient
{
public:
    struct CONTROL_POINT
    {
        unsigned id;     // given by the gradient, never 0 for a stored point
        double position; // 0 to 1
        Color colour;
        bool inRed;
        bool inGreen;
        bool inBlue;
    };

    // Two points, black at 0 and white at 1, named "Gradient".
    Gradient();
    explicit Gradient(const std::string& name);
    Gradient(const Gradient& other);
    Gradient& operator=(const Gradient& other);
    virtual ~Gradient();

    // Adds the two default points and name; existing points stay.
    void Init();
    void Clear();

    std::string GetName() const { return name; }
    void SetName(const std::string& n) { name = n; }

    // Stores a copy under a new id (the argument's id is ignored) and
    // returns the id; the position is clamped to [0, 1].
    unsigned AddPoint(const CONTROL_POINT& p);
    bool SetPoint(unsigned id, const CONTROL_POINT& p);
    bool GetPoint(unsigned id, CONTROL_POINT& p) const;
    bool DeletePoint(unsigned id);
    // The point nearest x; a tie goes to the lower one.
    bool GetClosest(double x, CONTROL_POINT& p) const;
    // Ordered by position; callers may change the colours in place.
    const std::vector<CONTROL_POINT*>& GetSortedPoints() const { return sorted; }

    void GetColour(double x, Color& c) const;
    void GetColour(int count, const double* x, Color* c) const;

    // Mirrors the ramp: every position p becomes 1 - p.
    void Flip();
    // Adds a point at x that leaves every colour as it was.
    void AddSpuriousPoint(double x);
    // 1 when positions, colours and flags match point for point (ids and
    // names are not compared), else 0.
    int IsIdentical(const Gradient* other) const;

    // Blending of gradients with the same points: zero the colours, then add
    // weighted colours of others, paired by position order.
    void StartAccumulate();
    void Accumulate(const Gradient* other, double weight);
    // Gives this gradient a point at every position the other one has.
    void CreateNecessaryPoints(const Gradient* other);

    static bool SaveToStream(VornOutputStream& out, const Gradient& g);
    // False for an unknown magic, with the gradient untouched. Throws
    // "File corrupt" on damaged data; the gradient is then untouched too.
    // Points get the ids 1, 2, 3 ... in file order.
    static bool LoadFromStream(VornInputStream& in, Gradient& g);

    // No gradient of a saved file has anywhere near this many points.
    static constexpr unsigned MaxStoredPoints = 1u << 16;

private:
    using PointList = std::vector<CONTROL_POINT*>;

    unsigned GetNewID();
    static bool AddToChannel(PointList& channel, CONTROL_POINT* p);
    static bool RemoveFromChannel(PointList& channel, CONTROL_POINT* p);
    bool AddToColCache(CONTROL_POINT* p);
    bool RemoveFromColCaches(CONTROL_POINT* p);
    PointList& Channel(int c);
    const PointList& Channel(int c) const;
    // Stores points read from a file, numbered in file order, in one sort.
    void AddSavedPoints(const std::vector<CONTROL_POINT>& points);
    void Swap(Gradient& other);

    PointList sorted;
    PointList red;
    PointList green;
    PointList blue;
    std::map<unsigned, CONTROL_POINT> store;
    unsigned idCounter = 1;
    std::string name;
};

VornOutputStream& operator<<(VornOutputStream& out, const Gradient& g);
// Throws "Gradient Load Error: Magic number now found\n" for an unknown magic.
VornInputStream& operator>>(VornInputStream& in, Gradient& g);
