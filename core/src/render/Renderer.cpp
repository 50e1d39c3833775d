#include "VornCore/Renderer.h"

#include "VornCore/RenderCallback.h"

RenderCallback::~RenderCallback() = default;

struct Renderer::Job
{
};

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

unsigned Renderer::ObjectID() const { return ID; }

OTYPE Renderer::ObjectType() const { return OT_HIDDEN; }

std::string Renderer::TypeName() const { return "Renderer"; }

int Renderer::Prepare(TList<RenderObject*>*, Camera*, int, int) { return 0; }

void Renderer::SetRegion(int, int, int, int, int, int) {}

int Renderer::Render(Bitmap*, RenderCallback*) { return 0; }

void Renderer::End() { job.reset(); }
