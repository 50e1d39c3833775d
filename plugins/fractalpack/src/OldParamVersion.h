#pragma once

#include <array>

// One older parameter version of a node: its stored records (the first ones
// at their own indices, the rest moved to later slots) and the values it
// gives the parameters that version lacked.
struct OldParamVersion
{
    struct Missing
    {
        int index;
        int value;
        bool fromFixedCountFlag;   // the node's current fixed-count flag instead of value
    };

    int version;
    int unchanged;                 // records 0 to unchanged - 1 keep their index
    std::array<int, 2> moved;      // where the records after those go
    int numMoved;
    std::array<Missing, 2> missing;   // set in this order before the records are read
    int numMissing;
    bool convertsRoughness;        // version 1 counted roughness so that H = 1.5 - r

    static constexpr OldParamVersion Stored(int version, int unchanged)
    {
        return OldParamVersion{version, unchanged, {}, 0, {}, 0, false};
    }
    constexpr OldParamVersion Then(int index) const
    {
        OldParamVersion v = *this;
        v.moved[static_cast<std::size_t>(v.numMoved++)] = index;
        return v;
    }
    constexpr OldParamVersion Sets(int index, int value) const
    {
        OldParamVersion v = *this;
        v.missing[static_cast<std::size_t>(v.numMissing++)] = Missing{index, value, false};
        return v;
    }
    constexpr OldParamVersion SetsToFixedCountFlag(int index) const
    {
        OldParamVersion v = *this;
        v.missing[static_cast<std::size_t>(v.numMissing++)] = Missing{index, 0, true};
        return v;
    }
    constexpr OldParamVersion ConvertsRoughness() const
    {
        OldParamVersion v = *this;
        v.convertsRoughness = true;
        return v;
    }

    int Count() const { return unchanged + numMoved; }
    int Convert(int index) const
    {
        if (index < 0 || index >= Count())
            return -1;
        return index < unchanged ? index : moved[static_cast<std::size_t>(index - unchanged)];
    }
};

// A node's old parameter versions.
struct OldParamVersions
{
    const OldParamVersion* table;
    int count;

    const OldParamVersion* Find(int version) const
    {
        for (int i = 0; i < count; ++i)
            if (table[i].version == version)
                return &table[i];
        return nullptr;
    }
};

template <int N>
constexpr OldParamVersions VersionsOf(const OldParamVersion (&table)[N])
{
    return {table, N};
}
