#pragma once

class Plugged;

// Which editor shows what: the editor id of an object's own editor, and
// which editors the program has. Editor ids are those of the edit-stow
// panel's factory.
class EditorCatalogue
{
public:
    static constexpr int CameraEditor = 105;
    static constexpr int NavigationEditor = 114;
    static constexpr int RenderWindowEditor = 1002;
    static constexpr int GenericEditor = 1007;
    // Below this, one editor of an id at a time; from it up, one per object.
    static constexpr int FirstObjectEditor = 1000;

    // The editor id of an object's own editor, by its type and plug-in id.
    static int EditorIdFor(const Plugged* object);
    // Whether the program has the editor of that id.
    static bool IsBuilt(int editorId);
    // Whether opening that id makes an editor now.
    static bool CanOpen(int editorId);
};
