#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <array>
#include <string_view>
#include <vector>

class GLTextureCache;
class Image;
class RectTransform;
class Text;
class Transform;
struct ImDrawList;
struct ImFont;
struct ImGuiContext;

// Draws the user interface with Dear ImGui draw lists: the canvases in ascending sorting order,
// each tree depth first with later siblings on top, then the labels of the immediate-mode pass
// (OnGUI), which it runs. Images show their sprite tinted by their colour, filled images only their
// fill; texts wrap in their rectangle; canvas groups multiply the alpha. Use it while its context
// is current.
class CanvasPainter
{
public:
    explicit CanvasPainter(GLTextureCache& textures);
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    void Draw(int width, int height, float deltaSeconds);

private:
    struct Font
    {
        float pixels;
        ImFont* font;
    };

    void LoadFonts();
    void DrawTree(ImDrawList& list, const Transform& node);
    void DrawImage(ImDrawList& list, const Image& image);
    void DrawText(ImDrawList& list, const Text& text);
    // `box` has its origin at the top left of the screen, as ImGui draws.
    void DrawTextIn(ImDrawList& list, const Rect& box, std::string_view text, float pixels,
                    TextAnchor alignment, const Color& color);
    ImFont* FontFor(float pixels) const;
    // World corners of a rectangle on an overlay canvas (lower left first, clockwise) in ImGui's space.
    std::array<Vector2, 4> ScreenCorners(const RectTransform& rect) const;
    static void RunOnGuiPass();

    GLTextureCache& _textures;
    ImGuiContext* _context = nullptr;
    std::vector<Font> _fonts;
    float _screenHeight = 0.0f;
};
