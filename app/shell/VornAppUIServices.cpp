#include "shell/VornAppUIServices.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
wxWindow* DialogParent()
{
    MainWindow* w = GetVornApp() != nullptr ? GetVornApp()->GetMainWindow() : nullptr;
    return w != nullptr ? w->GetFrame() : nullptr;
}

// Brackets a modal call with the core's stable state when asked to.
class StableBracket
{
public:
    explicit StableBracket(bool on) : active(on && globalCore != nullptr)
    {
        if (active)
            globalCore->SetStableState(0);
    }
    ~StableBracket()
    {
        if (active)
            globalCore->SetStableState(1);
    }
    StableBracket(const StableBracket&) = delete;
    StableBracket& operator=(const StableBracket&) = delete;

private:
    bool active;
};
} // namespace

VornAppUIServices::~VornAppUIServices() = default;

void VornAppUIServices::BusyCursor(bool on, bool stableState)
{
    StableBracket bracket(stableState);
    if (on)
        wxBeginBusyCursor();
    else if (wxIsBusy())
        wxEndBusyCursor();
}

bool VornAppUIServices::FileDialog(UIFileDialogInfo& info, std::string& path, bool stableState)
{
    StableBracket bracket(stableState);
    wxFileDialog dialog(DialogParent(), wxString::FromUTF8(info.title), "", wxString::FromUTF8(path));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath().utf8_string();
    return true;
}

bool VornAppUIServices::DirectoryDialog(UIFileDialogInfo& info, std::string& path, bool stableState)
{
    StableBracket bracket(stableState);
    wxDirDialog dialog(DialogParent(), wxString::FromUTF8(info.title), wxString::FromUTF8(path));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath().utf8_string();
    return true;
}

int VornAppUIServices::ShowDialog(UIDialogInfo info, bool stableState, std::string key)
{
    const std::size_t count = info.buttons.size();
    if (count == 0 || count > 3)
        return -1;
    if (!key.empty() && GetDontShowAgain(key))
        return info.defaultButton >= 0 ? info.defaultButton : 0;
    StableBracket bracket(stableState);
    long style = count == 1 ? wxOK : (count == 2 ? wxYES_NO : wxYES_NO | wxCANCEL);
    style |= info.kind == 0 ? wxICON_QUESTION : wxICON_INFORMATION;
    wxMessageDialog dialog(DialogParent(), wxString::FromUTF8(info.message), wxString::FromUTF8(info.title),
                           style);
    if (count == 1)
        dialog.SetOKLabel(wxString::FromUTF8(info.buttons[0]));
    else if (count == 2)
        dialog.SetYesNoLabels(wxString::FromUTF8(info.buttons[0]), wxString::FromUTF8(info.buttons[1]));
    else
        dialog.SetYesNoCancelLabels(wxString::FromUTF8(info.buttons[0]), wxString::FromUTF8(info.buttons[1]),
                                    wxString::FromUTF8(info.buttons[2]));
    switch (dialog.ShowModal())
    {
    case wxID_OK:
    case wxID_YES:
        return 0;
    case wxID_NO:
        return 1;
    case wxID_CANCEL:
        return count == 3 ? 2 : (count == 2 ? 1 : 0);
    default:
        return -1;
    }
}

bool VornAppUIServices::GetDontShowAgain(std::string key) const
{
    const auto it = dontShowAgain.find(key);
    return it != dontShowAgain.end() && it->second;
}

std::string VornAppUIServices::GetCurrentFileName() const { return GetVornApp()->GetPlanetFileName(); }

bool VornAppUIServices::StartProgress(int, std::string, bool, std::uint32_t) { return false; }

void VornAppUIServices::EndProgress() {}

VornProgressBar* VornAppUIServices::GetProgressBar() const { return nullptr; }

int VornAppUIServices::GetProgressDepth() const { return 0; }
