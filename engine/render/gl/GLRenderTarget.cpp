/*
 * Owns a framebuffer with a colour and a depth-stencil renderbuffer, whose storage is made on the
 * first bind and remade when the size changes. Reading back works on whatever framebuffer is
 * bound, so it belongs after the bind and the drawing, before another framebuffer is bound.
 */
#include "engine/render/gl/GLRenderTarget.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

GLRenderTarget::GLRenderTarget()
{
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colour);
    glGenRenderbuffers(1, &_depth);
}

GLRenderTarget::~GLRenderTarget()
{
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colour);
    glDeleteRenderbuffers(1, &_depth);
}

void GLRenderTarget::Bind(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The stored size starts at 0 x 0, so the first real size allocates storage. At an unchanged
    // size the storage and its old picture stay, which is why the caller clears after binding.
    if (width != _width || height != _height) {
        _width = width;
        _height = height;
        glBindRenderbuffer(GL_RENDERBUFFER, _colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    // Set on every call, since the viewport is not part of the framebuffer and may still have
    // another target's size.
    glViewport(0, 0, _width, _height);
}

std::vector<Color32> GLRenderTarget::ReadPixels() const
{
    const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    std::vector<std::uint8_t> bytes(count * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Color32> pixels(count);
    for (std::size_t i = 0; i < count; ++i)
        pixels[i] = {bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], bytes[i * 4 + 3]};
    return pixels;
}
