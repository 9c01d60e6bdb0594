/*
 * Runs the picture-making tool on small hand-made templates and checks what it leaves behind: PNG
 * files, log lines, the camera's state and position, and the clones in the scene. A test puts the
 * tool on a camera, fills its template list, calls StartRendering and steps frames, because the
 * work is spread over game time. Tests of the pictures step to the end of the run, while tests of
 * the camera look after a single frame. Coloured cubes let the centre pixel tell which model was
 * in view.
 */
#include "bake/MakeTextures.h"
#include "content/world/Props.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/PngFile.h"
#include "tests/bake/BakeFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using Varnel::MakeTextures;

namespace {

// The lambda copies its arguments, so the template can be instantiated long after the caller's
// temporaries are gone. The shape is made at the origin and moved afterwards, which gives each
// clone the same position.
Template Model(const std::string& name, PrimitiveType type, const Color& color, const Vector3& position)
{
    return Template(name, [=]() -> GameObject& {
        GameObject& object = Props::Shape(name, type, color, nullptr, Vector3::zero(), Vector3::one());
        object.transform().SetPosition(position);
        return object;
    });
}

// Gives clones that have no renderer, and so nothing for the framing to measure.
Template Empty(const std::string& name)
{
    return Template(name, [name]() -> GameObject& { return GameObject::Create(name); });
}

class MakeTexturesTest : public BakeFixture
{
protected:
    // A camera at (0, 0, -3) looking along +Z at the origin.
    MakeTextures& Tool(int width, int height)
    {
        GameObject& eye = GameObject::Create("Texture Camera");
        eye.transform().SetPosition({0, 0, -3});
        eye.AddComponent<Camera>();
        MakeTextures& tool = eye.AddComponent<MakeTextures>();
        // The tests that follow change the tool's fields directly, and do so before
        // StartRendering.
        tool._textureSize = {width, height};
        return tool;
    }
};

Color32 Centre(const RgbaImage& image)
{
    // Halves round down: a 40 by 30 picture is sampled at (20, 15).
    return image.GetPixel(image.width / 2, image.height / 2);
}

TEST_F(MakeTexturesTest, EachTemplateIsPicturedAloneUnderItsOwnNameAtTheTextureSize)
{
    MakeTextures& tool = Tool(40, 30);
    // The green cube stands in front of the red one: the red picture shows red only if the green
    // clone is gone by then.
    tool._objects = {Model("Near", PrimitiveType::Cube, Color::green(), {0, 0, -1}),
                     Model("Far", PrimitiveType::Cube, Color::red(), Vector3::zero()),
                     Model("Empty Sky", PrimitiveType::Cube, Color::blue(), {0, 10, 0})};
    tool.StartRendering();
    RunToEnd(tool);

    // The expected background is taken from the renderer's own lighting, so a changed sky colour
    // does not break the test.
    const Color32 sky(GLRenderer::Get().lighting.skyColor);
    const auto near = PngFile::Read(Picture("Near").string());
    const auto far = PngFile::Read(Picture("Far").string());
    const auto empty = PngFile::Read(Picture("Empty Sky").string());
    ASSERT_TRUE(near && far && empty);
    for (const RgbaImage* image : {&*near, &*far, &*empty}) {
        EXPECT_EQ(image->width, 40);
        EXPECT_EQ(image->height, 30);
    }
    const Color32 green = Centre(*near);
    // Lighting changes how bright a face is, so the test asks for a clearly dominant channel and
    // not for an exact colour.
    EXPECT_GT(green.g, 2 * green.r);
    EXPECT_GT(green.g, 2 * green.b);
    const Color32 red = Centre(*far);
    EXPECT_GT(red.r, 2 * red.g);
    EXPECT_GT(red.r, 2 * red.b);
    EXPECT_EQ(Centre(*empty), sky);
    EXPECT_TRUE(log.Contains("Success make textures for 3 objects"));
    // The last clone stays in the scene after the run. The single renderer counted below shows
    // that the two clones before it are gone.
    ASSERT_NE(tool.activeObject(), nullptr);
    EXPECT_EQ(tool.activeObject()->name(), "Empty Sky (Clone)");
    EXPECT_EQ(engine->FindObjectsOfType<MeshRenderer>(false).size(), 1u);
}

TEST_F(MakeTexturesTest, RenderActiveObjectSavesTheLastCloneUnderTheClonesName)
{
    MakeTextures& tool = Tool(8, 8);
    // Nothing has been cloned yet, so this call must do nothing, not even create the folder.
    tool.RenderActiveObject();
    EXPECT_FALSE(fs::exists(dataDir / "Make Textures"));

    tool._objects = {Model("Crate", PrimitiveType::Cube, Color::red(), Vector3::zero())};
    tool.StartRendering();
    RunToEnd(tool);
    // With the picture of the run removed, the checks below can tell which name RenderActiveObject
    // writes to: the clone's, which carries the "(Clone)" ending, and not the template's.
    fs::remove(Picture("Crate"));
    tool.RenderActiveObject();

    EXPECT_TRUE(fs::exists(Picture("Crate (Clone)")));
    EXPECT_FALSE(fs::exists(Picture("Crate")));
}

TEST_F(MakeTexturesTest, TwoTemplatesOfOneNameLeaveTheLaterPicture)
{
    MakeTextures& tool = Tool(8, 8);
    // Both pictures go to Twin.png. The second one, red, replaces the first, and the folder ends
    // up with one file.
    tool._objects = {Model("Twin", PrimitiveType::Cube, Color::green(), Vector3::zero()),
                     Model("Twin", PrimitiveType::Cube, Color::red(), Vector3::zero())};
    tool.StartRendering();
    RunToEnd(tool);

    const auto picture = PngFile::Read(Picture("Twin").string());
    ASSERT_TRUE(picture);
    EXPECT_GT(Centre(*picture).r, 2 * Centre(*picture).g);
    // The distance from a directory iterator to the end iterator is the number of entries in the
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(Picture("Twin").parent_path()), fs::directory_iterator()),
              1);
}

