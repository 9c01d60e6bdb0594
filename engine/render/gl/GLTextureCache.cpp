/*
 * Maps each texture's address to a GL texture and uploads it again when its version or wrap mode
 * changed. The frame counter limits that comparison to one per texture and frame, so BeginFrame
 * has to run every frame for changes to show. Missing or empty textures share a single white
 * pixel, and a sweep drops entries whose texture has died.
 */
#include "engine/render/gl/GLTextureCache.h"

#include "engine/math/Color32.h"

#include <epoxy/gl.h>

#include <vector>

GLTextureCache::GLTextureCache()
{
    const GLubyte white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter needs mipmap levels, which this texture lacks; without this it
    // would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLTextureCache::~GLTextureCache()
{
    for (auto& [key, entry] : _entries)
        Free(entry);
    glDeleteTextures(1, &_white);
}

// An upload binds the texture on the active unit while a plain lookup binds nothing, so callers
// bind the returned name themselves, after this call.
unsigned int GLTextureCache::Get(const std::shared_ptr<const Texture2D>& texture)
{
    if (!texture || texture->width() == 0 || texture->height() == 0)
        return _white;
    Entry& entry = _entries[texture.get()];
    // The address may belong to a new texture after the old one died.
    if (entry.texture.lock() != texture) {
        Free(entry);
        entry = Entry{};
        entry.texture = texture;
    }
    // With _frame at 5, a change made after the first lookup of frame 5 is uploaded in frame 6. A
    // new entry has checkedFrame 0 and _frame starts at 1, so its first lookup always uploads.
    if (entry.checkedFrame != _frame) {
        entry.checkedFrame = _frame;
        if (entry.name == 0 || entry.version != texture->changeVersion() ||
            entry.wrapMode != texture->wrapMode) {
            Upload(entry, *texture);
            entry.version = texture->changeVersion();
            entry.wrapMode = texture->wrapMode;
        }
    }
    return entry.name;
}

void GLTextureCache::Sweep()
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.texture.expired()) {
            Free(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GLTextureCache::Upload(Entry& entry, const Texture2D& texture)
{
    std::vector<Color32> bytes;
    bytes.reserve(texture.GetPixels().size());
    for (const Color& pixel : texture.GetPixels())
        bytes.emplace_back(pixel);
    // A repeated upload keeps the name, so names handed out earlier remain valid.
    if (entry.name == 0)
        glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up from the bottom in both, so texture coordinate v = 0 is the bottom row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    // Anything other than Clamp repeats.
    const GLint wrap = texture.wrapMode == Texture2D::WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Pictures drawn smaller than they are (icons in a toolbar slot) are sampled from their
    // smaller levels, so thin lines do not break up.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void GLTextureCache::Free(Entry& entry)
{
    if (entry.name != 0)
        glDeleteTextures(1, &entry.name);
    // Zero marks the entry as having no texture, which makes a later lookup upload again.
    entry.name = 0;
}
