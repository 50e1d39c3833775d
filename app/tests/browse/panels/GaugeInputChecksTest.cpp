// The checks that turn away unusable values typed into the navigation
// gauges' latitude, longitude and field-of-view boxes.
#include <string>

#include <gtest/gtest.h>

#include "browse/panels/GaugeInputChecks.h"

namespace
{
// One text and the verdict expected for it. A check returns the problem in words, and an empty
// string when the text is accepted.
struct Case
{
    std::string (*check)(const std::string&);
    const char* text;
    bool accepted;
};

// Angles are degrees, minutes, seconds and a hemisphere letter, where blanks and lower case are
// allowed. The limit counts the whole angle: 90,0,0 passes but 90,0,1 is one second too far, and
// 60 minutes are refused even at 10 degrees. 1e3 is read as no usable longitude, being 1000 if
// taken as a number. For the field of view both ends are excluded, so 179.99 passes and 180 does
// not. The bytes C2 B0 are the degree sign in UTF-8, accepted after the number.
const Case Cases[] = {
    {gaugeinput::LatitudeProblem, "28,38,52,N", true},
    {gaugeinput::LatitudeProblem, " 90 , 0 , 0 , s ", true},
    {gaugeinput::LatitudeProblem, "0,0,0,S", true},
    {gaugeinput::LatitudeProblem, "90,0,1,N", false},
    {gaugeinput::LatitudeProblem, "95,0,0,N", false},
    {gaugeinput::LatitudeProblem, "-10,0,0,N", false},
    {gaugeinput::LatitudeProblem, "10,60,0,N", false},
    {gaugeinput::LatitudeProblem, "nan,0,0,N", false},
    {gaugeinput::LatitudeProblem, "inf,0,0,N", false},
    {gaugeinput::LatitudeProblem, "10,0,0,W", false},
    {gaugeinput::LatitudeProblem, "10,0,0", false},
    {gaugeinput::LatitudeProblem, "north", false},
    {gaugeinput::LatitudeProblem, "", false},
    {gaugeinput::LongitudeProblem, "180,0,0,E", true},
    {gaugeinput::LongitudeProblem, "12,5.5,0,w", true},
    {gaugeinput::LongitudeProblem, "181,0,0,W", false},
    {gaugeinput::LongitudeProblem, "10,0,0,N", false},
    {gaugeinput::LongitudeProblem, "1e3,0,0,W", false},
    {gaugeinput::FieldOfViewProblem, "60", true},
    {gaugeinput::FieldOfViewProblem, " 0.05 ", true},
    {gaugeinput::FieldOfViewProblem, "179.99", true},
    {gaugeinput::FieldOfViewProblem, "45.00\xC2\xB0", true},
    {gaugeinput::FieldOfViewProblem, "0", false},
    {gaugeinput::FieldOfViewProblem, "-5", false},
    {gaugeinput::FieldOfViewProblem, "180", false},
    {gaugeinput::FieldOfViewProblem, "nan", false},
    {gaugeinput::FieldOfViewProblem, "wide", false},
    {gaugeinput::FieldOfViewProblem, "45x", false},
    {gaugeinput::FieldOfViewProblem, "", false},
};
} // namespace

TEST(GaugeInputChecks, AcceptUsableTextsAndNameTheProblemOfOthers)
{
    // The failure message quotes the text and the problem returned, since the line number is the
    // same for all rows.
    for (const Case& c : Cases)
    {
        const std::string problem = c.check(c.text);
        EXPECT_EQ(problem.empty(), c.accepted) << '"' << c.text << "\": " << problem;
    }
    // The table only tells accepted from refused; these three make sure the message also names the
    // limit the user has to keep.
    EXPECT_NE(gaugeinput::LatitudeProblem("95,0,0,N").find("at most 90 degrees"), std::string::npos);
    EXPECT_NE(gaugeinput::LongitudeProblem("x").find("at most 180 degrees"), std::string::npos);
    EXPECT_NE(gaugeinput::FieldOfViewProblem("0").find("above 0 and below 180"), std::string::npos);
}
