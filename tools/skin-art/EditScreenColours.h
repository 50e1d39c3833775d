#pragma once

#include "ArtCanvas.h"

// The colour table's entries the edit screen's art is painted on, so the
// pictures' corners blend into what the program draws around them.
namespace editcolours
{
// "mui_editor_titlebar" and "mui_editor_activetoolbar": the editor frames'
// title bar while inactive and active.
inline const ArtColour TitleInactive = Rgb(40, 42, 47);
inline const ArtColour TitleActive = Rgb(52, 84, 126);
// "mui_editor_toolbar" and "mui_editor_bg": the frames' tool bar and body.
inline const ArtColour ToolBar = Rgb(66, 69, 75);
inline const ArtColour EditorGround = Rgb(46, 48, 52);
// "mui_background" and "mui_foreground": the edit-mode panels' ground and
// edge lines.
inline const ArtColour PanelGround = Rgb(58, 61, 66);
inline const ArtColour PanelLine = Rgb(120, 124, 132);
// The dark channels cut into the panels' ground that their buttons sit in.
inline const ArtColour PanelChannel = Rgb(32, 34, 38);
} // namespace editcolours
