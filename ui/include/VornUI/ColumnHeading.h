#pragma once

class wxDC;
struct MonsterColumn;

// The heading of one table column, drawn in the heading strip clipped to
// the column.
class ColumnHeading
{
public:
    ColumnHeading(MonsterColumn* owner, bool centred);
    virtual ~ColumnHeading();
    ColumnHeading(const ColumnHeading&) = delete;
    ColumnHeading& operator=(const ColumnHeading&) = delete;

    // Draws at the strip's origin; clips to the column for the call.
    virtual void Draw(wxDC* dc) = 0;

    bool IsCentred() const { return centred; }
    MonsterColumn* GetColumn() const { return column; }

protected:
    // The left offset that centres content of the width in the column, or
    // 0 when the heading is not centred.
    int Indent(int contentWidth) const;

    bool centred;
    MonsterColumn* column;
};
