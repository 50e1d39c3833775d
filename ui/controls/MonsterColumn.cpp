/*
 * Sets up a column whose width and baseWidth start out equal.
 */
#include "VornUI/MonsterColumn.h"

MonsterColumn::MonsterColumn(VornMonsterBox* owner, int left, int columnWidth)
    : x(left), width(columnWidth), baseWidth(columnWidth), table(owner)
{
}

MonsterColumn::~MonsterColumn() = default;
