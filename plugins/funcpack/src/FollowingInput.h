#pragma once

// An input without a fixed type: it is made on demand with the type of the
// parameter the node drives, so the node computes in that type.
struct FollowingInput
{
    int index;
    const char* name;
    // Applied through the new parameter's double setter, which converts it.
    bool hasDefault = false;
    double defaultValue = 0.0;
};

// The type-following inputs of a node type, in input order.
struct FollowingInputs
{
    const FollowingInput* first = nullptr;
    int count = 0;

    template <int N>
    constexpr FollowingInputs(const FollowingInput (&inputs)[N]) : first(inputs), count(N)
    {
    }
    constexpr FollowingInputs() = default;

    const FollowingInput* Find(int index) const
    {
        for (int i = 0; i < count; ++i)
            if (first[i].index == index)
                return &first[i];
        return nullptr;
    }
};
