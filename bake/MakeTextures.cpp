/*
 * Takes a PNG picture of each object in a list. Awake makes sure of a camera with a render target
 * and remembers where the camera stands. StartRendering relies on that target and starts the
 * Rendering coroutine, which clones one object at a time, frames it, waits, reads the target back
 * and saves it. Framing moves this component's own transform until the box around the clone's
 * meshes nearly fills the view. The latest clone stays in _activeObject, so RenderActiveObject can
 * save it again.
 */
#include "bake/MakeTextures.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/PngFile.h"
#include "engine/render/gl/RgbaImage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Varnel {

namespace {
constexpr float kRenderSeconds = 1.5f;
// A side beyond this would ask for gigabytes of pixels.
constexpr int kLargestSide = 8192;

constexpr int kMaxFramingIterations = 999;
// Sizes are shares of the viewport, where 1 is its full width or height. The gap between the two
// limits gives the stepping a band to stop in.
constexpr float kFitLower = 0.9f;
constexpr float kFitUpper = 0.95f;
constexpr float kCentredOffset = 0.005f;
constexpr float kSidewaysStep = 0.001f;
constexpr float kDistanceStep = 0.1f;

// 0 or less becomes 1, and 10000 becomes 8192. StartRendering and ToTexture2D both go through
// this, so that the target and the copy read from it agree in size.
int ClampSide(int side)
{
    return std::clamp(side, 1, kLargestSide);
}

// The box around the world positions of the renderer's mesh, if it draws one.
bool MeshWorldBounds(const Renderer& renderer, Bounds& bounds)
{
    const MeshFilter* filter = renderer.gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->vertices().empty())
        return false;
    const Transform& transform = renderer.transform();
    const std::vector<Vector3>& vertices = filter->mesh->vertices();
    // Starts at the first vertex, as a box begun at the origin would take the origin in even for a
    // mesh far away from it.
    bounds = Bounds(transform.TransformPoint(vertices.front()), Vector3::zero());
    for (const Vector3& vertex : vertices)
        bounds.Encapsulate(transform.TransformPoint(vertex));
    return true;
}

// Files hold rows from the top down; the texture holds them from the bottom up.
RgbaImage ToImage(const Texture2D& texture)
{
    RgbaImage image;
    image.width = texture.width();
    image.height = texture.height();
    image.pixels.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) {
            const Color32 pixel(texture.GetPixel(x, y));
            image.pixels.insert(image.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    return image;
}
} // namespace

void MakeTextures::Awake()
{
    Camera* camera = gameObject().GetComponent<Camera>();
    if (!camera)
        camera = &gameObject().AddComponent<Camera>();
    // Without a target the camera would draw to the screen and there would be nothing to read.
    if (!camera->targetTexture)
        camera->targetTexture =
            std::make_shared<RenderTexture>(ClampSide(_textureSize.width), ClampSide(_textureSize.height));
    _camera = camera;
    _renderTexture = camera->targetTexture;
    // Framing moves the camera, so Rendering returns it to this place before each object.
    _cameraBasePosition = transform().position();
}

void MakeTextures::StartRendering()
{
    _renderTexture->Release();
    _renderTexture->SetSize(ClampSide(_textureSize.width), ClampSide(_textureSize.height));
    _renderTexture->Create();
    // A second start ends the running pass, as two passes would share the target and
    // _activeObject.
    if (_activeCoroutine)
        StopCoroutine(_activeCoroutine);
    _activeCoroutine = StartCoroutine(Rendering());
}

void MakeTextures::RenderActiveObject()
{
    if (!_activeObject)
        return;
    // Saved under the clone's name, whereas Rendering uses the name of the list entry.
    SaveTexturePNG(*ToTexture2D(), _activeObject->name());
}

std::string MakeTextures::FinishFolder()
{
    return Application::dataPath() + "/Make Textures/Finish Textures/";
}

bool MakeTextures::IsSafeFileName(const std::string& name)
{
    // The name goes straight into a path. Two dots are refused anywhere, so "a..b" fails as well,
    // while "rod.v2" passes.
    if (name.empty() || name == "." || name.find("..") != std::string::npos)
        return false;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and so as
    // control characters.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

Routine MakeTextures::Rendering()
{
    if (!_camera) {
        Debug::LogError("MakeTextures: the camera is gone, nothing is rendered");
        co_return;
    }
    _camera->SetEnabled(false);
    co_await WaitForEndOfFrame{};
    _camera->SetEnabled(true);

    for (size_t i = 0; i < _objects.size(); ++i) {
        // The clone of the object before has to go, or it would stand in the next picture.
        if (_activeObject)
            Object::Destroy(_activeObject.get());
        // The list may change during the wait.
        const std::string name = _objects[i].name();
        GameObject& clone = Instantiate(_objects[i]);
        _activeObject = clone;
        clone.SetActive(true);
        transform().SetPosition(_cameraBasePosition);
        if (_centeringByBounds)
            CenteringByBounds();
        co_await WaitForSeconds{kRenderSeconds};
        SaveTexturePNG(*ToTexture2D(), name);
    }
    Debug::Log(Format("Success make textures for {0} objects", _objects.size()));
}

std::unique_ptr<Texture2D> MakeTextures::ToTexture2D()
{
    const int width = ClampSide(_textureSize.width);
    const int height = ClampSide(_textureSize.height);
    auto texture = std::make_unique<Texture2D>(width, height);
    // ReadPixels reads from the active target, so this has to come first.
    RenderTexture::SetActive(_renderTexture);
    texture->ReadPixels(0, 0, width, height, 0, 0);
    return texture;
}

void MakeTextures::SaveTexturePNG(const Texture2D& texture, const std::string& name)
{
    if (!IsSafeFileName(name)) {
        Debug::LogError(Format("MakeTextures: \"{0}\" is not a file name, the picture is not saved", name));
        return;
    }
    const std::string folder = FinishFolder();
    std::error_code error;
    // With an error code a failure is logged below instead of thrown out of the coroutine; a
    // folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Debug::LogError(Format("MakeTextures: cannot create {0}: {1}", folder, error.message()));
        return;
    }
    PngFile::Write(folder + name + ".png", ToImage(texture));
}

