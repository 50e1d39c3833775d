#include "shell/VornInitHQ.h"

VornInitHQ::~VornInitHQ() = default;

int VornInitHQ::GetFrameStyle() { return 0x200000; }

// The splash screen and the start-up layout come with the splash screen's
// own work; until then mode 1 has nothing to show.
bool VornInitHQ::Show(bool) { return true; }

bool VornInitHQ::Create(wxWindow* parent)
{
    VornHQBase::Create(parent);
    return splash != nullptr;
}

void VornInitHQ::SetInfoText(std::string) {}

void VornInitHQ::GetMinSize(int* width, int* height)
{
    *width = 1024;
    *height = 300;
}

void VornInitHQ::GetMaxSize(int* width, int* height)
{
    *width = 1024;
    *height = 300;
}
