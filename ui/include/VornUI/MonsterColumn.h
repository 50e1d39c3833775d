#pragma once

#include "VornUI/ColumnEntry.h"
#include "VornUI/ColumnHeading.h"

#include <memory>
#include <vector>

class VornMonsterBox;

// One column of a table: where it sits and how wide it is now, the width
// it was added with (the base of proportional rescaling), its heading and
// its cells, one per row.
struct MonsterColumn
{
    MonsterColumn(VornMonsterBox* owner, int left, int columnWidth);
    ~MonsterColumn();
    MonsterColumn(const MonsterColumn&) = delete;
    MonsterColumn& operator=(const MonsterColumn&) = delete;

    int x = 0;
    int width = 0;
    int baseWidth = 0;
    std::unique_ptr<ColumnHeading> heading;
    std::vector<std::unique_ptr<ColumnEntry>> cells;
    VornMonsterBox* table = nullptr;
};
