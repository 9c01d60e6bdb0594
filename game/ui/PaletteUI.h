#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>

class Image;
class SkinItem;
class Text;
class Texture2D;

// The colour picker of one clothing item. While the pointer is held on the palette, the colour
// under it is shown (swatch, R, G, B and hex code) and put on the item at once, and the marker
// follows the pointer. Given an item, it searches the palette for the item's colour on background
// tasks, one per processor, and puts the marker where the colour is.
class PaletteUI : public Behaviour
{
public:
    void Start() override;
    void Update() override;

    // The item to recolour; the marker moves to its colour once the search finds it.
    void Init(SkinItem& skinItem);
    // Picks the colour under the pointer.
    void OnClick();

    SkinItem* currentItem() const { return _currentSkitItem.get(); }

    Ref<Transform> _handSpot;
    Ref<Image> _paletteImage;
    Ref<Image> _resultImage;
    Ref<Text> _hexTxt;
    Ref<Text> _RTxt;
    Ref<Text> _GTxt;
    Ref<Text> _BTxt;
    std::shared_ptr<const Texture2D> paletteTexture;

private:
    void UpdateUI(const Color& color);
    void MoveHandSpot(const Vector2& localPoint);
    Routine MoveHandSpot(Color color);
    bool IsClickOnPalette() const;

    Ref<SkinItem> _currentSkitItem;
};
