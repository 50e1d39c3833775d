#pragma once

class FileBrowserEntry;

// What the library file browser tells the dialog it sits in: the selection
// to preview, the end of the selection, and a double click that accepts.
class FileBrowserOwner
{
public:
    virtual ~FileBrowserOwner();

    virtual void ClearSelection(bool repaint) = 0;
    virtual void SetSelection(FileBrowserEntry* entry) = 0;
    virtual void AcceptSelection() = 0;
    virtual bool IsShowingPreview() const = 0;
};