Bounds MakeTextures::RendererBounds() const
{
    // Starting at the origin keeps the origin inside the box.
    Bounds box(Vector3::zero(), Vector3::zero());
    for (const Renderer* renderer : _activeObject->GetComponentsInChildren<Renderer>()) {
        Bounds bounds;
        if (MeshWorldBounds(*renderer, bounds))
            box.Encapsulate(bounds);
    }
    return box;
}

void MakeTextures::CenteringByBounds()
{
    if (!_activeObject || !_camera)
        return;
    Transform& eye = transform();
    _activeObjectBounds = RendererBounds();

    // The depth used is the eye's distance from the world origin. For an eye at (0, 0, -10)
    // looking along +z, the view centre at depth 10 is (0, 0, 0), so a box centred on (0, 1, 0)
    // moves the eye to (0, 1, -10).
    const float distance = eye.position().magnitude();
    const Vector3 viewCentre = _camera->ViewportToWorldPoint({0.5f, 0.5f, distance});
    eye.SetPosition(eye.position() + (_activeObjectBounds.center - viewCentre));

    const Vector3 low = _activeObjectBounds.min();
    const Vector3 high = _activeObjectBounds.max();
    const Vector3 corners[8] = {
        {low.x, low.y, low.z},  {high.x, low.y, low.z},  {low.x, high.y, low.z},  {high.x, high.y, low.z},
        {low.x, low.y, high.z}, {high.x, low.y, high.z}, {low.x, high.y, high.z}, {high.x, high.y, high.z},
    };
    // Each switch between moving in and backing off halves the step: 0.1, then 0.05, then 0.025. A
    // fixed step could jump back and forth over the band without landing in it.
    bool forward = true;
    int halvings = 0;
    for (int iteration = 1; iteration <= kMaxFramingIterations; ++iteration) {
        float minX = std::numeric_limits<float>::max();
        float minY = std::numeric_limits<float>::max();
        float maxX = -std::numeric_limits<float>::max();
        float maxY = -std::numeric_limits<float>::max();
        for (const Vector3& corner : corners) {
            const Vector3 point = _camera->WorldToViewportPoint(corner);
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
        const float sizeX = maxX - minX;
        const float sizeY = maxY - minY;
        // The larger side has to lie between 0.9 and 0.95 and the other may be smaller: 0.92 by
        // 0.4 fits, 0.92 by 0.96 does not.
        const bool fits = (kFitLower < sizeX && sizeX < kFitUpper && sizeY < kFitUpper) ||
                          (sizeX < kFitUpper && kFitLower < sizeY && sizeY < kFitUpper);
        if (fits) {
            // How far the middle of the box is from the middle of the view: minX 0.03 and maxX
            // 0.95 give 0.49 - 0.5 = -0.01. That is past 0.005, so the eye steps 0.001 to its left
            // and the loop measures again.
            const float offsetX = (minX + maxX) / 2.0f - 0.5f;
            const float offsetY = (minY + maxY) / 2.0f - 0.5f;
            if (std::fabs(offsetX) <= kCentredOffset && std::fabs(offsetY) <= kCentredOffset)
                return;
            if (std::fabs(offsetX) > kCentredOffset)
                eye.SetPosition(eye.position() +
                                eye.right() * (offsetX >= 0.0f ? kSidewaysStep : -kSidewaysStep));
            if (std::fabs(offsetY) > kCentredOffset)
                eye.SetPosition(eye.position() +
                                eye.up() * (offsetY >= 0.0f ? kSidewaysStep : -kSidewaysStep));
        } else if (sizeX < kFitLower && sizeY < kFitLower) {
            if (!forward) {
                forward = true;
                ++halvings;
            }
            eye.SetPosition(eye.position() + eye.forward() * std::ldexp(kDistanceStep, -halvings));
        } else {
            // One side that is too large is enough to come here: 0.5 by 1.2 backs off, although
            // the width alone would ask to move closer.
            if (forward) {
                forward = false;
                ++halvings;
            }
            eye.SetPosition(eye.position() - eye.forward() * std::ldexp(kDistanceStep, -halvings));
        }
    }
    // The iterations ran out. The eye stays where the last step left it, and Rendering still takes
    // the picture from there.
    Debug::LogWarning(Format("ITERATION FULL for {0}", _activeObject->name()));
}

} // namespace Varnel
