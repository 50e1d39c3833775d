#pragma once

#include <map>

struct ResultEntry
{
    bool absolute = false;
    double value = 0.0;
};

// What one navigation step integrated, by axis number.
class ResultVector
{
public:
    virtual ~ResultVector();

    void Set(int axis, bool absolute, double value);
    // False with both outputs zero when the axis has no entry.
    bool Get(int axis, bool& absolute, double& value) const;
    int Count() const { return count; }

private:
    int count = 0;
    std::map<int, ResultEntry> entries;
};
