#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include "VornUI/VornControlGroup.h"
#include "shell/VornHQBase.h"
#include "view/AnimationListeners.h"

class MUIMainFrameCallBack;
class MainAppWindow;
class MUIMovementRadioCG;
class Object;
class ParamObj;
class Param;
class Plugged;
class RenderObject;
class VornEdit;
class VornMUIBaseEditPanel;
class VornMUIColourPicker;
class VornMUICreatePanel;
class VornMUIEditStowPanel;
class VornMUINavPanel;
class VornMUISideWindow;
class VornMUITopWindow;
class VornMUITransformPanel;
class VornBaseEditEvent;
class VornControl;
class VornRenderEntry;
class VornWindow;
class VornWindowKeyEvent;
class wxMenuBar;
class wxWindow;

// The manager of edit mode: the menu bar, the message line over the 3-D
// view, the left column of panels and the side window; it lays them out
// around the view, relays idle hints and is the one entry point through
// which panels and editors open editors and create, select, clone and
// delete objects. The edit-mode selection itself lives in GlobalAppState.
class ObjectPresenceStep;
class VornMUIHQ : public VornHQBase
{
public:
    static constexpr int MinWidth = 1024;
    static constexpr int MinHeight = 768;
    static constexpr int ColumnX = 0;
    static constexpr int ColumnY = 15;
    static constexpr int ColumnWidth = 122;
    static constexpr int ColumnHeight = 727;
    static constexpr int Gap = 5;
    static constexpr int MessageX = 157;
    // The top strip and the side strip are both this thick; the layout keeps
    // the top strip's room while its window does not exist.
    static constexpr int StripThickness = 26;
    static constexpr int SideWindowX = 127;

    // Editor ids.
    enum EditorId
    {
        TimeEditor = 101,
        SunEditor = 102,
        ObjectListEditor = 103,
        MoonEditor = 104,
        CameraEditor = 105,
        LogEditor = 106,
        MovieEditor = 107,
        StatesEditor = 108,
        UplinkEditor = 109,
        SkyEditor = 110,
        LandEditor = 111,
        WaterEditor = 112,
        SkyScatterfallEditor = 113,
        NavigationEditor = 114,
        StarsEditor = 115,
        PrimitiveEditor = 1001,
        RenderImageWindow = 1002,
        TextureEditor = 1003,
        LightEditor = 1004,
        MaterialEditor = 1005,
        ScatterfallEditor = 1006,
        GenericEditor = 1007,
        FunctionGraphEditor = 1008,
        NoiseEditor = 1010
    };

    // Movement tool control ids.
    enum ToolId
    {
        ScaleTool = 223,
        TranslateTool = 224,
        RotateTool = 225,
        WalkTool = 445,
        FlyTool = 446,
        UFOTool = 447,
        SelectTool = 448
    };

    VornMUIHQ();
    ~VornMUIHQ() override;

    // Mode manager slots.
    void SetStatusText(std::string text, bool yield) override;
    void SetProgress(float percent, bool yield) override;
    void OnDraw(int width, int height, wxDC& dc) override;
    void OnSize(int width, int height) override;
    bool Show(bool show) override;
    bool Create(wxWindow* parent) override;
    void SetInfoText(std::string text) override;
    void GetMinSize(int* width, int* height) override;

    void SetMessageText(const std::string& text);
    std::string GetMessageText() const;
    void SendIdleHint();
    VornControlGroup& GetControlGroup() { return hintGroup; }
    void RefreshPanels();
    void LayoutPanels();
    void LockWindows(bool lock);

    // Editor launchers; null (or false) without the edit-stow panel.
    VornMUIBaseEditPanel* OpenEditor(int editorId, Plugged* object, int width, int height);
    VornMUIBaseEditPanel* OpenEditorFor(Plugged* object);
    VornMUIBaseEditPanel* FindEditor(int editorId) const;
    // An open material editor of the render object's material comes
    // forward; true when there was one. FocusTextureEditor finds none yet.
    bool FocusMaterialEditor(RenderObject* object);
    bool FocusTextureEditor(Param* param);
    VornMUIColourPicker* CreateColourPicker(int id, const wxPoint& position);

    // Commands of the panels.
    void ShowGlobalGroup();
    void SelectCameraInTopWindow(ParamObj* camera);
    void RefreshCameraList();
    // The top window's and the camera editor's lists, after a camera came
    // or went.
    void CameraListsChanged();
    void SelectCameraFromList();
    // The top window's render commands.
    void ResetRenderButton();
    void RenderStill();
    void RenderPanorama();
    void ShowLastRender();
    void LoadImage();
    void EditRenderSettings();

