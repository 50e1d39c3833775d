#pragma once

class VornMUIBaseEditPanel;
class VornMUIEditStowPanel;
class VornMUIHQ;

// How an editor frame reaches edit mode: the main window's edit-mode
// manager and its edit-stow panel. Null when the program has no main
// window or is not set up for edit mode (a frame used elsewhere).
namespace editorlinks
{
VornMUIHQ* EditModeManager();
VornMUIEditStowPanel* StowPanel();
void AddAutoPlaced(VornMUIEditStowPanel* stow, VornMUIBaseEditPanel* frame);
void RemoveAutoPlaced(VornMUIEditStowPanel* stow, VornMUIBaseEditPanel* frame);
} // namespace editorlinks
