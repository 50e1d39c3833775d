/*
 * Keeps an image node's file name, its registration in the shared bitmap cache and its failure
 * report in step. A node reads the name, then either takes over the resolved path or reports the
 * failure; the destructor gives the registration back.
 */
#include "BitmapFileNode.h"

#include <memory>
#include <vector>

#include "VornCore/BitmapManager.h"
#include "VornCore/Param.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIServices.h"

BitmapFileNode::BitmapFileNode(const NodeIdentity& identity, int paramCount) : FuncNode(identity, paramCount) {}

BitmapFileNode::~BitmapFileNode() { ReleaseImage(); }

int BitmapFileNode::FileBased() const { return 1; }

// Clearing the holder makes a second call harmless, and it is cleared even when the manager no
// longer exists.
void BitmapFileNode::ReleaseImage()
{
    if (holder && globalBitmapManager)
        globalBitmapManager->PO_ReleaseBitmap(holder, this, FileNameInput);
    holder = nullptr;
}

std::string BitmapFileNode::ReadFileName(FunContext* ctx) const
{
    const Param* p = GetParam(FileNameInput);
    return p ? p->GetString(ctx) : std::string();
}

void BitmapFileNode::TakeResolvedName(const std::string& resolved, FunContext* ctx, bool tellEditors, int code)
{
    if (resolved == fileName)
        return;
    // Stored before the parameter is set and editors are told, so a repeated call with this name
    // returns at the test above.
    fileName = resolved;
    if (Param* p = GetParam(FileNameInput))
        p->Set(resolved, ctx);
    if (tellEditors)
        NotifyUIObserversOfChange(-2, code);
}

void BitmapFileNode::ReportLoadFailure(const std::string& name, const std::string& message, const std::string& title)
{
    if (name == reportedFailure)
        return;
    // Only the last name is kept: failures of a, a, b, a show three dialogs. The name counts as
    // reported even when there is no UI to show it.
    reportedFailure = name;
    if (GlobalUIServicesObject)
        GlobalUIServicesObject->ShowDialog(UIDialogInfo::OkDialog(message, title, 0), true, std::string());
}

bool BitmapFileNode::LoadStoredParams(VornInputStream& in, int count)
{
    std::vector<std::unique_ptr<Param>> read;
    for (int i = 0; i < count; ++i)
    {
        const Param* p = GetParam(i);
        if (!p)
            return false;
        read.emplace_back(p->Copy(nullptr));
        if (!read.back()->Load(in))
            return false;
    }
    // Reached only when all count records were read, so the parameters are known to exist. Setting
    // a value may raise its changed mark, hence the mark is saved and put back.
    for (int i = 0; i < count; ++i)
    {
        Param* p = GetParam(i);
        const int mark = p->GetChanged();
        p->SetFromParam(*read[static_cast<std::size_t>(i)], ReadContext());
        p->SetChanged(mark);
    }
    return true;
}

UIFileDialogInfo BitmapFileNode::DialogInfo(const std::string& title, std::vector<VornFileType> types) const
{
    UIFileDialogInfo info;
    info.title = title;
    info.saveMode = 0;
    info.types = std::move(types);
    info.allSupportedEntry = true;
    // The path helpers cut the string they are given, so file and folder each start from a fresh
    // copy of the full name.
    std::string file = fileName;
    if (ToFileNameOnly(file))
        info.defaultFile = file;
    std::string folder = fileName;
    if (ToPathOnly(folder))
        info.defaultFolder = folder;
    return info;
}
