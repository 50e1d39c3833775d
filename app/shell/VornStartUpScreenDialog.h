#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/VornMessageDialog.h"

class BaseStateClass;
class wxImage;

// The start-up screen: a modal message dialog showing picture pages (the
// front page 0 and the community pages 3, 4 and 5) whose image buttons
// switch pages, open web pages, start the quick-start tutorial or end the
// dialog ("Continue", answer 1), over a don't-show-again check box.
class VornStartUpScreenDialog : public VornMessageDialog
{
public:
    // The id of no page.
    static constexpr int NoPage = 11;

    VornStartUpScreenDialog(wxWindow* parent, const wxString& message, const wxString& caption);
    // The background of that minute of the hour (0 to 59), for tests.
    VornStartUpScreenDialog(wxWindow* parent, const wxString& message, const wxString& caption, int minute);
    ~VornStartUpScreenDialog() override;

    // The background asset of a minute of the hour: one of three, each for
    // twenty minutes.
    static std::string SplashImageName(int minute);

    void SwitchPage(int id);
    // Ends the dialog with answer 1, as the front page's "Continue" does.
    void Continue();
    int GetCurrentPageId() const { return currentId; }
    BaseStateClass* GetCurrentPage() const { return current; }
    BaseStateClass* GetPage(int id) const;
    const wxImage& GetSplashImage() const { return *splash; }

    void PaintContents(wxDC& dc) override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnMouseMove(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;
    // The dialog has no answer buttons: Escape and the window manager's
    // close come here, and continue.
    void OnOk() override;

private:
    // A second click soon after the first, as on "Next Page" twice, comes
    // as a double click: it presses the button all the same.
    void OnDoubleClick(wxMouseEvent& event);
    void Build(wxWindow* parent, const wxString& message, const wxString& caption, int minute);
    // Gives the event to every button of the current page with the call;
    // repaints when one changed its look.
    template <class Call>
    void RouteToButtons(Call call);

    std::map<int, std::unique_ptr<BaseStateClass>> pages;
    BaseStateClass* current = nullptr;
    int currentId = NoPage;
    std::unique_ptr<wxImage> splash;

    wxDECLARE_EVENT_TABLE();
};