    // Selection, creation and object commands.
    void SelectionChanged();
    void StartCreate(unsigned pluginId);
    // The one way an object comes to wait for its place in the view: the
    // view places the pending object, FinishCreate records it with what it
    // made, giving it up takes both out of the world again. An object
    // pending before goes.
    void StartPlacing(Plugged* object, const std::vector<Plugged*>& made = {});
    // The pending object and what it made leave the world; no creation waits.
    void DropPendingObject();
    void FinishCreate();
    void CancelCreate();
    Plugged* CreateSatellite(unsigned pluginId);
    // Deletes the object with edit mode's clean-up; no undo step.
    int DeleteObject(Plugged* object);
    // The user's deletion: as DeleteObject, recorded as an undo step that
    // brings the object back.
    int DeleteObjectRecorded(Plugged* object);
    // One command's deletion of several objects, the first the one the
    // command is about, as one undo step; 1 when the first went.
    int DeleteObjectsRecorded(const std::vector<Plugged*>& objects);
    // An object the user just made becomes an undo step that takes it out,
    // with what of made (everything a load made) it uses.
    void RecordCreation(Plugged* object, const std::vector<Plugged*>& made = {});
    // A library load, done, as one undo step: going was taken (by
    // ObjectPresenceStep::Leaving) before the load deleted what was there,
    // and may be null when nothing was; coming are the world objects the
    // load added, made everything it made. Marks the planet changed.
    void RecordLoad(std::unique_ptr<ObjectPresenceStep> going, const std::vector<Plugged*>& coming,
                    const std::vector<Plugged*>& made = {});
    // An object an undo or redo brought back is listed and shown again.
    void ObjectRestored(Plugged* object);
    // A copy, selected and recorded as the user's creation.
    Plugged* CloneObject(Plugged* object);
    void AddToObjectList(ParamObj* object);

    // Keys that reach the main frame while edit mode is current: the hot
    // keys act on release; other keys go on to the 3-D view.
    void OnKeyDown(VornWindowKeyEvent& event);
    void OnKeyUp(VornWindowKeyEvent& event);

    // A log entry of that kind (100 a place, 101 the camera path as a movie)
    // through the log editor, opened for it. Leaves the busy state as it
    // found it.
    void AddLogEntry(int kind);
    // A job of that kind in the render-queue editor, from the settings or,
    // without them, from the render setting the top window selects; nothing
    // when that setting is gone. Leaves the busy state as it found it.
    void AddUplinkEntry(int kind, VornRenderEntry* settings);

    // Editor frame requests that reach the main frame; the event id is the
    // editor's key.
    void OnEditorClose(VornBaseEditEvent& event);
    void OnEditorStow(VornBaseEditEvent& event);
    void OnEditorStowAll(VornBaseEditEvent& event);
    void OnEditorCloseAll(VornBaseEditEvent& event);
    void OnEditorRaise(VornBaseEditEvent& event);
    void CloseAllEditors();
    void CloseEditorsExcept(VornMUIBaseEditPanel* keep);
    void ResetForRevert();

    // Camera-path notifications for the editors that follow the path.
    bool AddAnimationCallBack(AnimationCallBack* listener);
    bool RemoveAnimationCallBack(AnimationCallBack* listener);
    AnimationListeners& GetAnimationListeners() { return animationListeners; }
    void AnimationStopped();
    void AnimationTimeChanged(double seconds);
    void AnimationDurationChanged(double seconds);
    void AnimationPositionChanged(double fraction);
    void RefreshMovieEditor();

    MUIMovementRadioCG* GetMovementGroup() const { return movementGroup.get(); }
    MUIMainFrameCallBack* GetNameWatcher() const { return nameWatcher.get(); }
    VornEdit* GetMessageLine() const;
    VornWindow* GetLeftColumn() const;
    VornMUIEditStowPanel* GetEditStowPanel() const;
    VornMUISideWindow* GetSideWindow() const;
    VornMUICreatePanel* GetCreatePanel() const;
    VornMUITransformPanel* GetTransformPanel() const;
    VornMUINavPanel* GetNavPanel() const;
    VornMUITopWindow* GetTopWindow() const;
    wxMenuBar* GetMenuBar() const { return menuBar.get(); }
    int GetMessageLineHeight() const { return messageLineHeight; }

private:
    void CreateMenuBar();
    void CreateMessageLine(wxWindow* parent);
    void CreateLeftColumn(wxWindow* parent);
    // Back to walking after a creation or placing ends.
    void BackToWalking();
    // Reads the mesh file the user chose into the new mesh; one that cannot
    // be read is reported and deleted.
    bool ImportMesh(Plugged* object);
    // A transform or navigation tool chosen by hot key.
    void ChooseTool(unsigned id, int navMode);
    // The button of a movement tool in the top window or transform panel.
    VornControl* ToolButton(unsigned id) const;
    // R: recording of the camera path starts, every editor stowed, or ends;
    // through the movie editor.
    void ToggleRecording();
    // The movie editor's Stop, the editor brought back from the stow bar.
    void StopMovie(VornMUIBaseEditPanel* frame);
    void ConfirmDelete();
    void ForwardKey(VornWindowKeyEvent& event, bool down);
    void Cleanup();

    std::unique_ptr<MUIMovementRadioCG> movementGroup;
    std::unique_ptr<MUIMainFrameCallBack> nameWatcher;
    // Children of the client window, which may go first at quit.
    wxWeakRef<VornEdit> messageLine;
    wxWeakRef<VornWindow> leftColumn;
    wxWeakRef<VornMUISideWindow> sideWindow;
    wxWeakRef<VornMUITopWindow> topWindow;
    // Children of the left column.
    wxWeakRef<VornMUICreatePanel> createPanel;
    wxWeakRef<VornMUITransformPanel> transformPanel;
    wxWeakRef<VornMUINavPanel> navPanel;
    wxWeakRef<VornMUIEditStowPanel> stowPanel;
    wxColour background;
    wxColour foreground;
    // The frame deletes the bar it keeps when it goes first.
    wxWeakRef<wxMenuBar> menuBar;
    wxWeakRef<MainAppWindow> frame;
    VornControlGroup hintGroup;
    AnimationListeners animationListeners;
    int messageLineHeight = 0;
};
