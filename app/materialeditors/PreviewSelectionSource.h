#pragma once

class ParamObj;

// An editor frame whose blend tree has a selected node: a blend of a
// material or texture tree, a texture leaf, a leaf material or nothing. The
// material previews read it for their selection title.
class PreviewSelectionSource
{
public:
    virtual ~PreviewSelectionSource() = default;
    virtual ParamObj* PreviewSelection() const = 0;
};
