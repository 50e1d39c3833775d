#pragma once

#include <vector>

// The strongly connected components of a directed graph (Tarjan's method,
// without recursion so deep include chains cannot exhaust the stack).
class StrongComponents
{
public:
    explicit StrongComponents(const std::vector<std::vector<int>>& next);

    int Count() const { return count; }
    // The component of each node.
    const std::vector<int>& Of() const { return component; }
    // The nodes of each component, each list in node order.
    std::vector<std::vector<int>> Members() const;
    // Size of the largest component.
    int Largest() const;

private:
    std::vector<int> component;
    int count = 0;
};
