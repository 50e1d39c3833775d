/*
 * Turns either a hand-written plan or the include arrows into one floor number per folder.
 * Intended reads the plan; Computed orders the folders, ignores the arrows that run against that
 * order and stacks the folders by the rest. Both end in the same vector, indexed by folder, which
 * the queries read; -1 there means no floor, and only Intended leaves it.
 */
#include "Floors.h"

#include <algorithm>
#include <istream>
#include <set>
#include <sstream>

Floors Floors::Intended(std::istream& in, const std::vector<std::string>& folders, std::vector<std::string>& problems)
{
    std::vector<std::vector<std::string>> lines;
    std::string line;
    while (std::getline(in, line))
    {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> names;
        for (std::string name; words >> name;)
            names.push_back(name);
        if (!names.empty())
            lines.push_back(names);
    }
    std::vector<int> floorOf(folders.size(), -1);
    // The first line is the top floor: of three lines it gets 2 and the last gets 0. With no lines
    // the loop does not run and each folder is reported below.
    const int top = static_cast<int>(lines.size()) - 1;
    for (int k = 0; k <= top; ++k)
        for (const std::string& name : lines[static_cast<size_t>(k)])
        {
            const auto found = std::find(folders.begin(), folders.end(), name);
            if (found == folders.end())
                problems.push_back("no folder " + name);
            else
                floorOf[static_cast<size_t>(found - folders.begin())] = top - k;
        }
    for (size_t folder = 0; folder < folders.size(); ++folder)
        if (floorOf[folder] < 0)
            problems.push_back("on no floor: " + folders[folder]);
    return Floors(floorOf);
}

Floors Floors::Computed(int folderCount, const Arrows& arrows)
{
    const auto n = static_cast<size_t>(folderCount);
    std::vector<std::set<int>> out(n);
    std::vector<std::set<int>> in(n);
    for (const auto& [arrow, count] : arrows)
    {
        // The counts are left out: in the ordering, one include weighs as much as fifty.
        out[static_cast<size_t>(arrow.first)].insert(arrow.second);
        in[static_cast<size_t>(arrow.second)].insert(arrow.first);
    }
    std::vector<bool> removed(n, false);
    std::vector<int> top;
    std::vector<int> bottom;
    // Taking a folder out of its neighbours' sets can empty them, which is what lets those
    // neighbours be picked next.
    const auto remove = [&](int folder) {
        removed[static_cast<size_t>(folder)] = true;
        for (const int to : out[static_cast<size_t>(folder)])
            in[static_cast<size_t>(to)].erase(folder);
        for (const int from : in[static_cast<size_t>(folder)])
            out[static_cast<size_t>(from)].erase(folder);
    };
    // The lowest index wins, so equal input gives equal floors.
    const auto pick = [&](auto&& fits) {
        for (int folder = 0; folder < folderCount; ++folder)
            if (!removed[static_cast<size_t>(folder)] && fits(static_cast<size_t>(folder)))
                return folder;
        return -1;
    };
    for (size_t left = n; left > 0; --left)
    {
        int folder = pick([&](size_t f) { return out[f].empty(); });
        if (folder >= 0)
        {
            bottom.push_back(folder);
            remove(folder);
            continue;
        }
        folder = pick([&](size_t f) { return in[f].empty(); });
        if (folder < 0)
        {
            // No folder is free at either end, so a loop remains; it is broken at the folder whose
            // outgoing neighbours most outnumber its incoming ones. With arrows 0 to 1, 1 to 2 and
            // 2 to 0, all spreads are 0 and folder 0 is taken; then 2 and 1 go to the bottom, the
            // order is 0, 1, 2 and their floors are 2, 1, 0.
            int best = -1;
            long bestSpread = 0;
            for (int f = 0; f < folderCount; ++f)
            {
                const auto u = static_cast<size_t>(f);
                const long spread = static_cast<long>(out[u].size()) - static_cast<long>(in[u].size());
                if (!removed[u] && (best < 0 || spread > bestSpread))
                {
                    best = f;
                    bestSpread = spread;
                }
            }
            folder = best;
        }
        top.push_back(folder);
        remove(folder);
    }
    // The first folder put in bottom belongs last, hence the reversal.
    std::vector<int> order = top;
    order.insert(order.end(), bottom.rbegin(), bottom.rend());
    std::vector<int> position(n, 0);
    for (size_t k = 0; k < order.size(); ++k)
        position[static_cast<size_t>(order[k])] = static_cast<int>(k);
    // Bottom first, so each folder's lower neighbours have their floors.
    std::vector<int> floorOf(n, 0);
    for (auto folder = order.rbegin(); folder != order.rend(); ++folder)
        for (const auto& [arrow, count] : arrows)
            if (arrow.first == *folder && position[static_cast<size_t>(arrow.second)] > position[static_cast<size_t>(*folder)])
                floorOf[static_cast<size_t>(*folder)] =
                    std::max(floorOf[static_cast<size_t>(*folder)], floorOf[static_cast<size_t>(arrow.second)] + 1);
    return Floors(floorOf);
}

// Counts floors in use, not the highest number: a plan line with only unknown names adds nothing.
int Floors::Count() const
{
    std::set<int> distinct;
    for (const int floor : floorOf)
        if (floor >= 0)
            distinct.insert(floor);
    return static_cast<int>(distinct.size());
}
