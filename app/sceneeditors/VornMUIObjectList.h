#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/colour.h>

#include "edit/editors/VornMUIBaseEditPanel.h"

class ObjectListCallBack;
class OListControlGroup;
class ParamObj;
class Plugged;
class VornControl;
class VornMonsterBox;
class wxBitmap;

// The edit-mode editor that lists the world's placed objects (editor 103),
// one row per object sorted by name: visibility, name, type and, for
// objects that render or light, whether they cast and receive shadows.
// A click on a name selects the object in edit mode; the buttons delete
// and duplicate the picked object. A listener on every listed object keeps
// its row's name and place current and drops the row when the object goes;
// edit mode tells the list of objects made, cloned, deleted and selected
// elsewhere.
class VornMUIObjectList : public VornMUIBaseEditPanel
{
public:
    static constexpr int EditorId = 103;
    static constexpr int BodyWidth = 500;
    static constexpr int BodyHeight = 400;
    enum : int
    {
        TableId = 101,
        DeleteId = 102,
        DuplicateId = 103
    };
    enum Column : int
    {
        VisibleColumn,
        BlankColumn,
        NameColumn,
        TypeColumn,
        CastColumn,
        ReceiveColumn,
        ColumnCount
    };

    VornMUIObjectList();
    ~VornMUIObjectList() override;

    // Builds the contents once the frame exists.
    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                const wxPoint& position) override;
    int GetEditorID() override { return EditorId; }
    bool IsParamEditor() override { return false; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "Object List"; }
    void Teardown() override;
    void LayoutContents() override;
    UI_VIEWER_TYPE Type() override { return UIV_OBJECT_LIST; }

    // A row at the object's sorted place, then the edit mode's current
    // selection highlighted. Objects never listed (type 5) and objects
    // already listed are ignored.
    void AddObject(Plugged* object);
    void RemoveObject(Plugged* object);
    // Highlights the object's row without touching the edit-mode selection.
    void SelectObject(Plugged* object);

    // What the table's controls ask for.
    void OnCellAction(int row, int column, VornControl* cell);
    // Tab and Shift+Tab: the highlight moves, wrapping at the ends; the
    // edit-mode selection stays.
    void HighlightNextRow();
    void HighlightPreviousRow();
    void DeletePicked();
    void DuplicatePicked();
    void OpenPickedEditor();

    // What the listeners report.
    void ObjectRenamed(ParamObj* object);
    void ObjectGoing(ObjectListCallBack* listener);

    // A refused duplication rings this; the system bell unless replaced.
    void SetBell(std::function<void()> ring) { bell = std::move(ring); }

    VornMonsterBox* GetTable() const { return table; }
    bool IsBuilt() const { return built; }
    int GetRowCount() const;
    // The highlighted row; -1 for none.
    int GetCurrentRow() const;
    ParamObj* RowObject(int row) const;
    // -1 when the object has no row.
    int RowOf(const Plugged* object) const;
    // Null when the object has no listener.
    ObjectListCallBack* FindListener(const Plugged* object) const;
    std::size_t GetListenerCount() const { return listeners.size(); }

private:
    void BuildContents();
    void LoadImages();
    void AddColumns(int bodyWidth);
    void FillTable();
    // The object's row at its sorted place, not highlighted.
    // At its place in the order; InsertRowAt where the caller knows it.
    void InsertRow(ParamObj* object);
    void InsertRowAt(int row, ParamObj* object);
    void AddListener(ParamObj* object);
    // Its row and its listener go.
    void DropObject(const Plugged* object);
    void ShowHighlight(int row, bool on);
    void Highlight(int row);
    void Relayout();

    // Child of the body window; destroyed before the group it reports to.
    VornMonsterBox* table = nullptr;
    std::unique_ptr<OListControlGroup> group;
    std::vector<std::unique_ptr<ObjectListCallBack>> listeners;
    // The object of the highlighted row; rows move as objects come, go and
    // are renamed.
    const Plugged* highlighted = nullptr;
    wxColour background;
    wxColour foreground;
    wxColour line;
    wxColour detail;
    wxColour selection;
    const VornwxBitmapCache* eyeOff = nullptr;
    const VornwxBitmapCache* eyeOn = nullptr;
    const VornwxBitmapCache* markOff = nullptr;
    const VornwxBitmapCache* markOn = nullptr;
    std::function<void()> bell;
    bool built = false;
};
