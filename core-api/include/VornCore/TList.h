#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Ordered list of pointers as the core hands them out. GetAt answers null past
// the end. The cursor walk (First, Next) is for simple loops; code that walks
// while evaluating uses GetAt so it never disturbs an enclosing walk.
template <class T>
class TList
{
public:
    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }

    T GetAt(int i) const
    {
        return i >= 0 && i < Count() ? items[static_cast<std::size_t>(i)] : T{};
    }

    void Add(T item) { items.push_back(item); }

    void InsertAt(int i, T item)
    {
        const int at = std::clamp(i, 0, Count());
        items.insert(items.begin() + at, item);
    }

    // Removes the first entry equal to item; false when there is none.
    bool Remove(T item)
    {
        const auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end())
            return false;
        const int at = static_cast<int>(it - items.begin());
        items.erase(it);
        if (cursor > at)
            --cursor;
        return true;
    }

    bool RemoveAt(int i)
    {
        if (i < 0 || i >= Count())
            return false;
        items.erase(items.begin() + i);
        if (cursor > i)
            --cursor;
        return true;
    }

    bool Contains(T item) const { return std::find(items.begin(), items.end(), item) != items.end(); }

    int IndexOf(T item) const
    {
        const auto it = std::find(items.begin(), items.end(), item);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }

    void Clear()
    {
        items.clear();
        cursor = 0;
    }

    T First()
    {
        cursor = 0;
        return Next();
    }

    T Next()
    {
        if (cursor >= Count())
            return T{};
        return items[static_cast<std::size_t>(cursor++)];
    }

    typename std::vector<T>::const_iterator begin() const { return items.begin(); }
    typename std::vector<T>::const_iterator end() const { return items.end(); }

private:
    std::vector<T> items;
    int cursor = 0;
};
