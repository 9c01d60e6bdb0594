#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/player/SkinItemType.h"

#include <memory>
#include <string>

class Material;
class Mesh;
class Renderer;
class Sprite;
class Texture2D;

// One recolourable clothing or body item. Its colour lives on the renderer's colour material: the
// second material when the renderer has two or more, else the first. A segmented item shares that
// material among all its renderers, so recolouring the one recolours the whole item.
class SkinItem : public Behaviour
{
public:
    void Awake() override;

    const std::string& Id() const { return _id; }
    ::SkinItemType SkinItemType() const { return _skinItemType; }
    const std::shared_ptr<const Sprite>& Icon() const { return _icon; }
    bool NeedHideTopUnderwear() const { return _needHideTopUnderwear; }
    bool NeedHideBottomUnderwear() const { return _needHideBottomUnderwear; }
    bool ByAds() const { return _byAds; }
    std::shared_ptr<const ::Mesh> Mesh() const;
    // White when the item has no material.
    ::Color Color() const;

    // The colour with no texture; raises OnColorChanged.
    void SetColor(const ::Color& color);
    void SetVisual(const ::Color& color) { SetColor(color); }
    // The texture on a white colour; raises OnColorChanged.
    void SetTexture(std::shared_ptr<Texture2D> texture);
    // Clears the ad badge and hides the child object "Ads".
    void DisableAds();
    // Adds what the outline near the camera needs, when missing: a visible-mode mesh outline in cyan,
    // 5 pixels wide, around the item's renderer, and the SkinItemOutline that switches it.
    void InitializeOutline();

    // Raised after every colour or texture change.
    Event<> OnColorChanged;

    std::string _id;
    ::SkinItemType _skinItemType = ::SkinItemType::body;
    std::shared_ptr<const Sprite> _icon;
    bool _needHideTopUnderwear = false;
    bool _needHideBottomUnderwear = false;
    bool _byAds = false;
    // Degrees about the vertical axis; the editor places the badge with it.
    float _adsRotation = 0.0f;
    bool _autoRotationAds = true;
    // Taken from the item's own object when it wakes; segments of a figure are plain mesh renderers.
    Ref<Renderer> _skinnedMeshRenderer;

private:
    // Takes the renderer again if the reference is missing; none when it has no material.
    Material* RetakenColorMaterial();
};
