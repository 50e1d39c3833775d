#pragma once

#include "UnitGraph.h"

#include <vector>

// What holds one loop of units together: for each unit of the loop, how
// many folders include it from inside the loop and the largest loop left
// when those includes go; for each include inside the loop, the largest
// loop left without it. The smaller what is left, the more an include
// closes the loop.
class LoopCuts
{
public:
    struct Hub
    {
        int unit = 0;
        int includerFolders = 0;
        int includers = 0;
        int largestLeft = 0;
    };
    struct Cut
    {
        int from = 0;
        int to = 0;
        int largestLeft = 0;
    };

    LoopCuts(const UnitGraph& units, const std::vector<int>& members);

    // Fewest left first, then most folders.
    const std::vector<Hub>& Hubs() const { return hubs; }
    // Fewest left first.
    const std::vector<Cut>& Cuts() const { return cuts; }
    // The largest loop left when nothing inside the loop includes these units.
    int LargestWithoutIncludesOf(const std::vector<int>& units) const;

private:
    // Largest loop among the members with the includes for which `dropped` is true left out.
    template <typename Dropped> int LargestWithout(const Dropped& dropped) const;

    std::vector<int> members;
    // Includes inside the loop, each pair of units once, as member positions.
    std::vector<std::pair<int, int>> inside;
    std::vector<Hub> hubs;
    std::vector<Cut> cuts;
};
