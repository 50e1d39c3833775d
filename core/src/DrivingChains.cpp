/*
 * Measures chains of driving functions in both directions. Below steps from an object to the
 * functions driving its parameters, Above from a function to the owners of the parameters it
 * drives, and both leave the walk to Longest. Other objects may lie on a path but add nothing to
 * its length.
 */
#include "DrivingChains.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

namespace
{
int Weight(const ParamObj* obj) { return dynamic_cast<const Function*>(obj) != nullptr ? 1 : 0; }

// Longest weighted path from start through next(obj, visit), each object
// visited once, without recursion: chains may be as long as a file makes them.
template <class Next>
int Longest(const ParamObj& start, Next next)
{
    // Below any real length, so a link back into the path being walked never wins the maximum and
    // a cycle ends there.
    constexpr int OnPath = -1;
    std::unordered_map<const ParamObj*, int> length;
    // False means not entered yet; true means its children were pushed above it and are finished
    // once it surfaces again.
    std::vector<std::pair<const ParamObj*, bool>> pending{{&start, false}};
    while (!pending.empty())
    {
        auto [obj, expanded] = pending.back();
        if (!expanded)
        {
            // Several parents may push the same object before it is entered; the later entries are
            // dropped here.
            if (length.count(obj))
            {
                pending.pop_back();
                continue;
            }
            // Marked before children are pushed, while this entry is still the last.
            pending.back().second = true;
            length[obj] = OnPath;
            next(obj, [&](const ParamObj* child) {
                if (child != nullptr && !length.count(child))
                    pending.emplace_back(child, false);
            });
            continue;
        }
        pending.pop_back();
        int longest = 0;
        next(obj, [&](const ParamObj* child) {
            if (const auto it = child != nullptr ? length.find(child) : length.end(); it != length.end())
                longest = std::max(longest, it->second);
        });
        // If B drives A and A drives a light, B gets 1, A 2 and the light 0 + 2 = 2.
        length[obj] = Weight(obj) + longest;
    }
    return length[&start];
}
} // namespace

int DrivingChains::Below(const ParamObj& obj)
{
    return Longest(obj, [](const ParamObj* at, auto visit) {
        for (int i = 0; i < at->NumParams(); ++i)
            if (const Param* p = at->GetParam(i))
                visit(p->GetFunction());
    });
}

// Gives 0 for anything but a function, which has no users to follow.
int DrivingChains::Above(const ParamObj& obj)
{
    return Longest(obj, [](const ParamObj* at, auto visit) {
        if (const auto* f = dynamic_cast<const Function*>(at))
            for (const Param* user : f->Users())
                visit(user->GetOwner());
    });
}
