#pragma once

#include <string>

class wxDC;

// One item of a list box, list button or drop-down list, owned by the list
// that holds it. Its height is the room it takes in the drop-down list.
class VornListBoxElement
{
public:
    VornListBoxElement(int height, void* data, bool selectable);
    VornListBoxElement(const VornListBoxElement&) = delete;
    VornListBoxElement& operator=(const VornListBoxElement&) = delete;
    virtual ~VornListBoxElement();

    // Draws the item with its top-left corner at (x, y).
    virtual void Draw(wxDC& dc, int x, int y) = 0;
    virtual std::string GetText() = 0;
    virtual void SetText(const std::string& text) = 0;

    int GetHeight() const { return height; }
    // Never dereferenced or freed by the list.
    void* GetData() const { return data; }
    // Items that are not selectable are never highlighted or chosen.
    bool IsSelectable() const { return selectable; }
    // A choice shown greyed because it is not offered now: the pointer over
    // it takes the highlight away, so a click there chooses nothing.
    virtual bool IsDisabled() const { return false; }

private:
    int height;
    void* data;
    bool selectable;
};
