/*
 * Measures how far a loop of units shrinks when includes are taken away. The constructor reduces
 * the includes to distinct pairs inside the loop, then drops all includes of one unit at a time
 * for the hubs and one pair at a time for the cuts. Each trial rebuilds the graph in
 * LargestWithout and searches it anew, so large loops cost one search per unit and per pair.
 */
#include "LoopCuts.h"

#include "StrongComponents.h"

#include <algorithm>
#include <set>

// The loop has to come sorted in ascending order, since positionOf runs a binary search on it; -1
// marks a unit outside the loop.
LoopCuts::LoopCuts(const UnitGraph& units, const std::vector<int>& loop)
    : members(loop)
{
    const auto positionOf = [&](int file) {
        const auto found = std::lower_bound(members.begin(), members.end(), file);
        return found != members.end() && *found == file ? static_cast<int>(found - members.begin()) : -1;
    };
    std::set<std::pair<int, int>> pairs;
    for (const auto& include : units.Includes())
    {
        const int from = positionOf(include.first);
        const int to = positionOf(include.second);
        if (from >= 0 && to >= 0 && from != to)
            pairs.insert({from, to});
    }
    inside.assign(pairs.begin(), pairs.end());
    for (size_t target = 0; target < members.size(); ++target)
    {
        std::set<int> includerFolders;
        int includers = 0;
        for (const auto& [from, to] : inside)
            if (to == static_cast<int>(target))
            {
                includerFolders.insert(units.FolderOf(members[static_cast<size_t>(from)]));
                ++includers;
            }
        const int left = LargestWithout([&](const std::pair<int, int>& edge) { return edge.second == static_cast<int>(target); });
        // The pairs hold positions, so members turns them back into unit numbers for the results.
        hubs.push_back({members[target], static_cast<int>(includerFolders.size()), includers, left});
    }
    // The unit number settles the last ties, which makes the order repeatable.
    std::sort(hubs.begin(), hubs.end(), [](const Hub& a, const Hub& b) {
        if (a.largestLeft != b.largestLeft)
            return a.largestLeft < b.largestLeft;
        if (a.includerFolders != b.includerFolders)
            return a.includerFolders > b.includerFolders;
        return a.unit < b.unit;
    });
    for (const auto& edge : inside)
    {
        const int left = LargestWithout([&](const std::pair<int, int>& other) { return other == edge; });
        cuts.push_back({members[static_cast<size_t>(edge.first)], members[static_cast<size_t>(edge.second)], left});
    }
    // A stable sort keeps equal cuts in the order of their pairs.
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.largestLeft < b.largestLeft; });
}

int LoopCuts::LargestWithoutIncludesOf(const std::vector<int>& units) const
{
    return LargestWithout([&](const std::pair<int, int>& edge) {
        // Units outside the loop match no pair and change nothing.
        return std::find(units.begin(), units.end(), members[static_cast<size_t>(edge.second)]) != units.end();
    });
}

template <typename Dropped> int LoopCuts::LargestWithout(const Dropped& dropped) const
{
    std::vector<std::vector<int>> next(members.size());
    for (const auto& edge : inside)
        if (!dropped(edge))
            next[static_cast<size_t>(edge.first)].push_back(edge.second);
    return StrongComponents(next).Largest();
}
