/*
 * Sets up EGL without a surface, step by step, and gives up with a logged warning at the first
 * step that fails. As there is no surface, there is no default framebuffer to draw into, so the
 * object brings its own, made once the context is current. Resizing replaces the storage behind
 * the same names. Destruction makes the context current again to free those names, then releases
 * and destroys it.
 */
#include "engine/render/gl/OffscreenContext.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <string_view>

namespace {
// Compares whole names between spaces, since a plain substring search would also accept a longer
// name that contains this one. In "ABC AB", a search for "AB" rejects the first word and matches
// the second.
bool HasClientExtension(std::string_view name)
{
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // EGL returns null here when it does not support client extensions, which counts as not having
    // the name.
    if (extensions == nullptr)
        return false;
    const std::string_view list(extensions);
    for (size_t start = 0; start < list.size();) {
        // The last name has no space after it; find then gives npos, which min cuts to the end of
        // the list.
        const size_t end = std::min(list.find(' ', start), list.size());
        if (list.substr(start, end - start) == name)
            return true;
        start = end + 1;
    }
    return false;
}

std::unique_ptr<OffscreenContext> Fail(std::string_view reason)
{
    Debug::LogWarning(Format("No offscreen OpenGL context: {0} (EGL error {1})", reason, eglGetError()));
    return nullptr;
}
} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height)
{
    // Both are checked first because the display call below comes from one extension and its
    // platform value from the other.
    if (!HasClientExtension("EGL_MESA_platform_surfaceless") || !HasClientExtension("EGL_EXT_platform_base"))
        return Fail("EGL has no surfaceless platform");
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return Fail("the surfaceless display does not initialise");
    // EGL creates OpenGL ES contexts unless told otherwise, so this has to precede
    // eglCreateContext.
    if (!eglBindAPI(EGL_OPENGL_API))
        return Fail("desktop OpenGL is not available");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    // No config is needed, as the context is never paired with an EGL surface.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT)
        return Fail("no OpenGL 3.3 core context");
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        return Fail("the context cannot be made current");
    }

    // From here on the object owns the context, so the failure return below cleans up through the
    // destructor. The constructor is private, which rules out make_unique.
    std::unique_ptr<OffscreenContext> offscreen(new OffscreenContext());
    offscreen->_display = display;
    offscreen->_context = context;
    glGenFramebuffers(1, &offscreen->_framebuffer);
    glGenRenderbuffers(1, &offscreen->_colour);
    glGenRenderbuffers(1, &offscreen->_depth);
    offscreen->Resize(width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return Fail("the framebuffer is incomplete");
    return offscreen;
}

OffscreenContext::~OffscreenContext()
{
    // GL deletes names in the current context, and another one may be current by now. Afterwards
    // the thread has no current context.
    MakeCurrent();
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colour);
    glDeleteRenderbuffers(1, &_depth);
    // The display stays initialised: EGL hands the same one to every context of the process.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

// Works on the current context without switching to this one, so call MakeCurrent first if another
// may be current. A size of 0 x 50 becomes 1 x 50.
void OffscreenContext::Resize(int width, int height)
{
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    AllocateStorage();
}

void OffscreenContext::MakeCurrent()
{
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
    // Something else may have been bound in this context since, such as a camera's render target.
    // The viewport is left as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

// Leaves the framebuffer bound and the viewport covering all of it, which Create relies on for its
// completeness check.
void OffscreenContext::AllocateStorage()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    glViewport(0, 0, _width, _height);
}
