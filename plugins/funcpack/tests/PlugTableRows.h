/*
 * Lists the expected factory rows as constant data and finds a row by its id. The table is in
 * index order, so a row's position equals its index, while the ids have gaps and end out of order;
 * neither number can be worked out from the other. The lookup therefore scans the rows.
 */
#pragma once

// The plug-in's factory table as users and planet files know it: index
// order, ids, pick-list names, node type names, categories and usage bits.
struct PlugTableRow
{
    int index;
    // Unique within the table, which lets FindPlugRow stop at the first match.
    unsigned id;
    const char* pickName;
    // Usually the same text as pickName, but not for ids 0x1000c, 0x1000e and 0x1001a; the last
    // differs just in the case of one letter, so compare the two names separately.
    const char* typeName;
    const char* category;
    // A bit mask: 0x23 is 0x20, 2 and 1 together.
    int usageFlags;
};

inline constexpr PlugTableRow PlugTableRows[] = {
    {0, 0x10001, "Angle", "Angle", "Math Nodes", 0},
    {1, 0x10002, "Absolute Value", "Absolute Value", "Math Nodes", 0},
    {2, 0x10003, "Add", "Add", "Math Nodes", 0},
    {3, 0x10004, "Subtract", "Subtract", "Math Nodes", 0},
    {4, 0x10005, "Multiply", "Multiply", "Math Nodes", 0},
    {5, 0x10006, "Divide", "Divide", "Math Nodes", 0},
    {6, 0x10007, "Crater", "Crater", "Utilities", 0},
    {7, 0x10008, "Modulo", "Modulo", "Math Nodes", 0},
    {8, 0x10009, "Min", "Min", "Math Nodes", 0},
    {9, 0x1000a, "Max", "Max", "Math Nodes", 0},
    {10, 0x1000b, "Curve", "Curve", "Utilities", 0},
    {11, 0x1000c, "Bitmap", "Bitmap Node", "Utilities", 0x104},
    {12, 0x1000e, "Set Vector Length", "Set Vec Length", "Utilities", 0},
    {13, 0x1000f, "Tangent", "Tangent", "Math Nodes", 0},
    {14, 0x10011, "Sine", "Sine", "Math Nodes", 0},
    {15, 0x10012, "Cosine", "Cosine", "Math Nodes", 0},
    {16, 0x10013, "Rgb to Hsl", "Rgb to Hsl", "Utilities", 0},
    {17, 0x10014, "Hsl to Rgb", "Hsl to Rgb", "Utilities", 0},
    {18, 0x10015, "Power", "Power", "Math Nodes", 0},
    {19, 0x10016, "Square", "Square", "Math Nodes", 0},
    {20, 0x10017, "Square Root", "Square Root", "Math Nodes", 0},
    {21, 0x10018, "Bitmap Heightfield", "Bitmap Heightfield", "Utilities", 4},
    {22, 0x10019, "Ocean Depth", "Ocean Depth", "Utilities", 0},
    {23, 0x1001a, "Vector Combine", "Vector combine", "Utilities", 0},
    {24, 0x1001b, "Vector element", "Vector element", "Utilities", 0},
    {25, 0x1001c, "Marker Location", "Marker Location", "Leaf Nodes", 0},
    {26, 0x1001d, "Constant", "Constant", "Leaf Nodes", 0x23},
    {27, 0x1000001, "Latitude", "Latitude", "Leaf Nodes", 0x23},
    {28, 0x61fe5094, "Difference Blend", "Difference Blend", "Utilities", 0},
    {29, 0x61fe5093, "Dot Product", "Dot Product", "Math Nodes", 0},
    {30, 0x61fe5097, "Object Distance", "Object Distance", "Utilities", 0},
    {31, 0x61fe5090, "Ray Direction", "Ray Direction", "Leaf Nodes", 3},
    {32, 0x61fe5091, "Surface Normal", "Surface Normal", "Leaf Nodes", 3},
    {33, 0x61fe5092, "Sun Direction", "Sun Direction", "Leaf Nodes", 3},
    {34, 0x61fe5095, "Undisplaced Slope", "Undisplaced Slope", "Leaf Nodes", 3},
    {35, 0x61fe5096, "Undisplaced Surface Pos", "Undisplaced Surface Pos", "Leaf Nodes", 3},
};

// Counted from the array itself, so adding a row needs no second edit. The cast gives an int, the
// type of the index field.
inline constexpr int PlugTableSize = static_cast<int>(sizeof(PlugTableRows) / sizeof(PlugTableRows[0]));

// The returned pointer refers to the table itself, so it stays valid for the whole run and must
// not be freed.
inline const PlugTableRow* FindPlugRow(unsigned id)
{
    // Iterating by reference matters: the address of a copied row would dangle after the return.
    for (const PlugTableRow& row : PlugTableRows)
        if (row.id == id)
            return &row;
    // An unknown id is an ordinary outcome, so callers have to check for null.
    return nullptr;
}
