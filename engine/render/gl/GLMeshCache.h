#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <unordered_map>

// Meshes uploaded to the GPU, each uploaded again when it changed and freed once it is gone.
// Use it while its context is current.
class GLMeshCache
{
public:
    struct Uploaded
    {
        unsigned int vertexArray = 0;
        int indexCount = 0;
    };

    GLMeshCache() = default;
    ~GLMeshCache();
    GLMeshCache(const GLMeshCache&) = delete;
    GLMeshCache& operator=(const GLMeshCache&) = delete;

    // Vertex attributes: 0 position, 1 normal, 2 texture coordinate.
    Uploaded Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the meshes that no longer exist.
    void Sweep();

private:
    struct Entry
    {
        std::weak_ptr<const Mesh> mesh;
        unsigned long long version = 0;
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        int indexCount = 0;
    };

    static void Upload(Entry& entry, const Mesh& mesh);
    static void Free(Entry& entry);

    std::unordered_map<const Mesh*, Entry> _entries;
};
