#include "edit/panels/MUIMainWindowCG.h"

MUIMainWindowCG::~MUIMainWindowCG() = default;

void MUIMainWindowCG::ControlSelected(unsigned, VornControl*) {}
void MUIMainWindowCG::ControlUnSelected(unsigned, VornControl*) {}
int MUIMainWindowCG::EditorOfButton(int) { return 0; }
