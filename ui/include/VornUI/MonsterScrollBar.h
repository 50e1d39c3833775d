#pragma once

#include "VornUI/VornSimpleScrollBar.h"

class VornMonsterBox;

// A table's scroll bar: at the table's right edge, its end buttons on the
// right-hand side. Unless plain, the top button's images carry on the
// table's top edge and rounded corner. A change of the slider scrolls the
// table.
class MonsterScrollBar : public VornSimpleScrollBar
{
public:
    MonsterScrollBar(VornMonsterBox* owner, bool plainFrame);
    ~MonsterScrollBar() override;

    VornMonsterBox* GetTable() const { return table; }
    bool IsPlain() const { return plain; }

protected:
    void OnSliderChange() override;
    void MakeButtonImages() override;

private:
    VornMonsterBox* table;
    bool plain;
};
