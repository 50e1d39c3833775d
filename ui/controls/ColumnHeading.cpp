/*
 * Links a heading to its column and indents centred content: 40 in a column of 100 starts at 30.
 */
#include "VornUI/ColumnHeading.h"

#include "VornUI/MonsterColumn.h"

ColumnHeading::ColumnHeading(MonsterColumn* owner, bool isCentred) : centred(isCentred), column(owner)
{
}

ColumnHeading::~ColumnHeading() = default;

int ColumnHeading::Indent(int contentWidth) const
{
    return centred ? (column->width - contentWidth) / 2 : 0;
}
