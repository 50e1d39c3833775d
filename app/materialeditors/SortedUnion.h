#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// Merges more into into; both are sorted and free of repeats, and stay so.
template <class T>
void AddSortedUnion(std::vector<T*>& into, const std::vector<T*>& more)
{
    std::vector<T*> merged;
    merged.reserve(into.size() + more.size());
    std::set_union(into.begin(), into.end(), more.begin(), more.end(), std::back_inserter(merged));
    into.swap(merged);
}
