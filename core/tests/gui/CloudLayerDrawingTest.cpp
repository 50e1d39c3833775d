// The cloud layers' cache in a real OpenGL context: a layer's cap and cover
// are made once and kept while nothing they depend on changes.
#include <vector>

#include <gtest/gtest.h>

#include "VornTesting/HeadlessGLContext.h"
#include "display/CloudLayerDrawing.h"

TEST(CloudLayerDrawing, KeepsCapAndCoverUntilTheLayerOrTheEyeMovesOn)
{
    HeadlessGLContext context;
    ASSERT_TRUE(context.Made()) << context.Error();
    constexpr double Radius = 6.0e6;
    const double ground = Radius - 500.0;
    std::vector<CloudLayerLook> layers{{3000.0, 0.5, Color(1.0)}};
    const Vec3d eye(Radius + 200.0, 0.0, 0.0);
    CloudLayerDrawing clouds;
    clouds.Follow(layers, Radius, eye, ground);
    ASSERT_EQ(clouds.Count(), 1);
    const long made = clouds.Remakes();
    EXPECT_EQ(made, 2) << "one cap, one cover";

    struct Case
    {
        const char* what;
        double altitude, cover;
        Color colour;
        Vec3d eye;
        long remakes;
    };
    const Case cases[] = {
        {"nothing changed", 3000.0, 0.5, Color(1.0), eye, 0},
        {"a new colour is drawn, not made", 3000.0, 0.5, Color(0.5), eye, 0},
        {"the eye walks a kilometre", 3000.0, 0.5, Color(0.5), Vec3d(Radius + 200.0, 1000.0, 0.0), 0},
        {"the cover", 3000.0, 0.7, Color(0.5), eye, 1},
        {"the altitude", 4000.0, 0.7, Color(0.5), eye, 2},
        {"the eye flies 500 km", 4000.0, 0.7, Color(0.5), Vec3d(Radius + 200.0, 500000.0, 0.0), 2},
        {"the eye climbs to orbit", 4000.0, 0.7, Color(0.5), Vec3d(Radius + 1.5e7, 0.0, 0.0), 2},
    };
    for (const Case& c : cases)
    {
        layers[0] = {c.altitude, c.cover, c.colour};
        const long before = clouds.Remakes();
        clouds.Follow(layers, Radius, c.eye, ground);
        EXPECT_EQ(clouds.Remakes() - before, c.remakes) << c.what;
    }
    // A clear layer or one inside the planet is no shell at all.
    clouds.Follow({{3000.0, 0.0, Color(1.0)}, {-7.0e6, 0.5, Color(1.0)}}, Radius, eye, ground);
    EXPECT_EQ(clouds.Count(), 0);
}
