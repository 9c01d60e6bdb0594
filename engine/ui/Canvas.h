#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

class RectTransform;

// The root of a user-interface tree drawn over the whole screen (screen-space overlay). Its
// rectangle covers the screen: world units below it are screen pixels from the bottom-left corner,
// and one canvas unit is `scaleFactor` pixels. Canvases are drawn, and hit, in ascending
// `sortingOrder` (ties in creation order); inside one, in hierarchy order, later siblings on top.
// A canvas below another canvas is part of that canvas's tree and has no order of its own.
class Canvas : public Behaviour
{
public:
    int sortingOrder = 0;

    // Set by the canvas scaler when the object has one, otherwise by SetScaleFactor.
    float scaleFactor() const { return _scaleFactor; }
    // A factor that is not a positive finite number is ignored.
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // Fits the canvas to the screen size. The event system does this every frame before it
    // dispatches the pointer; code that changed the resolution can ask at once.
    void Refresh();
    static void ForceUpdateCanvases();
    // Active root canvases, lowest sorting order first (drawn first, hit last).
    static std::vector<Canvas*> RootsInDrawOrder();

    void Awake() override;
    void OnEnable() override;

private:
    float _scaleFactor = 1.0f;
};
