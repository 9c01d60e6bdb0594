/*
 * Runs the engine's main loop offscreen and in a window, then judges the result by the frame
 * count, the log and the pixels of the picture it wrote. SetUp builds one scene with a camera and
 * a red cube, and each test runs it for a few frames and reads the PNG back from path. Tests whose
 * graphics context or display is missing on the machine are skipped.
 */
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/PngFile.h"
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {
// A red cube in front of the main camera, drawn at 96x64.
class WindowLoopTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        // This differs from the 160 x 120 of SmallWindow, so the size of a picture tells whether
        // the window's own size was used.
        Screen::SetResolution(96, 64);
        GameObject& camera = GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 0, -5});
        camera.AddComponent<Camera>();
        GameObject& cube = GameObject::Create("Cube");
        cube.AddComponent<MeshFilter>().mesh = PrimitiveMesh::Get(PrimitiveType::Cube);
        auto material = std::make_shared<Material>();
        material->color = Color::red();
        MeshRenderer& renderer = cube.AddComponent<MeshRenderer>();
        renderer.materials.push_back(material);
        // The local reference hides the member of the same name, so the member has to be reached
        // through this.
        this->cube = &renderer;
    }
    void TearDown() override
    {
        // Removing a file that does not exist is no error, so skipped tests and runs without a
        // picture pass through here too.
        std::filesystem::remove(path);
        Screen::SetResolution(1280, 720);
    }

    void ExpectCubePicture(int width, int height)
    {
        const std::optional<RgbaImage> picture = PngFile::Read(path);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, width);
        EXPECT_EQ(picture->height, height);
        // The limits are loose because shading darkens the red: a centre with r = 100 passes as
        // long as g is below 25.
        const Color32 centre = picture->GetPixel(width / 2, height / 2);
        EXPECT_GT(centre.r, 60);
        EXPECT_LT(centre.g, centre.r / 4);
    }

    // A 160 x 120 window that runs `frames` frames and writes the last one.
    WindowOptions SmallWindow(int frames) const
    {
        WindowOptions options;
        options.width = 160;
        options.height = 120;
        options.frames = frames;
        options.screenshotPath = path;
        return options;
    }

    MeshRenderer* cube = nullptr;
    // The test's name is part of the file name, so tests that run at the same time do not
    // overwrite each other's pictures.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("window-loop-" +
                         std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"))
                           .string();
};

TEST_F(WindowLoopTest, OffscreenRunStepsTheFramesAndWritesTheLastAsPng)
{
    // A tiny context is tried first, so that a machine without one skips the test instead of
    // failing it.
    if (!OffscreenContext::Create(1, 1))
        GTEST_SKIP() << "EGL cannot make an offscreen OpenGL context on this machine";

    EXPECT_EQ(WindowLoop::RunOffscreen(*engine, 3, path), 0);

    EXPECT_EQ(Time::frameCount(), 3);
    ExpectCubePicture(96, 64);
}

TEST_F(WindowLoopTest, WithoutAVideoDriverTheWindowedRunEndsWithAnError)
{
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // The value is copied before setenv, which may invalidate the pointer. After that, previous
    // only tells whether the variable was set at all.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);

    // EXPECT lets the test go on after a failure, so the variable is put back either way.
    EXPECT_EQ(WindowLoop::RunWindowed(*engine, WindowOptions{}), 1);

    previous ? setenv("SDL_VIDEODRIVER", saved.c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
    // The run gives up before its first frame, and the one log entry gives the reason.
    EXPECT_EQ(Time::frameCount(), 0);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.entries()[0].text.starts_with("Cannot open the window: no video"))
        << log.entries()[0].text;
}

// Needs a display: CI runs it under xvfb-run.
TEST_F(WindowLoopTest, WindowedRunDrawsInARealWindowAndWritesItsLastFrame)
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    EXPECT_EQ(WindowLoop::RunWindowed(*engine, SmallWindow(4)), 0);

    EXPECT_EQ(Time::frameCount(), 4);
    // Reaching the frame limit ends the run without leaving a quit request behind in the
    // application.
    EXPECT_FALSE(Application::isQuitRequested());
    ExpectCubePicture(160, 120);
}

// The window's framebuffer has the stencil buffer that outlines need.
TEST_F(WindowLoopTest, WindowedRunDrawsMeshOutlines)
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    MeshOutline& outline = cube->gameObject().AddComponent<MeshOutline>();
    outline.color = Color::magenta();
    outline.width = 4;
    outline.renderers.emplace_back(*cube);
    EXPECT_EQ(WindowLoop::RunWindowed(*engine, SmallWindow(2)), 0);

    const std::optional<RgbaImage> picture = PngFile::Read(path);
    ASSERT_TRUE(picture.has_value());
    // Starts at the picture's centre and walks right along the middle row until the cube's red
    // ends. Blue is tested as well, because magenta has just as much red.
    int x = 80;
    while (x < 159 && picture->GetPixel(x, 60).r > 60 && picture->GetPixel(x, 60).b < 40)
        ++x;
    // One pixel past the first that is not red avoids a blended edge and still lies within the
    // outline's width of 4.
    const Color32 beside = picture->GetPixel(x + 1, 60);
    EXPECT_TRUE(beside.r > 200 && beside.g < 40 && beside.b > 200)
        << int(beside.r) << " " << int(beside.g) << " " << int(beside.b);
    EXPECT_FALSE(log.Contains(LogType::Warning, "Mesh outlines are not drawn"));
}
} // namespace
