#pragma once

#include <optional>
#include <string>

#include <wx/gdicmn.h>

// What the 3-D view asks of the window that shows it: the mode screens, the
// render settings and the status lines live above the view, so the view
// reaches them only through the host it is given.
class ViewHost
{
public:
    virtual ~ViewHost() = default;

    // The render room shows its own images; the view then draws black.
    virtual bool InRenderRoom() const = 0;
    // The edit screen is up: the selection's handles and placement belong
    // to it alone.
    virtual bool OnEditScreen() const = 0;
    // The edit screen's transform tool (0: none) and space.
    virtual int TransformTool() const = 0;
    virtual int TransformSpace() const = 0;
    virtual void SetExpandCursor() = 0;
    // Fits the render settings to a view of this size; the current
    // setting's frame, none without render settings.
    virtual std::optional<wxSize> FitRenderSettings(const wxSize& view) = 0;
    virtual void SetInfoText(const std::string& text) = 0;
    // With yield the text shows at once, idle steps running meanwhile.
    virtual void SetStatusText(const std::string& text, bool yield) = 0;
    // The edit screen's object creation, ended or given up in the view.
    virtual void FinishCreate() = 0;
    virtual void CancelCreate() = 0;
    // The view picked another object.
    virtual void SelectionChanged() = 0;
};
