#pragma once

class ParamObj;
class Plugin;
class SimpleMatBlend;
class SimpleTexBlend;
class wxWindow;

// What a blend-tree kick stand asks of the tree panel that owns it. The
// material and texture tree panels implement it; a stand never talks to an
// editor except through its panel.
class KickStandOwner
{
public:
    virtual ~KickStandOwner() = default;

    // The window the stand's controls are children of; refreshed after the
    // stand changed what it shows.
    virtual wxWindow* StandWindow() = 0;

    // An item of the blend type list was chosen (blend stands).
    virtual void SetBlendType(unsigned type) = 0;
    // A leaf part or output function is to be edited in the editor's
    // parameter view; null clears the view.
    virtual void ShowNodeParams(ParamObj* object) = 0;
    // A leaf part changed: the editor's previews are out of date.
    virtual void UpdatePreviews() = 0;
    virtual void EditBlendCurves(SimpleMatBlend* blend) = 0;
    virtual void EditBlendCurves(SimpleTexBlend* blend) = 0;
    virtual void OpenBlendGraph(SimpleMatBlend* blend) = 0;
    virtual void OpenBlendGraph(SimpleTexBlend* blend) = 0;
    // A shown blend stand changed its height; rows below it move.
    virtual void ResizeKickStand(int newHeight, int oldHeight) = 0;
    // The material-type stand's list chose a leaf material kind.
    virtual void SetLeafMaterialType(Plugin* factory) = 0;
    // What the editor's node preview shows; null clears it.
    virtual void SetNodePreviewFunction(ParamObj* object) = 0;
    // The tree's leaves changed: other editors sharing them refresh.
    virtual void RefreshSharing() = 0;
};
