#pragma once

#include "view/ViewHost.h"

class MainWindow;

// The main window's side of its 3-D view: the mode, the edit screen and the
// application's render settings the view asks after.
class MainWindowViewHost : public ViewHost
{
public:
    explicit MainWindowViewHost(MainWindow& window);

    bool InRenderRoom() const override;
    bool OnEditScreen() const override;
    int TransformTool() const override;
    int TransformSpace() const override;
    void SetExpandCursor() override;
    std::optional<wxSize> FitRenderSettings(const wxSize& view) override;
    void SetInfoText(const std::string& text) override;
    void SetStatusText(const std::string& text, bool yield) override;
    void FinishCreate() override;
    void CancelCreate() override;
    void SelectionChanged() override;

private:
    MainWindow& window;
};
