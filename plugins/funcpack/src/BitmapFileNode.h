#pragma once

#include <string>

#include "FuncNode.h"
#include "VornCore/Param.h"
#include "VornUtil/FileDialogParamObj.h"

class BitmapHolder;

// What the two image nodes share: the file named by their "File Name"
// parameter, the image they hold registered in the shared image cache, and
// the rule for failed loads. A file that cannot be found or read keeps its
// name in "File Name" (so the planet keeps the reference), is reported once
// while the name stays the same, and leaves the node without an image.
class BitmapFileNode : public FuncNode, public FileDialogParamObj
{
public:
    static constexpr int FileNameInput = 1;

    BitmapFileNode(const NodeIdentity& identity, int paramCount);
    // Releases the image registration.
    ~BitmapFileNode() override;

    int FileBased() const override;

    const BitmapHolder* Holder() const { return holder; }
    const std::string& CurrentFileName() const { return fileName; }

protected:
    // Drops this node's registration of its image (nothing without one).
    void ReleaseImage();
    // The name read from "File Name" at the context.
    std::string ReadFileName(FunContext* ctx) const;
    // Sets "File Name" to the resolved path of a successful load when it
    // differs from the name given; tells the open editors with code when
    // asked. The kept name is the one every later comparison uses.
    void TakeResolvedName(const std::string& resolved, FunContext* ctx, bool tellEditors, int code);
    // Shows "Could not load file [name],  assuming a blank state." titled
    // title, unless the same name was reported last (a reload of an
    // unchanged name says nothing new). The name stays as it is.
    void ReportLoadFailure(const std::string& name, const std::string& message, const std::string& title);
    // A successful load or a new name allows the next failure to be told.
    void ForgetReportedFailure() { reportedFailure.clear(); }
    // Reads the first count parameters' records of an old block, each into a
    // copy first, so a damaged block changes nothing; then sets them without
    // raising their changed marks. False on any damage.
    bool LoadStoredParams(VornInputStream& in, int count);
    // Sets a value the node decides itself (an old block's missing value,
    // the load state) at the base context and clears its changed mark.
    template <class T>
    void SetQuietly(int index, const T& value)
    {
        if (Param* p = GetParam(index))
        {
            p->Set(value, ReadContext());
            p->SetChanged(0);
        }
    }
    // The file dialog's description: the types given, the title, and the
    // folder and file of the current name.
    UIFileDialogInfo DialogInfo(const std::string& title, std::vector<VornFileType> types) const;

    const BitmapHolder* holder = nullptr;
    std::string fileName;
    // Set while Update runs; a nested Update returns at once.
    bool updating = false;

private:
    std::string reportedFailure;
};
