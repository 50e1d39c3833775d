#pragma once

#include "ArtCanvas.h"

// The glyphs of the tool buttons, each centred in a button w x h; the
// browse screen's strips and edit mode's top window and render window draw
// them in white on the bevelled faces.
ArtCanvas::Shape Chevron(double cx, double tipY, double half, double rise, double weight);
ArtCanvas::Shape FolderIcon(double w, double h);
ArtCanvas::Shape HelpIcon(double w, double h);
ArtCanvas::Shape MinimiseIcon(double w, double h);
ArtCanvas::Shape CloseIcon(double w, double h);
ArtCanvas::Shape WalkIcon(double w, double h);
ArtCanvas::Shape FlyIcon(double w, double h);
ArtCanvas::Shape UFOIcon(double w, double h);
ArtCanvas::Shape PlayIcon(double w, double h);
ArtCanvas::Shape PauseIcon(double w, double h);
ArtCanvas::Shape SmallPauseIcon(double w, double h);
ArtCanvas::Shape CropIcon(double w, double h);
ArtCanvas::Shape CameraIcon(double w, double h);
ArtCanvas::Shape QueueMenuIcon(double w, double h);
ArtCanvas::Shape SaveIcon(double w, double h);
ArtCanvas::Shape CancelIcon(double w, double h);
ArtCanvas::Shape CancelAllIcon(double w, double h);
ArtCanvas::Shape ZoomInIcon(double w, double h);
ArtCanvas::Shape ZoomOutIcon(double w, double h);
