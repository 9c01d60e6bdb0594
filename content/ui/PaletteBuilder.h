#pragma once

#include <filesystem>

class GameObject;
class PaletteUI;
class UIManager;

// The colour picker of the main canvas: the "Colours" button beside the menu opens a popup with a
// tab per clothing item of the player (shirt, trousers, shoes, hair), the palette with its marker,
// the swatch, the R, G and B values and the hex code. Opening the popup or a tab gives the picker
// that item.
//
//   Canvas/ColoursButton
//   Canvas/ColourPopup/Palette, .../Palette/HandSpot, .../Swatch, .../RText, .../GText, .../BText,
//   .../HexText Canvas/ColourPopup/ShirtTab, .../TrousersTab, .../ShoesTab, .../HairTab, .../CloseButton
class PaletteBuilder
{
public:
    // `player` holds the player's SkinItems; the palette picture is read from `dataDir`.
    static PaletteUI& Build(UIManager& manager, const GameObject& player,
                            const std::filesystem::path& dataDir);
};
