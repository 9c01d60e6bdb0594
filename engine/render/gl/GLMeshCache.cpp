/*
 * Keeps one vertex array with its two buffers per mesh, looked up by the mesh's address. A lookup
 * uploads when the entry is new or the mesh's change version moved on, and otherwise returns the
 * stored names. Entries hold their mesh weakly, so the cache does not keep a mesh alive; a sweep
 * later drops the entries whose mesh has died.
 */
#include "engine/render/gl/GLMeshCache.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace {
// One interleaved vertex of eight floats: the position starts at byte 0, the normal at 12 and the
// texture coordinate at 24, with a stride of 32.
struct Vertex
{
    float position[3];
    float normal[3];
    float uv[2];
};
} // namespace

GLMeshCache::~GLMeshCache()
{
    for (auto& [key, entry] : _entries)
        Free(entry);
}

// The mesh must not be null, as its version is read without a check. A changed mesh keeps its GL
// names and only gets new buffer contents.
GLMeshCache::Uploaded GLMeshCache::Get(const std::shared_ptr<const Mesh>& mesh)
{
    Entry& entry = _entries[mesh.get()];
    // The address may belong to a new mesh after the old one died.
    if (entry.mesh.lock() != mesh) {
        Free(entry);
        entry = Entry{};
        entry.mesh = mesh;
    }
    // A fresh entry has version 0, which a mesh could also report, so the missing vertex array is
    // what forces the first upload.
    if (entry.vertexArray == 0 || entry.version != mesh->changeVersion()) {
        Upload(entry, *mesh);
        entry.version = mesh->changeVersion();
    }
    return {entry.vertexArray, entry.indexCount};
}

void GLMeshCache::Sweep()
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GLMeshCache::Upload(Entry& entry, const Mesh& mesh)
{
    const auto& positions = mesh.vertices();
    // Normals and texture coordinates count only when there is one per position; otherwise every
    // vertex gets the up vector or zero, which keeps the indexing below within bounds.
    const bool hasNormals = mesh.normals().size() == positions.size();
    const bool hasUv = mesh.uv().size() == positions.size();
    std::vector<Vertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 normal = hasNormals ? mesh.normals()[i] : Vector3::up();
        const Vector2 uv = hasUv ? mesh.uv()[i] : Vector2::zero();
        vertices[i] = {
            {positions[i].x, positions[i].y, positions[i].z}, {normal.x, normal.y, normal.z}, {uv.x, uv.y}};
    }
    std::vector<GLuint> indices;
    const auto& triangles = mesh.triangles();
    const auto count = static_cast<long long>(positions.size());
    // Leftover indices are ignored: 7 entries give two triangles. A triangle with an index outside
    // the positions is dropped whole, so with 4 vertices (0, 1, 4) is not drawn.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        indices.insert(indices.end(),
                       {static_cast<GLuint>(a), static_cast<GLuint>(b), static_cast<GLuint>(c)});
    }

    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    // The vertex array records the index buffer binding and the attribute pointers, so it has to
    // be bound before both are set.
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // Unbound so that a later index buffer binding does not alter this vertex array.
    glBindVertexArray(0);
    // Counts the indices that were kept, so it can be 0 for a mesh that has triangles.
    entry.indexCount = static_cast<int>(indices.size());
}

void GLMeshCache::Free(Entry& entry)
{
    // The three names are made together, so the vertex array stands for all of them; zeroing them
    // lets a later upload make new ones.
    if (entry.vertexArray == 0)
        return;
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    entry.vertexArray = entry.vertexBuffer = entry.indexBuffer = 0;
}
