/*
 * Creates user-interface objects with a RectTransform and finds objects by path for a screen
 * point. The search walks the engine's object list for matching roots, then FindByPath turns the
 * object found into a point, by its rectangle if it has one and otherwise through the main camera.
 */
#include "engine/ui/UI.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace {
Transform* FindTransform(std::string_view path, bool activeOnly)
{
    // With no slash, substr takes the whole path as the root name and the root itself is the
    // result.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& object : Engine::Current().objects()) {
        Transform& root = object->transform();
        if (root.parent() != nullptr || object->name() != rootName)
            continue;
        if (activeOnly && !object->activeInHierarchy())
            continue;
        Transform* found = slash == std::string_view::npos ? &root : root.Find(path.substr(slash + 1));
        // The target is tested as well as its root, since something between them may be inactive.
        // A failed root does not end the search: a later one of the same name may hold the path.
        if (found != nullptr && (!activeOnly || found->gameObject().activeInHierarchy()))
            return found;
    }
    return nullptr;
}
} // namespace

RectTransform& UI::CreateObject(std::string name, Transform* parent)
{
    GameObject& object = GameObject::Create(std::move(name), parent, std::make_unique<RectTransform>());
    // A negative index means there is no such layer, and the object keeps the one it has.
    if (const int layer = LayerMask::NameToLayer("UI"); layer >= 0)
        object.SetLayer(layer);
    auto& rect = static_cast<RectTransform&>(object.transform());
    // Local zero is not always anchored zero: in a parent 200 wide with pivot 0, the centred
    // anchors put local x at 100.
    rect.SetAnchoredPosition(Vector2::zero());
    return rect;
}

Canvas& UI::CreateCanvas(std::string name)
{
    RectTransform& rect = CreateObject(std::move(name));
    Canvas& canvas = rect.gameObject().AddComponent<Canvas>();
    rect.gameObject().AddComponent<CanvasScaler>();
    return canvas;
}

std::optional<Vector2> UI::FindByPath(std::string_view path)
{
    Transform* found = FindTransform(path, true);
    if (found == nullptr)
        found = FindTransform(path, false);
    if (found == nullptr)
        return std::nullopt;
    // The centre is used because the transform's own position is the pivot, which may lie at an
    // edge.
    if (const auto* rect = dynamic_cast<const RectTransform*>(found))
        return Vector2(rect->TransformPoint(static_cast<Vector3>(rect->rect().center())));
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(found->position());
    // A point behind the camera can still project to plausible x and y, so depth decides.
    if (screen.z <= 0.0f)
        return std::nullopt;
    return Vector2(screen);
}
