/*
 * Turns pointer samples into handler calls. Each dispatch refreshes the canvases, samples the
 * source, drops the pointers that are gone, then runs the others through press, move and release.
 * The state kept per pointer links these steps: a press picks the receivers, and later moves and
 * the release use them, wherever the pointer has gone. Hits are collected in draw order and
 * reversed, so the first one is the topmost.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/InputPointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <set>

namespace {
// A disabled handler does not count, so the search for a receiver goes on to the parents.
template <typename Handler>
bool HasHandler(const GameObject& object)
{
    for (const auto& component : object.components())
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled())
            return true;
    return false;
}

// The nearest object from `hit` upwards with an enabled handler of the kind.
template <typename Handler>
GameObject* FindReceiver(GameObject* hit)
{
    for (Transform* t = hit ? &hit->transform() : nullptr; t != nullptr; t = t->parent())
        if (HasHandler<Handler>(t->gameObject()))
            return &t->gameObject();
    return nullptr;
}

// Calls every handler of the kind on the object that is still active and enabled when its turn comes.
template <typename Handler, typename Call>
void Execute(GameObject* receiver, Call call)
{
    if (receiver == nullptr)
        return;
    // References are gathered before the first call, because a handler may add or destroy
    // components on this object; each one is checked again at its turn.
    std::vector<Ref<Component>> handlers;
    for (Component* component : receiver->componentPointers())
        if (dynamic_cast<Handler*>(component) != nullptr)
            handlers.emplace_back(component);
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.get();
        if (component == nullptr || !component->isActiveAndEnabled())
            continue;
        Engine::SafeCall([&] { call(*dynamic_cast<Handler*>(component)); });
    }
}

// One enabled drag handler that opts out is enough to waive the threshold for the whole object.
bool SkipsDragThreshold(GameObject& receiver)
{
    for (const auto& component : receiver.components())
        if (auto* handler = dynamic_cast<IDragHandler*>(component.get()))
            if (component->isActiveAndEnabled() && !handler->usesDragThreshold())
                return true;
    return false;
}

// The graphics that pointer hits can find, in draw order.
void CollectTargets(const Transform& node, std::vector<Graphic*>& out)
{
    for (Graphic* graphic : node.gameObject().GetComponents<Graphic>()) {
        if (graphic->raycastTarget && graphic->isActiveAndEnabled() && graphic->rectTransform() != nullptr) {
            out.push_back(graphic);
            // An object is listed once at most, by its first eligible graphic, however many it
            // carries.
            break;
        }
    }
    // Parents go in before their children, and an inactive child takes its whole subtree out.
    for (const Transform* child : node.children())
        if (child->gameObject().activeSelf())
            CollectTargets(*child, out);
}

} // namespace

EventSystem::EventSystem() : _source(std::make_unique<InputPointerSource>()) {}
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Get()
{
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<EventSystem>())
        return *system;
    return engine.AddSystem<EventSystem>();
}

// With a null source there are no samples, so the next dispatch releases and forgets all pointers.
void EventSystem::SetPointerSource(std::unique_ptr<PointerSource> source)
{
    _source = std::move(source);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const
{
    std::vector<RaycastResult> hits;
    int drawIndex = 0;
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        std::vector<Graphic*> targets;
        CollectTargets(canvas->transform(), targets);
        for (Graphic* graphic : targets) {
            // Counted before the hit test, so the index is the place among all targets of all
            // canvases: if only the third target is hit, its index is 2.
            const int index = drawIndex++;
            if (!CanvasGroup::BlocksRaycastsFor(graphic->gameObject()) ||
                !RectTransformUtility::RectangleContainsScreenPoint(*graphic->rectTransform(), screenPoint))
                continue;
            hits.push_back({&graphic->gameObject(), graphic, screenPoint, canvas->sortingOrder, index});
        }
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::TopmostHit(const Vector2& screenPoint) const
{
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// The position is from the last dispatch, but the hit test runs now, against the current layout.
// An unknown pointer id gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    const auto it = _pointers.find(pointerId);
    return it != _pointers.end() && TopmostHit(it->second.data.position) != nullptr;
}

void EventSystem::DispatchPointer()
{
    // Hit testing depends on the canvas rectangles, so they are fitted to the screen first.
    Canvas::ForceUpdateCanvases();
    std::vector<PointerSample> samples;
    if (_source)
        _source->Sample(samples);

    std::set<int> seen;
    for (const PointerSample& sample : samples)
        seen.insert(sample.pointerId);
    // A pointer missing from the samples, such as the mouse once a finger is down, gets its
    // release at its last known position before it is erased. This runs before new samples are
    // followed, so old presses end before new ones start.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (seen.count(it->first) == 0) {
            if (it->second.pressed)
                Release(it->second);
            it = _pointers.erase(it);
        } else {
            ++it;
        }
    }

    for (const PointerSample& sample : samples) {
        // Must be read before the indexing below creates the entry. A new pointer gets a zero
        // delta instead of a jump from the origin.
        const bool known = _pointers.count(sample.pointerId) > 0;
        Pointer& pointer = _pointers[sample.pointerId];
        pointer.data.pointerId = sample.pointerId;
        pointer.data.delta = known ? sample.position - pointer.data.position : Vector2::zero();
        pointer.data.position = sample.position;
        Follow(pointer, sample);
    }
}

void EventSystem::Follow(Pointer& pointer, const PointerSample& sample)
{
    // The second condition starts a press for a pointer that is held although its first frame was
    // not reported. If a press is still open, it is released first, so presses never overlap.
    if (sample.pressedThisFrame || (sample.pressed && !pointer.pressed)) {
        if (pointer.pressed)
            Release(pointer);
        Press(pointer);
    } else if (sample.pressed && pointer.pressed) {
        Move(pointer);
    }
    // Not an "else": a tap with both flags set in one frame is pressed above and released here.
    // Movement in a frame where the pointer is no longer held sends no drag.
    if (pointer.pressed && (sample.releasedThisFrame || !sample.pressed))
        Release(pointer);
}

void EventSystem::Press(Pointer& pointer)
{
    GameObject* hit = TopmostHit(pointer.data.position);
    pointer.pressed = true;
    pointer.data.pressPosition = pointer.data.position;
    pointer.data.dragging = false;
    pointer.downReceiver = FindReceiver<IPointerDownHandler>(hit);
    pointer.clickReceiver = FindReceiver<IPointerClickHandler>(hit);
    pointer.dragReceiver = FindReceiver<IDragHandler>(hit);
    // Without a down receiver, the object that would get the click gets the up event.
    pointer.upReceiver = pointer.downReceiver ? pointer.downReceiver : pointer.clickReceiver;
    // Handlers get a copy, so the record they read stays the same during the calls.
    const PointerEventData data = pointer.data;
    Execute<IPointerDownHandler>(pointer.downReceiver.get(),
                                 [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::Move(Pointer& pointer)
{
    GameObject* receiver = pointer.dragReceiver.get();
    const bool moved = pointer.data.delta != Vector2::zero();
    if (receiver == nullptr || !moved)
        return;
    if (!pointer.data.dragging) {
        const float distance = Vector2::Distance(pointer.data.position, pointer.data.pressPosition);
        // With the default of 10, a pointer 6 pixels from its press point waits and one 12 pixels
        // away starts the drag. Once started, the drag goes on even if the pointer returns.
        if (distance < pixelDragThreshold && !SkipsDragThreshold(*receiver))
            return;
        pointer.data.dragging = true;
        const PointerEventData data = pointer.data;
        // Begin handlers are looked for on the drag receiver only, and the first drag event
        // follows in the same frame.
        Execute<IBeginDragHandler>(receiver, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
    }
    const PointerEventData data = pointer.data;
    // The receiver is fetched again because a begin handler may have destroyed it.
    Execute<IDragHandler>(pointer.dragReceiver.get(), [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer)
{
    // Copied before the flags are reset, so the handlers and the end-of-drag check below still see
    // whether a drag was running.
    const PointerEventData data = pointer.data;
    pointer.pressed = false;
    pointer.data.dragging = false;
    Execute<IPointerUpHandler>(pointer.upReceiver.get(),
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });

    GameObject* clickReceiver = pointer.clickReceiver.get();
    // The hit test runs after the up handlers, so an element they hide gets no click. A drag does
    // not cancel the click if the pointer ends over the same receiver.
    if (clickReceiver != nullptr &&
        FindReceiver<IPointerClickHandler>(TopmostHit(data.position)) == clickReceiver)
        Execute<IPointerClickHandler>(clickReceiver,
                                      [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(pointer.dragReceiver.get(),
                                 [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    pointer.downReceiver = nullptr;
    pointer.upReceiver = nullptr;
    pointer.clickReceiver = nullptr;
    pointer.dragReceiver = nullptr;
}