TEST_F(MakeTexturesTest, AnEmptyListSwitchesTheCameraOffForOneFrameAndWritesNothing)
{
    MakeTextures& tool = Tool(8, 8);
    const Camera& camera = *tool.gameObject().GetComponent<Camera>();
    tool.StartRendering();
    // The camera goes off within StartRendering itself, before any frame has passed; the next
    // frame brings it back.
    EXPECT_FALSE(camera.enabled());
    Step();
    EXPECT_TRUE(camera.enabled());
    EXPECT_TRUE(log.Contains("Success make textures for 0 objects"));
    EXPECT_FALSE(fs::exists(dataDir / "Make Textures"));
}

TEST_F(MakeTexturesTest, ANewSizeBetweenRunsGivesPicturesOfTheNewSize)
{
    MakeTextures& tool = Tool(8, 8);
    tool._objects = {Model("Crate", PrimitiveType::Cube, Color::red(), Vector3::zero())};
    tool.StartRendering();
    RunToEnd(tool);
    // The same tool is used again, so a render target kept at 8 by 8 from the first run would show
    // up in the size read back.
    tool._textureSize = {20, 12};
    tool.StartRendering();
    RunToEnd(tool);

    const auto picture = PngFile::Read(Picture("Crate").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 20);
    EXPECT_EQ(picture->height, 12);
}

TEST_F(MakeTexturesTest, NamesThatLeaveThePictureFolderAreRefused)
{
    // Refused are empty names, names with a slash of either kind, names with two dots in a row or
    // a lone dot, and names with a line break. Spaces, brackets, a single inner dot and letters
    // outside ASCII are fine.
    for (const std::string name : {"../Escape", "..", ".", "", "a/b", "/abs", "a\\b", "a..b", "line\nbreak"})
        EXPECT_FALSE(MakeTextures::IsSafeFileName(name)) << name;
    for (const std::string name : {"Crate", "Crate (Clone)", "fish.sardine", "Ёрш"})
        EXPECT_TRUE(MakeTextures::IsSafeFileName(name)) << name;

    MakeTextures& tool = Tool(8, 8);
    tool._objects = {Model("../../Escape", PrimitiveType::Cube, Color::red(), Vector3::zero()),
                     Model("Crate", PrimitiveType::Cube, Color::red(), Vector3::zero())};
    tool.StartRendering();
    RunToEnd(tool);

    // Two steps up from "Make Textures/Finish Textures" is the data folder itself, so that is
    // where an unchecked name would have put the file.
    EXPECT_FALSE(fs::exists(dataDir / "Escape.png"));
    EXPECT_FALSE(fs::exists(dataDir.parent_path() / "Escape.png"));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "MakeTextures: \"../../Escape\" is not a file name, the picture is not saved"));
    // A refused name costs only its own picture: the run goes on to the next template, and the
    // closing message still counts both.
    EXPECT_TRUE(fs::exists(Picture("Crate")));
    EXPECT_TRUE(log.Contains("Success make textures for 2 objects"));
}

