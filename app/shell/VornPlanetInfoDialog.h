#pragma once

#include "shell/VornMessageDialog.h"
#include "VornUI/VornTabbingMachine.h"

#include <string>

class VornEdit;
class VornMultiEdit;

// Shows the planet's author log. In edit mode it also takes a new entry
// (author, planet, date, comments) and "Commit Comment" appends it to the
// log after a warning; in other modes it shows the log and Close only.
// It ends with wxID_OK when an entry was committed, else wxID_CANCEL.
class VornPlanetInfoDialog : public VornMessageDialog
{
public:
    VornPlanetInfoDialog(wxWindow* parent, const std::string& authorText, const wxString& caption,
                         const wxPoint& position = wxDefaultPosition);

    // The log: the author text with every committed entry appended.
    std::string GetText() const;
    bool IsCommitted() const { return committed; }
    VornEdit* GetAuthorField() const { return author; }
    VornEdit* GetPlanetField() const { return planet; }
    VornEdit* GetDateField() const { return date; }
    VornMultiEdit* GetCommentsBox() const { return comments; }
    VornMultiEdit* GetLogBox() const { return log; }

    // "Commit Comment".
    void OnOk() override;
    // "Close".
    void OnCancel() override;
    void PaintContents(wxDC& dc) override;

private:
    static std::string Today();

    VornMultiEdit* comments = nullptr;
    VornMultiEdit* log = nullptr;
    VornEdit* author = nullptr;
    VornEdit* planet = nullptr;
    VornEdit* date = nullptr;
    VornTabbingMachine tabbing;
    bool committed = false;
};
