#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

// Screen-pixel positions agree to a thousandth of a pixel.
inline testing::AssertionResult Near(const Vector2& actual, const Vector2& expected)
{
    if (std::fabs(actual.x - expected.x) < 1e-3f && std::fabs(actual.y - expected.y) < 1e-3f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

// Pointers moved by the test; each Sample reports them as they stand and clears the frame flags.
class ScriptedPointer : public PointerSource
{
public:
    void Press(const Vector2& position, int id = PointerEventData::kMousePointerId)
    {
        PointerSample& sample = _pointers[id];
        sample = {id, position, true, true, false};
    }
    void MoveTo(const Vector2& position, int id = PointerEventData::kMousePointerId)
    {
        _pointers[id].pointerId = id;
        _pointers[id].position = position;
    }
    void Release(int id = PointerEventData::kMousePointerId)
    {
        _pointers[id].pressed = false;
        _pointers[id].releasedThisFrame = true;
    }
    // Down and up within one frame.
    void Tap(const Vector2& position, int id = PointerEventData::kMousePointerId)
    {
        _pointers[id] = {id, position, false, true, true};
    }
    void Lift(int id = PointerEventData::kMousePointerId) { _pointers.erase(id); }

    void Sample(std::vector<PointerSample>& pointers) override
    {
        for (auto& [id, sample] : _pointers) {
            pointers.push_back(sample);
            sample.pressedThisFrame = false;
            sample.releasedThisFrame = false;
        }
    }

private:
    std::map<int, PointerSample> _pointers;
};

// An engine with one overlay canvas on its 1280x720 screen (one canvas unit per pixel, world units
// are screen pixels) and a scripted pointer.
class UIFixture : public EngineFixture
{
protected:
    UIFixture()
    {
        auto source = std::make_unique<ScriptedPointer>();
        pointer = source.get();
        EventSystem::Get().SetPointerSource(std::move(source));
    }

    // A hit-testable box placed by its centre, relative to the parent's centre.
    RectTransform& Box(const std::string& name, const Vector2& position, const Vector2& size = {100, 100},
                       Transform* parent = nullptr)
    {
        RectTransform& rect = UI::CreateObject(name, parent ? parent : &canvas.transform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        rect.gameObject().AddComponent<Image>();
        return rect;
    }

    void Click(const Vector2& position)
    {
        pointer->Press(position);
        Step();
        pointer->Release();
        Step();
    }

    ScriptedPointer* pointer = nullptr;
    Canvas& canvas = UI::CreateCanvas();
};
