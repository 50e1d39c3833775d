/*
 * Takes the notice from the entry at once and shows it in a queued call that holds its own copy of
 * the text, so the entry may be gone by then.
 */
#include "renderroom/RenderSizeNotice.h"

#include <string>

#include <wx/event.h>

#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "renderroom/VornRenderEntry.h"

void RenderSizeNotice::TellLater(wxEvtHandler& handler, VornRenderEntry& entry)
{
    std::string notice = entry.TakeSizeNotice();
    if (notice.empty())
        return;
    handler.CallAfter([notice] {
        if (UIServices* ui = GetGlobalUIServices())
            ui->ShowDialog(UIDialogInfo::OkDialog(notice, "Render Settings", 0), false, "");
    });
}
