#pragma once

#include <string>
#include <vector>

#include "VornCore/Curve.h"

class VornInputStream;
class VornOutputStream;

// One to three curves under a name, as a node or a material keeps them.
// Curve 1 is the grey curve that EvalGrey follows.
class CurveHolder
{
public:
    static constexpr int MaxCurves = 3;
    static constexpr unsigned RecordMagic = 0x48565243;   // "CRVH"
    static constexpr unsigned RecordVersion = 1;

    // One curve named "Curve".
    CurveHolder();
    // count is clamped to 1 .. 3.
    CurveHolder(int count, std::string name);
    CurveHolder(const CurveHolder& other) = default;
    CurveHolder& operator=(const CurveHolder& other) = default;
    virtual ~CurveHolder();

    bool operator==(const CurveHolder& o) const;
    bool operator!=(const CurveHolder& o) const { return !(*this == o); }

    int GetNumCurves() const { return static_cast<int>(curves.size()); }
    const std::string& GetName() const { return name; }
    void SetName(const std::string& n) { name = n; }
    // 1-based; null outside 1 .. GetNumCurves().
    Curve* GetCurve(int i);
    const Curve* GetCurve(int i) const;

    // Curve 1 at x.
    double EvalGrey(double x) const;

    bool GetVisible(int i) const;
    void SetVisible(int i, bool v);
    bool GetEnabled(int i) const;
    void SetEnabled(int i, bool e);
    // The holder's rules and ranges: read from curve 1, written to every curve.
    Curve::ClampType GetClampValue() const;
    void SetClampValue(Curve::ClampType c);
    Curve::RangeClampType GetRangeClampValue() const;
    void SetRangeClampValue(Curve::RangeClampType c);
    void GetInputRange(double& lo, double& hi) const;
    void SetInputRange(double lo, double hi);
    void GetOutputRange(double& lo, double& hi) const;
    void SetOutputRange(double lo, double hi);

    // u32 magic, u32 version, u32 curve count (1 to 3), name (tagged string),
    // then each curve's record. Non-zero on success.
    int Save(VornOutputStream& out) const;
    // Reads what Save wrote. On anything else (junk, a foreign file, data cut
    // short) answers 0 and leaves the holder as it was.
    int Load(VornInputStream& in);

private:
    std::vector<Curve> curves;
    std::string name;
};
