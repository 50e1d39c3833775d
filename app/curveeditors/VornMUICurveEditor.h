#pragma once

#include "materialeditors/VornMUIBaseDialogEdit.h"

#include <memory>

class CurveEditControl;
class CurveHolder;
class wxStaticBitmap;

// The modal dialog in which the user edits the curves of a curve
// parameter. It edits a private copy: the caller copies the result back
// with GetCurves only after OK, so Cancel leaves the caller's curves as
// they were. Its menu loads curves from the library and saves the edited
// copy as a library item.
class VornMUICurveEditor : public VornMUIBaseDialogEdit
{
public:
    static constexpr int Width = 720;
    static constexpr int Height = 511;
    enum
    {
        LoadCommand = 101,
        SaveCommand = 102
    };

    VornMUICurveEditor();
    ~VornMUICurveEditor() override;

    // Before BuildContents: the copy becomes what source's record holds.
    void SetCurves(CurveHolder* source);
    // target becomes what the copy's record holds.
    void GetCurves(CurveHolder* target);
    bool BuildContents(wxWindow* parent, int id, wxString title, wxString iconName, const wxPoint& position);

    void OnMenuCommand(int id) override;
    // Curves from the library browser, asking first when the number of
    // channels would change; a damaged item is refused with a warning.
    void LoadCurves();
    // Takes source's curves and builds the panel anew on them.
    void ReplaceCurves(CurveHolder* source);

    CurveEditControl* GetPanel() const { return panel.get(); }
    CurveHolder* GetOwnHolder() const { return own.get(); }

private:
    void CreatePanel();
    void SaveCurves();

    std::unique_ptr<CurveHolder> own;
    std::unique_ptr<CurveEditControl> panel;
    std::unique_ptr<wxStaticBitmap> picture;
};
