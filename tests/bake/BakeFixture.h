#pragma once

#include "bake/MakeTextures.h"
#include "engine/core/Application.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// A fresh engine drawing offscreen, with a data folder of its own for the pictures; skips when this
// machine has no EGL context.
class BakeFixture : public EngineFixture
{
protected:
    // One frame with the camera off, then 1.5 s a picture at 60 frames a second, with room to spare.
    static constexpr int kFramesPerPicture = 92;
    static constexpr int kSpareFrames = 5;

    void SetUp() override
    {
        context = OffscreenContext::Create(16, 16);
        if (!context)
            GTEST_SKIP() << "EGL cannot make an offscreen OpenGL context on this machine";
        GLRenderer::Get().Attach();
        dataDir = std::filesystem::temp_directory_path() /
                  ("bake-" + std::to_string(getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        Application::SetDataPaths(dataDir.string(), dataDir.string());
    }

    void TearDown() override
    {
        engine.reset();
        context.reset();
        std::filesystem::remove_all(dataDir);
    }

    void RunToEnd(const Varnel::MakeTextures& tool)
    {
        Step(static_cast<int>(tool._objects.size()) * kFramesPerPicture + kSpareFrames);
    }

    std::filesystem::path Picture(const std::string& name) const
    {
        return dataDir / "Make Textures" / "Finish Textures" / (name + ".png");
    }

    std::unique_ptr<OffscreenContext> context;
    std::filesystem::path dataDir;
};
