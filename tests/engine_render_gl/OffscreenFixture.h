/*
 * Gives drawing tests an engine whose frames go to a small offscreen OpenGL surface and can be
 * checked pixel by pixel. SetUp sizes the screen, creates the context and then attaches the
 * renderer; TearDown releases the engine before the context. In between, tests add objects and
 * call Frame, then compare colours with Near, which prints both on a mismatch.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <memory>
#include <ostream>

// The channels are cast to int because a stream would print 8-bit values as characters.
inline std::ostream& operator<<(std::ostream& out, const Color32& c)
{
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Channels agree within `tolerance` steps of 255.
inline testing::AssertionResult Near(const Color32& actual, const Color32& expected, int tolerance = 1)
{
    const auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    // Alpha is compared like the colours, so an expected colour needs the right alpha as well.
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

// A fresh engine drawing into a small offscreen surface; skips when this machine has no EGL context.
class OffscreenFixture : public EngineFixture
{
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

protected:
    void SetUp() override
    {
        Screen::SetResolution(kWidth, kHeight);
        context = OffscreenContext::Create(kWidth, kHeight);
        // The skip returns from SetUp at once, so the renderer is not attached without a context.
        if (!context)
            GTEST_SKIP() << "EGL cannot make an offscreen OpenGL context on this machine";
        GLRenderer::Get().Attach();
    }

    // Also runs after a skipped SetUp, when the context is null; resetting a null unique_ptr does
    // nothing.
    void TearDown() override
    {
        // The renderer frees its GPU objects while the context still exists.
        engine.reset();
        context.reset();
        Screen::SetResolution(1280, 720);
    }

    // Each call advances the engine by one frame before reading, so changes made since the last
    // call are in the picture.
    RgbaImage Frame()
    {
        Step();
        return FrameCapture::ReadPixels(kWidth, kHeight);
    }

    // Read from the renderer's current lighting, so tests need no fixed sky colour of their own.
    Color32 sky() const { return Color32(GLRenderer::Get().lighting.skyColor); }

    // A camera tagged "MainCamera" at (0, 0, -5) looking along +Z at the origin.
    Camera& MainCamera()
    {
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 0, -5});
        return object.AddComponent<Camera>();
    }

    MeshRenderer& Shape(PrimitiveType type, const Color& color, const Vector3& position = Vector3::zero())
    {
        GameObject& object = GameObject::Create("Shape");
        object.transform().SetPosition(position);
        object.AddComponent<MeshFilter>().mesh = PrimitiveMesh::Get(type);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        // Each shape gets a material of its own, so recolouring one does not touch the others.
        auto material = std::make_shared<Material>();
        material->color = color;
        renderer.materials.push_back(material);
        return renderer;
    }

    // Null after a skip. As a member of the derived class it would be destroyed before the base's
    // engine, which is why TearDown resets both by hand.
    std::unique_ptr<OffscreenContext> context;
};