// The corners of the box that the search framed, as the camera sees them.
Rect ViewOf(const Camera& camera, const Bounds& box)
{
    // The limits start inside out, so the first corner replaces all four of them.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks the low or high side of one axis: corner 5 is binary
        // 101, which gives max x, min y, max z.
        const Vector3 point{corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                            corner & 4 ? box.max().z : box.min().z};
        const Vector3 view = camera.WorldToViewportPoint(point);
        minX = std::min(minX, view.x);
        minY = std::min(minY, view.y);
        maxX = std::max(maxX, view.x);
        maxY = std::max(maxY, view.y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

TEST_F(MakeTexturesTest, FramingBringsTheBoundsToNinetyToNinetyFivePercentOfTheViewAtItsCentre)
{
    struct Case
    {
        const char* name;
        Vector3 position;
    };
    // Small and far off centre, so the camera first closes in; large and near, so it first backs off.
    for (const Case& c : {Case{"Far", {1.5f, 0.5f, 4.0f}}, Case{"Near", {0.2f, -0.3f, -1.8f}}}) {
        MakeTextures& tool = Tool(16, 16);
        tool._centeringByBounds = true;
        tool._objects = {Model(c.name, PrimitiveType::Cube, Color::red(), c.position)};
        tool.StartRendering();
        // Framing is finished within the first frame after the start, so there is no need to run
        // on to the saved picture.
        Step();

        const Camera& camera = *tool.gameObject().GetComponent<Camera>();
        const Rect view = ViewOf(camera, tool.activeObjectBounds());
        const float largest = std::max(view.width, view.height);
        // Viewport units run from 0 to 1 across the view, so the larger side of the box is itself
        // the share of the view that it fills.
        EXPECT_GT(largest, 0.9f) << c.name;
        EXPECT_LT(largest, 0.95f) << c.name;
        EXPECT_NEAR(view.center().x, 0.5f, 0.005f) << c.name;
        EXPECT_NEAR(view.center().y, 0.5f, 0.005f) << c.name;
        // The box holds the world origin although the cube stands away from it, so the framing
        // covers the space between them too.
        EXPECT_TRUE(tool.activeObjectBounds().Contains(Vector3::zero())) << c.name;
        EXPECT_FALSE(log.Contains(LogType::Warning, "ITERATION FULL")) << c.name;
        // Each case needs a camera of its own; the extra step lets the old one go before the next
        // is made.
        Object::Destroy(tool.gameObject());
        Step();
    }
}

TEST_F(MakeTexturesTest, FramingACloneWithoutRenderersRunsOutOfIterationsStillSavingIt)
{
    MakeTextures& tool = Tool(8, 8);
    tool._centeringByBounds = true;
    tool._objects = {Empty("Nothing")};
    tool.StartRendering();
    Step();

    // With nothing to frame, the search moves the camera forward from -3 to 96.9 before it gives
    // up with the warning.
    EXPECT_NEAR(tool.transform().position().z, -3.0f + 99.9f, 0.01f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "ITERATION FULL for Nothing (Clone)"));
    RunToEnd(tool);
    EXPECT_TRUE(fs::exists(Picture("Nothing")));
}

TEST_F(MakeTexturesTest, WithoutFramingEveryObjectIsSeenFromTheBasePosition)
{
    MakeTextures& tool = Tool(8, 8);
    tool._objects = {Model("Crate", PrimitiveType::Cube, Color::red(), {3, 0, 0})};
    tool.transform().SetPosition({0, 0, -3});
    tool.StartRendering();
    // The base position is the one the camera had when StartRendering was called. This later move
    // must be undone by the first frame.
    tool.transform().SetPosition({5, 5, 5});
    Step();
    EXPECT_EQ(tool.transform().position(), Vector3(0, 0, -3));
}

} // namespace
