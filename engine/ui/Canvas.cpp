/*
 * Fits root canvases to the screen. Refresh settles the scale factor, then derives size, scale and
 * position from it; it runs on enable, after SetScaleFactor and from ForceUpdateCanvases. Nested
 * canvases are left as they are.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

void Canvas::SetScaleFactor(float factor)
{
    // Refresh divides by the factor, so an unusable one is dropped and the old one stays.
    if (!std::isfinite(factor) || factor <= 0.0f)
        return;
    _scaleFactor = factor;
    Refresh();
}

bool Canvas::isRootCanvas() const
{
    // The search starts at the parent, as one from this object would find this canvas itself.
    const Transform* parent = transform().parent();
    return parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>() == nullptr;
}

RectTransform* Canvas::rectTransform() const
{
    return dynamic_cast<RectTransform*>(&transform());
}

void Canvas::Refresh()
{
    RectTransform* rect = rectTransform();
    if (rect == nullptr || !isRootCanvas())
        return;
    const int width = Screen::width();
    const int height = Screen::height();
    // An enabled scaler overwrites a factor set through SetScaleFactor.
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled())
        _scaleFactor = scaler->ScaleFactorFor(width, height);

    // Size in canvas units: 1920 x 1080 pixels at factor 1.5 give 1280 x 720, which the scale
    // below turns back into pixels.
    const Vector2 size{static_cast<float>(width) / _scaleFactor, static_cast<float>(height) / _scaleFactor};
    if (rect->pivot() != Vector2(0.5f, 0.5f))
        rect->SetPivot({0.5f, 0.5f});
    if (rect->sizeDelta() != size)
        rect->SetSizeDelta(size);
    const Vector3 scale{_scaleFactor, _scaleFactor, _scaleFactor};
    if (rect->localScale() != scale)
        rect->SetLocalScale(scale);
    const Vector3 centre{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, 0.0f};
    if (rect->position() != centre)
        rect->SetPosition(centre);
}

void Canvas::ForceUpdateCanvases()
{
    for (Canvas* canvas : Engine::Current().FindObjectsOfType<Canvas>(false))
        if (canvas->isActiveAndEnabled())
            canvas->Refresh();
}

void Canvas::Awake()
{
    // A tree on screen wants the pointer.
    EventSystem::Get();
}

void Canvas::OnEnable()
{
    Refresh();
}

std::vector<Canvas*> Canvas::RootsInDrawOrder()
{
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Engine::Current().FindObjectsOfType<Canvas>(false))
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            canvases.push_back(canvas);
    // Stable, so canvases of equal order keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}
