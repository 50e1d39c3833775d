#pragma once

#include <string>

#include "VornUI/MessageReceiver.h"
#include "VornUtil/Color.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"

class MUITreeCheckBox;
class MUITreeDirText;
class MUITreeEnumLB;
class MUITreeSlider;
class MUITreeTextEdits;
class MUITreeThumbWheel;
class VornMUIControl;
class VornLeafNode;
class VornMainMUITreeControl;
class wxStaticBitmap;
class wxWindow;

// The preferences dialog: one tree of rows over the user preferences that
// the user may change. Nothing changes before OK; then the values go into
// GlobalUserPreferences, the preferences file is rewritten and what can take
// effect at once does. Rows of switched-off options are taken out of the
// tree and kept by the dialog until they are shown again.
class VornMUIPrefDialog : public VornMUIBaseDialogEdit, public MessageReceiver
{
public:
    // Tree positions of the rows that come and go with their check boxes.
    static constexpr int DelayIndex = 1;
    static constexpr int TempFileNameIndex = 4;
    static constexpr int LibraryDirIndex = 7;

    VornMUIPrefDialog();
    ~VornMUIPrefDialog() override;
    VornMUIPrefDialog(const VornMUIPrefDialog&) = delete;
    VornMUIPrefDialog& operator=(const VornMUIPrefDialog&) = delete;

    bool CanOk() override;
    void PrepareToShow() override;
    void OnOk() override;
    void LayoutContents() override;
    // Makes the window and its rows; answers whether the window was made.
    virtual bool BuildContents(wxWindow* parent);

    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    void BuildTree();
    void TransferToControls();
    void TransferFromControls();

    static std::string MakeModeEnum(int selection);
    static int GetModeSelection(const std::string& text);
    static std::string MakeRandomizerModeEnum(int selection);
    static int GetRandomizerModeSelection(const std::string& text);

    // For tests.
    VornMainMUITreeControl* GetTreePanel() const { return treePanel; }
    MUITreeCheckBox* GetToolTipsRow() const { return toolTips; }
    MUITreeThumbWheel* GetDelayRow() const { return delay; }
    MUITreeCheckBox* GetTempFileRow() const { return tempFile; }
    MUITreeTextEdits* GetTempFileNameRow() const { return tempFileName; }
    MUITreeSlider* GetPrecisionRow() const { return precision; }
    MUITreeEnumLB* GetModeRow() const { return mode; }
    MUITreeCheckBox* GetInvertMouseRow() const { return invertMouse; }
    MUITreeThumbWheel* GetRandomizerScaleRow() const { return randomizerScale; }
    MUITreeEnumLB* GetRandomizerModeRow() const { return randomizerMode; }
    MUITreeDirText* GetLibraryDirRow() const { return libraryDir; }
    MUITreeCheckBox* GetCustomLibraryRow() const { return customLibrary; }

private:
    void ShowTempFileName(const std::string& name);
    // Takes the row out at index when it is shown and on is false, puts it
    // back when it is detached and on is true; true when the tree changed.
    bool FollowCheckBox(VornLeafNode*& detached, VornMUIControl* row, int index, bool on);

    wxStaticBitmap* picture = nullptr;
    Color treeBackground;
    Color treeLine;
    // Child window; the destructor destroys it with the rows in it.
    VornMainMUITreeControl* treePanel = nullptr;
    MUITreeCheckBox* toolTips = nullptr;
    MUITreeThumbWheel* delay = nullptr;
    MUITreeCheckBox* tempFile = nullptr;
    MUITreeTextEdits* tempFileName = nullptr;
    MUITreeSlider* precision = nullptr;
    MUITreeEnumLB* mode = nullptr;
    MUITreeCheckBox* invertMouse = nullptr;
    MUITreeThumbWheel* randomizerScale = nullptr;
    MUITreeEnumLB* randomizerMode = nullptr;
    MUITreeDirText* libraryDir = nullptr;
    MUITreeCheckBox* customLibrary = nullptr;
    // Owned while out of the tree.
    VornLeafNode* detachedDelay = nullptr;
    VornLeafNode* detachedTempFileName = nullptr;
    VornLeafNode* detachedLibraryDir = nullptr;
    bool built = false;
    int modeAtOpening = -1;
    bool customLibraryAtOpening = false;
    std::string libraryDirAtOpening;
};
