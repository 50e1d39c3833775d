#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Folders set on floors, 0 the lowest. An arrow should point down, from a
// higher floor to a lower one; one between folders of the same floor points
// sideways, one to a higher floor points up.
class Floors
{
public:
    using Arrows = std::map<std::pair<int, int>, int>;

    // The floors as intended: one line a floor, the top floor first, folder
    // names separated by spaces; '#' starts a comment. A folder on no line
    // and a named folder that does not exist are reported in `problems`.
    static Floors Intended(std::istream& in, const std::vector<std::string>& folders,
                           std::vector<std::string>& problems);
    // Floors worked out from the arrows: the folders are put in an order
    // that leaves few arrows pointing back (the greedy method of Eades, Lin
    // and Smyth), the arrows that still point back are set aside, and each
    // folder stands one floor above the highest it includes.
    static Floors Computed(int folderCount, const Arrows& arrows);

    int Count() const;
    int Of(int folder) const { return floorOf[static_cast<size_t>(folder)]; }
    bool Placed(int folder) const { return Of(folder) >= 0; }
    bool PointsUp(int from, int to) const { return Placed(from) && Placed(to) && Of(to) > Of(from); }
    bool PointsSideways(int from, int to) const { return Placed(from) && Placed(to) && Of(to) == Of(from); }

private:
    explicit Floors(std::vector<int> floors) : floorOf(std::move(floors)) {}

    std::vector<int> floorOf;
};
