#pragma once

#include <cstdint>
#include <vector>

struct PatchVertex;

// OpenGL buffer objects for the planet's patches: one shared index buffer
// and one vertex buffer per drawn patch, uploaded once and reused, so a frame
// sends no vertex data. Names belong to the context that was current when
// they were made; when another context is current at Begin (the view was
// made anew), every name is forgotten and patches upload again.
class PatchBuffers
{
public:
    PatchBuffers() = default;
    PatchBuffers(const PatchBuffers&) = delete;
    PatchBuffers& operator=(const PatchBuffers&) = delete;

    // Needs a current context; false when buffer objects cannot be used, so
    // the caller draws from client memory.
    bool Begin(const std::vector<std::uint16_t>& indices);
    // Binds the patch's vertex buffer, uploading it first when its name is
    // missing or from an older context; false on failure.
    bool Bind(unsigned& name, unsigned& generation, const std::vector<PatchVertex>& vertices);
    // Leaves buffer bindings as they were before Begin.
    void End();
    // Gives a patch's buffer back for reuse; needs no context.
    void Release(unsigned& name, unsigned& generation);

private:
    unsigned indexBuffer = 0;
    std::size_t indexBytes = 0;
    unsigned current = 1;
    std::vector<unsigned> spare;
    std::vector<unsigned> surplus;
};
