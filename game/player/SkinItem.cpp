/*
 * Reads and repaints the item's colour material and fits the item with its outline. Both setters
 * get the material through RetakenColorMaterial, write colour and texture together and then raise
 * OnColorChanged, so a listener finds both in place. The const readers make the same choice of
 * material but do not fetch a missing renderer.
 */
#include "game/player/SkinItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "game/player/SkinItemOutline.h"

namespace {
const Color kOutlineColor{0, 1, 1, 1};
constexpr float kOutlineWidth = 5.0f;

Material* ColorMaterialOf(const Ref<Renderer>& renderer)
{
    if (!renderer || renderer->materials.empty())
        return nullptr;
    const auto& materials = renderer->materials;
    // With materials a, b and c this gives b; with a alone it gives a.
    return (materials.size() >= 2 ? materials[1] : materials[0]).get();
}
} // namespace

void SkinItem::Awake()
{
    _skinnedMeshRenderer = GetComponent<Renderer>();
}

std::shared_ptr<const Mesh> SkinItem::Mesh() const
{
    const auto* filter = _skinnedMeshRenderer ? _skinnedMeshRenderer->GetComponent<MeshFilter>() : nullptr;
    return filter != nullptr ? filter->mesh : nullptr;
}

Color SkinItem::Color() const
{
    const Material* material = ColorMaterialOf(_skinnedMeshRenderer);
    return material != nullptr ? material->color : ::Color::white();
}

void SkinItem::SetColor(const ::Color& color)
{
    Material* material = RetakenColorMaterial();
    // Without a material nothing is written and OnColorChanged stays silent.
    if (material == nullptr)
        return;
    material->color = color;
    // A texture set earlier would otherwise stay on the material under the new colour.
    material->SetTexture(Material::kMainTexture, nullptr);
    OnColorChanged.Invoke();
}

void SkinItem::SetTexture(std::shared_ptr<Texture2D> texture)
{
    Material* material = RetakenColorMaterial();
    if (material == nullptr)
        return;
    // White, so that a colour from an earlier SetColor does not tint the texture.
    material->color = ::Color::white();
    material->SetMainTexture(std::move(texture));
    OnColorChanged.Invoke();
}

void SkinItem::DisableAds()
{
    _byAds = false;
    if (Transform* badge = transform().Find("Ads"))
        badge->gameObject().SetActive(false);
}

void SkinItem::InitializeOutline()
{
    MeshOutline* outline = GetComponent<MeshOutline>();
    if (outline == nullptr) {
        outline = &gameObject().AddComponent<MeshOutline>();
        // Only a newly added outline is given the renderer; one already on the object keeps its
        // own list, though its mode, colour and width are still overwritten below.
        if (_skinnedMeshRenderer)
            outline->renderers.push_back(_skinnedMeshRenderer);
    }
    outline->mode = MeshOutline::Mode::OutlineVisible;
    outline->color = kOutlineColor;
    outline->width = kOutlineWidth;
    if (GetComponent<SkinItemOutline>() == nullptr)
        gameObject().AddComponent<SkinItemOutline>();
}

Material* SkinItem::RetakenColorMaterial()
{
    // Covers a call made before Awake has filled the reference.
    if (!_skinnedMeshRenderer)
        _skinnedMeshRenderer = GetComponent<Renderer>();
    return ColorMaterialOf(_skinnedMeshRenderer);
}
