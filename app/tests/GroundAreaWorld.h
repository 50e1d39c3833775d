#pragma once

// A fresh default world with one Square Scatterfall area lying on the
// ground, 1000 units a side, for the tests that import terrain into an area
// or export it.
#include <gtest/gtest.h>

#include "VornCore/Core.h"
#include "VornCore/HelperObject.h"

class GroundAreaWorld : public ::testing::Test
{
protected:
    static constexpr double HalfSide = 500.0;

    void SetUp() override
    {
        core = VornInitialize();
        ASSERT_EQ(core->Initialize(nullptr), 1);
        area = dynamic_cast<HelperObject*>(core->Create(SquareScatterfall::ID));
        ASSERT_NE(area, nullptr);
        area->SetPlacement(OnTheGround());
    }
    void TearDown() override { VornUninitialize(core); }

    Core* core = nullptr;
    HelperObject* area = nullptr;

private:
    static Vec3d Unit(Vec3d v)
    {
        v.Normalize();
        return v;
    }

    // East, north and up scaled to the half side, standing on the ground.
    Matrix OnTheGround() const
    {
        const Vec3d up = Unit(Vec3d(0.3, 0.4, 0.8));
        const Vec3d ground = up * core->PlanetHeight(up * core->PlanetRadius(), 1.0);
        const Vec3d east = Unit(CrossProd(Vec3d(0.0, 0.0, 1.0), up));
        const Vec3d north = CrossProd(up, east);
        Matrix m;
        m.SetIdentity();
        const Vec3d rows[4] = {east * HalfSide, north * HalfSide, up * HalfSide, ground};
        for (int r = 0; r < 4; ++r)
        {
            m.m[r][0] = rows[r].x;
            m.m[r][1] = rows[r].y;
            m.m[r][2] = rows[r].z;
        }
        return m;
    }
};
