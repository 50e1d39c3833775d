#pragma once

#include <wx/modalhook.h>

class MainWindow;

// Gives the 3-D view the keyboard back when a modal dialog ends. The toolkit
// drops the focus of a window it disables, and a modal dialog disables the
// main frame, so without this the keys went nowhere until Tab was pressed.
class ViewFocusKeeper : public wxModalDialogHook
{
public:
    explicit ViewFocusKeeper(MainWindow& owner);
    ~ViewFocusKeeper() override;
    ViewFocusKeeper(const ViewFocusKeeper&) = delete;
    ViewFocusKeeper& operator=(const ViewFocusKeeper&) = delete;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    MainWindow& owner;
};
