#pragma once

// What a node type answers about itself: its plug-in id, its type name (also
// the instance name a new node starts with), the name its factory gives the
// pick lists, its category and the kick-stand usage bits.
struct NodeIdentity
{
    unsigned id;
    const char* typeName;
    const char* pickName;
    const char* category;
    int usageFlags;
};

// Categories of the node creation box.
constexpr const char* MathNodes = "Math Nodes";
constexpr const char* Utilities = "Utilities";
constexpr const char* LeafNodes = "Leaf Nodes";
