#pragma once
// GpuResource: the copy a backend keeps on the GPU for a mesh or a texture. The CPU object owns it, so the
// GPU copy is released when the mesh or texture goes; the backend decides what releasing means.
#include <cstdint>

namespace engine {

class GpuResource {
public:
    virtual ~GpuResource() = default;
    // The backend that made the copy (its serial number); another backend makes its own.
    uint64_t owner = 0;
    // The CPU version the GPU copy was made from; the backend uploads again when they differ.
    uint32_t uploadedVersion = 0;
};

}  // namespace engine
