/*
 * Groups the nodes of a directed graph so that two share a component when each can be reached from
 * the other. The constructor walks depth first with its own frames, gives each node a visit number
 * and keeps in low the smallest number it has found a way back to among nodes still on the stack.
 * A node whose low equals its own number closes a component. Successors must be valid node
 * numbers, from 0 to one less than the size of the list.
 */
#include "StrongComponents.h"

#include <algorithm>

StrongComponents::StrongComponents(const std::vector<std::vector<int>>& next)
    : component(next.size(), -1)
{
    const int n = static_cast<int>(next.size());
    std::vector<int> index(next.size(), -1);
    std::vector<int> low(next.size(), 0);
    std::vector<bool> onStack(next.size(), false);
    std::vector<int> stack;
    // Each frame: a node and how many of its successors it has visited.
    std::vector<std::pair<int, size_t>> frames;
    int counter = 0;
    for (int start = 0; start < n; ++start)
    {
        if (index[static_cast<size_t>(start)] >= 0)
            continue;
        frames.emplace_back(start, 0);
        while (!frames.empty())
        {
            auto& [node, visited] = frames.back();
            const auto u = static_cast<size_t>(node);
            if (visited == 0 && index[u] < 0)
            {
                index[u] = low[u] = counter++;
                stack.push_back(node);
                onStack[u] = true;
            }
            if (visited < next[u].size())
            {
                // visited moves on before the push below, which may move the frames in memory and
                // leave node and visited dangling; the continue then fetches the top frame afresh.
                const int v = next[u][visited++];
                const auto w = static_cast<size_t>(v);
                if (index[w] < 0)
                    frames.emplace_back(v, 0);
                else if (onStack[w])
                    low[u] = std::min(low[u], index[w]);
                continue;
            }
            // With 0 -> 1, 1 -> 0 and 1 -> 2, node 2 closes first as component 0; low[1] is 0, so
            // 1 waits on the stack until node 0 takes both as component 1.
            if (low[u] == index[u])
            {
                int member = -1;
                do
                {
                    member = stack.back();
                    stack.pop_back();
                    onStack[static_cast<size_t>(member)] = false;
                    component[static_cast<size_t>(member)] = count;
                } while (member != node);
                ++count;
            }
            // Copied because node refers into the frame about to be popped.
            const int finished = node;
            frames.pop_back();
            if (!frames.empty())
            {
                const auto parent = static_cast<size_t>(frames.back().first);
                low[parent] = std::min(low[parent], low[static_cast<size_t>(finished)]);
            }
        }
    }
}

std::vector<std::vector<int>> StrongComponents::Members() const
{
    std::vector<std::vector<int>> members(static_cast<size_t>(count));
    for (size_t node = 0; node < component.size(); ++node)
        members[static_cast<size_t>(component[node])].push_back(static_cast<int>(node));
    return members;
}

int StrongComponents::Largest() const
{
    std::vector<int> sizes(static_cast<size_t>(count), 0);
    for (const int c : component)
        ++sizes[static_cast<size_t>(c)];
    return sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
}
