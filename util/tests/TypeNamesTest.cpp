/*
 * Checks that GetTypeName names the values 0 to 8 and answers "Unknown" for 9, -1 and 9999999,
 * which a cast can turn into a PTYPE.
 */
#include "VornUtil/TypeNames.h"

#include <gtest/gtest.h>

TEST(TypeNames, EveryKindAndUnknowns)
{
    struct Case
    {
        int type;
        const char* name;
    };
    const Case cases[] = {
        {0, "int"},          {1, "double"}, {2, "Vec2D"},  {3, "Vec3D"},  {4, "Vec4D"},   {5, "Quaternion"},
        {6, "Color"},        {7, "ColorA"}, {8, "String"}, {9, "Unknown"}, {-1, "Unknown"}, {9999999, "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetTypeName(static_cast<PTYPE>(c.type)), c.name) << c.type;
}
