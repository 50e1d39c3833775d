#pragma once

// Where the records of an old parameter version go: old index i into the
// current index slots[i].
struct OldVersionSlots
{
    const int* slots;
    int count;

    int Convert(int index) const { return slots && index >= 0 && index < count ? slots[index] : -1; }
    int Count() const { return slots ? count : -1; }
};
