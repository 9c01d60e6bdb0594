/*
 * Turns a pointer held on the palette into a colour, and a colour back into a marker position. In
 * each frame with the button down over the image, Update calls OnClick, which samples the texture
 * and then updates swatch, labels, item and marker. Init goes the other way: a coroutine copies
 * the pixels, has bands of them searched in the background and places the marker at the first
 * match. Both ways end in the MoveHandSpot that takes a point.
 */
#include "game/ui/PaletteUI.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/player/SkinItem.h"
#include "game/ui/PaletteSearch.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {
// Not clamped: a component of 1.2 gives 306, and the R, G and B labels show it so.
int Channel(float value)
{
    return Mathf::RoundToInt(value * 255.0f);
}

// Clamping keeps each channel to two digits, so six digits and the end mark fit the buffer. Red 1,
// green 0.2 and blue 0 give FF3300.
std::string Hex(const Color& color)
{
    const auto byte = [](float value) { return Channel(Mathf::Clamp01(value)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

void SetText(const Ref<Text>& label, const std::string& text)
{
    if (label)
        label->text = text;
}

RectTransform* RectOf(const Ref<Image>& image)
{
    return image ? image->rectTransform() : nullptr;
}

// 0 at the lower edge, 1 at the upper one; 0 for an edge of no length.
float Fraction(float lower, float upper, float value)
{
    return upper > lower ? Mathf::Clamp01((value - lower) / (upper - lower)) : 0.0f;
}
} // namespace

void PaletteUI::Start()
{
    // Only OnClick reads this stored texture; the search takes its own from the image, so Init
    // does not depend on Start having run.
    if (_paletteImage && _paletteImage->sprite)
        paletteTexture = _paletteImage->sprite->texture;
    if (!paletteTexture)
        Debug::LogWarning("The colour picker's palette has no picture; it picks nothing");
}

void PaletteUI::Update()
{
    if (Input::GetMouseButton(0) && IsClickOnPalette())
        OnClick();
}

void PaletteUI::Init(SkinItem& skinItem)
{
    _currentSkitItem = skinItem;
    // The Color argument picks the coroutine overload, which searches, not the one that places the
    // marker.
    StartCoroutine(MoveHandSpot(skinItem.Color()));
}

void PaletteUI::OnClick()
{
    const RectTransform* rect = RectOf(_paletteImage);
    if (rect == nullptr || !paletteTexture)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, Vector2(Input::mousePosition()),
                                                                  nullptr, local))
        return;
    // The rectangle is in local units and need not start at 0. With x from -100 to 100, a local x
    // of 50 gives a fraction of 0.75, which is column 192 of a texture 256 wide.
    const Rect area = rect->rect();
    const float fx = Fraction(area.x, area.xMax(), local.x);
    const float fy = Fraction(area.y, area.yMax(), local.y);
    // A fraction of 1 reads one past the last texel, which the texture's wrap mode resolves.
    const Color picked =
        paletteTexture->GetPixel(Mathf::FloorToInt(fx * static_cast<float>(paletteTexture->width())),
                                 Mathf::FloorToInt(fy * static_cast<float>(paletteTexture->height())));
    UpdateUI(picked);
    MoveHandSpot(local);
}

void PaletteUI::UpdateUI(const Color& color)
{
    if (_resultImage)
        _resultImage->color = color;
    SetText(_RTxt, Format("R: {0}", Channel(color.r)));
    SetText(_GTxt, Format("G: {0}", Channel(color.g)));
    SetText(_BTxt, Format("B: {0}", Channel(color.b)));
    SetText(_hexTxt, Hex(color));
    // Before Init there is no item: the picker only shows the colour.
    if (_currentSkitItem)
        _currentSkitItem->SetColor(color);
}

void PaletteUI::MoveHandSpot(const Vector2& localPoint)
{
    const RectTransform* rect = RectOf(_paletteImage);
    if (rect == nullptr || !_handSpot)
        return;
    const Rect area = rect->rect();
    // std::clamp needs a lower bound no greater than the upper one; the inner max keeps that true
    // for a rectangle of negative size.
    const Vector3 clamped{std::clamp(localPoint.x, area.x, std::max(area.x, area.xMax())),
                          std::clamp(localPoint.y, area.y, std::max(area.y, area.yMax())), 0.0f};
    _handSpot->SetPosition(rect->TransformPoint(clamped));
}

Routine PaletteUI::MoveHandSpot(Color color)
{
    const std::shared_ptr<const Texture2D> texture =
        _paletteImage && _paletteImage->sprite ? _paletteImage->sprite->texture : nullptr;
    if (!texture) {
        Debug::LogWarning("The colour picker's palette has no picture to search");
        co_return;
    }
    // The tasks read this copy, not the texture. Each holds a share of it, so it stays alive for
    // bands still running when the routine ends at an early hit.
    const auto pixels = std::make_shared<const PaletteSearch::Pixels>(
        PaletteSearch::Pixels{texture->GetPixels(), texture->width(), texture->height()});
    // hardware_concurrency may return 0 when the number is unknown; one band is then searched.
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::vector<BackgroundWork<std::optional<Vector2>>> bands;
    bands.reserve(static_cast<size_t>(processors));
    for (const PaletteSearch::Band& band : PaletteSearch::Bands(pixels->height, processors))
        bands.push_back(RunInBackground(
            [pixels, band, color] { return PaletteSearch::FindInBand(*pixels, band, color); }));

    // In band order: the first band with a hit holds the first match of the whole picture.
    for (BackgroundWork<std::optional<Vector2>>& band : bands) {
        const std::optional<Vector2> found = co_await band;
        if (!found)
            continue;
        // Fetched after the wait, so the marker is placed by the rectangle as it is now.
        const RectTransform* rect = RectOf(_paletteImage);
        if (rect == nullptr)
            co_return;
        const Rect area = rect->rect();
        MoveHandSpot(Vector2(area.x + found->x * area.width, area.y + found->y * area.height));
        co_return;
    }
    Debug::LogWarning("Color not found");
}

bool PaletteUI::IsClickOnPalette() const
{
    const RectTransform* rect = RectOf(_paletteImage);
    return rect != nullptr &&
           RectTransformUtility::RectangleContainsScreenPoint(*rect, Vector2(Input::mousePosition()));
}
