/*
 * Turns canvas trees and OnGUI labels into one ImGui background draw list per frame and renders it
 * through the OpenGL 3 backend. Draw stores the screen height, walks each root canvas with
 * DrawTree, runs the OnGUI pass, adds its labels and then submits everything. DrawImage and
 * DrawText both place things with ScreenCorners, which flips y and so depends on the stored
 * height. FillShape, Slices and WrapLines work out geometry and line breaks without touching the
 * draw list. The painter owns its ImGui context, which has to be current for the fonts, the
 * backend and the list.
 */
#include "engine/render/gl/CanvasPainter.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/math/Mathf.h"
#include "engine/render/gl/GLTextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <imgui/backends/imgui_impl_opengl3.h>
#include <imgui/imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Text is drawn from the nearest size at or above the wanted one, so it is scaled down, never blurred up.
constexpr std::array<float, 5> kFontPixels{14.0f, 20.0f, 28.0f, 40.0f, 56.0f};
constexpr float kDefaultLabelPixels = 16.0f;
// Steps of a full turn for radial fills; a multiple of 8 puts samples on the rectangle's corners.
constexpr int kRadialSteps = 64;

ImU32 ToImColor(const Color& color)
{
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

// The shown part of an image in its rectangle's unit square (0..1, v up): a hub and the points of a
// fan around it.
std::vector<Vector2> FillShape(const Image& image)
{
    const float fill = image.fillAmount();
    const bool filled = image.type == Image::Type::Filled;
    if (filled && fill <= 0.0f)
        return {};
    // Points follow lower left, upper left, upper right, lower right. A full radial fill ends here
    // too, so the fan below stays short of a whole turn.
    if (!filled || fill >= 1.0f)
        return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    switch (image.fillMethod) {
    case Image::FillMethod::Horizontal: {
        // Origin 1 fills from the right: with fill 0.25 the strip runs from 0.75 to 1.
        const float left = image.fillOrigin == 1 ? 1.0f - fill : 0.0f;
        return {{left, 0}, {left, 1}, {left + fill, 1}, {left + fill, 0}};
    }
    case Image::FillMethod::Vertical: {
        const float bottom = image.fillOrigin == 1 ? 1.0f - fill : 0.0f;
        return {{0, bottom}, {0, bottom + fill}, {1, bottom + fill}, {1, bottom}};
    }
    case Image::FillMethod::Radial360:
        break;
    }
    // Clockwise from the origin side: 0 bottom, 1 right, 2 top, 3 left.
    const float start = (static_cast<float>(std::clamp(image.fillOrigin, 0, 3)) - 1.0f) * 0.5f * Mathf::PI;
    // Angles fall from `start`, which is clockwise with v up. Origin 0 with fill 0.25 goes from
    // -90 to -180 degrees, bottom to left: 16 samples 5.625 degrees apart plus the end point, 18
    // points with the hub.
    const float sweep = fill * 2.0f * Mathf::PI;
    const float step = 2.0f * Mathf::PI / kRadialSteps;
    std::vector<Vector2> shape{{0.5f, 0.5f}};
    const auto boundary = [&](float angle) {
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        // Stretches the direction until its longer component is 0.5, so the point lands on the
        // square's edge: 0 degrees gives (1, 0.5), and 45 degrees a reach of about 0.707 and the
        // corner (1, 1).
        const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
        shape.push_back(Vector2(0.5f, 0.5f) + direction * reach);
    };
    for (int i = 0; static_cast<float>(i) * step < sweep; ++i)
        boundary(start - static_cast<float>(i) * step);
    // The exact end, which may fall between two steps; without it the edge would jump as the fill
    // grows.
    boundary(start - sweep);
    return shape;
}

// Lines of a paragraph broken where they overflow the width, without the blanks at the breaks.
std::vector<std::string_view> WrapLines(const ImFont& font, float scale, std::string_view text, float width)
{
    // The views point into `text`, so its characters have to outlive the result.
    std::vector<std::string_view> lines;
    size_t paragraphStart = 0;
    // The test includes size() so that an empty text or a closing line break still gives a last,
    // empty line.
    while (paragraphStart <= text.size()) {
        const size_t paragraphEnd = std::min(text.find('\n', paragraphStart), text.size());
        const char* cursor = text.data() + paragraphStart;
        const char* end = text.data() + paragraphEnd;
        if (cursor == end)
            lines.emplace_back();
        while (cursor < end) {
            const char* brk = width > 0.0f ? font.CalcWordWrapPositionA(scale, cursor, end, width) : end;
            if (brk <= cursor) {
                // At least one whole character a line, even in a rectangle narrower than it.
                brk = cursor + 1;
                // Bytes of the form 10xxxxxx continue a UTF-8 character, and stopping before one
                // would cut the character in half.
                while (brk < end && (static_cast<unsigned char>(*brk) & 0xC0) == 0x80)
                    ++brk;
            }
            lines.emplace_back(cursor, static_cast<size_t>(brk - cursor));
            cursor = brk;
            while (cursor < end && (*cursor == ' ' || *cursor == '\r'))
                ++cursor;
        }
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

// The part of the spare width that goes to the left of a line: none, half or all.
float HorizontalShare(TextAnchor alignment)
{
    switch (alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

// The part of the spare height that goes above the block. Screen y runs down, so lower anchors
// give 1.
float VerticalShare(TextAnchor alignment)
{
    switch (alignment) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}
// The four lines that cut a sliced image into nine patches, across and up its rectangle's unit
// square, and the same lines in its texture.
struct SliceLines
{
    // Entry i pairs the i-th line across with the i-th line up; a patch takes x by its column and
    // y by its row.
    std::array<Vector2, 4> position;
    std::array<Vector2, 4> uv;
};

// A border wider than the rectangle is shrunk evenly to fit it.
std::array<float, 4> Cuts(float low, float high, float length)
{
    // Low 30 and high 10 in length 20 give a fit of 0.5 and cuts 0, 0.75, 0.75, 1: the borders
    // keep their ratio and the middle vanishes. With 10, 10 and 100 the cuts are 0, 0.1, 0.9, 1.
    const float sum = low + high;
    const float fit = sum > length && sum > 0.0f ? length / sum : 1.0f;
    const float share = length > 0.0f ? 1.0f / length : 0.0f;
    return {0.0f, low * fit * share, 1.0f - high * fit * share, 1.0f};
}

SliceLines Slices(const Image& image, const Texture2D& texture)
{
    const SpriteBorder& border = image.sprite->border;
    const Rect rect = image.rectTransform()->rect();
    const std::array<float, 4> x =
        Cuts(std::max(border.left, 0.0f), std::max(border.right, 0.0f), rect.width);
    const std::array<float, 4> y =
        Cuts(std::max(border.bottom, 0.0f), std::max(border.top, 0.0f), rect.height);
    const auto width = static_cast<float>(texture.width());
    const auto height = static_cast<float>(texture.height());
    // Measured against the texture and not shrunk with the rectangle: a border of 16 lies at 0.25
    // in a texture 64 wide but at 0.08 in a rectangle 200 wide.
    const std::array<float, 4> u{0.0f, Mathf::Clamp01(border.left / width),
                                 Mathf::Clamp01(1.0f - border.right / width), 1.0f};
    const std::array<float, 4> v{0.0f, Mathf::Clamp01(border.bottom / height),
                                 Mathf::Clamp01(1.0f - border.top / height), 1.0f};
    SliceLines lines;
    for (size_t i = 0; i < 4; ++i) {
        lines.position[i] = {x[i], y[i]};
        lines.uv[i] = {u[i], v[i]};
    }
    return lines;
}
} // namespace

// Keeps a reference to `textures`, which therefore has to outlive the painter. The previous
// context is put back at the end so that other ImGui code carries on undisturbed.
CanvasPainter::CanvasPainter(GLTextureCache& textures) : _textures(textures)
{
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Fonts go in before the first frame, when the backend builds its texture from the atlas.
    LoadFonts();
    ImGui_ImplOpenGL3_Init("#version 330 core");
    ImGui::SetCurrentContext(previous);
}

CanvasPainter::~CanvasPainter()
{
    // The backend keeps its state in the current context, so it is shut down there before the
    // context goes.
    ImGui::SetCurrentContext(_context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(_context);
}

// Either way _fonts ends up non-empty and in ascending size, which FontFor depends on.
void CanvasPainter::LoadFonts()
{
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (!std::filesystem::exists(kFontPath)) {
        Debug::Log(Format("UI font {0} is missing; drawing texts with the built-in font", kFontPath));
        ImFontConfig config;
        config.SizePixels = kFontPixels.front();
        _fonts.push_back({config.SizePixels, atlas.AddFontDefault(&config)});
        return;
    }
    for (const float pixels : kFontPixels)
        _fonts.push_back(
            {pixels, atlas.AddFontFromFileTTF(kFontPath, pixels, nullptr, atlas.GetGlyphRangesCyrillic())});
}

// The first size that is large enough wins, so 30 gives 40; above the largest size, the largest is
// used.
ImFont* CanvasPainter::FontFor(float pixels) const
{
    for (const Font& font : _fonts)
        if (font.pixels >= pixels)
            return font.font;
    return _fonts.back().font;
}

void CanvasPainter::Draw(int width, int height, float deltaSeconds)
{
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui requires a time step above zero, so 1/60 stands in when no time has passed.
    io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    _screenHeight = static_cast<float>(height);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();

    for (const Canvas* canvas : Canvas::RootsInDrawOrder())
        DrawTree(list, canvas->transform());

    // The OnGUI calls produce the labels read below, and adding them after the canvases puts them
    // on top.
    RunOnGuiPass();
    for (const GUILabel& label : GUI::labels()) {
        const float pixels =
            label.style.fontSize > 0 ? static_cast<float>(label.style.fontSize) : kDefaultLabelPixels;
        DrawTextIn(list, label.rect, label.text, pixels, label.style.alignment, label.style.textColor);
    }

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void CanvasPainter::RunOnGuiPass()
{
    GUI::BeginPass();
    // The state is tested just before each call, so a component switched off by an earlier OnGUI
    // in this pass is left out.
    for (Component* component : Engine::Current().FindObjectsOfType<Component>(false))
        if (component->isActiveAndEnabled())
            Engine::SafeCall([component] { component->OnGUI(); });
}

void CanvasPainter::DrawTree(ImDrawList& list, const Transform& node)
{
    // A node's own components come before its children, which puts a parent's image behind what it
    // contains. A disabled component hides only itself, whereas an inactive child below drops its
    // whole subtree.
    for (const auto& component : node.gameObject().components()) {
        if (!component->isActiveAndEnabled())
            continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get()))
            DrawImage(list, *image);
        else if (const auto* text = dynamic_cast<const Text*>(component.get()))
            DrawText(list, *text);
    }
    for (const Transform* child : node.children())
        if (child->gameObject().activeSelf())
            DrawTree(list, *child);
}

std::array<Vector2, 4> CanvasPainter::ScreenCorners(const RectTransform& rect) const
{
    std::array<Vector2, 4> corners;
    const std::array<Vector3, 4> world = rect.GetWorldCorners();
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {world[i].x, _screenHeight - world[i].y};
    return corners;
}

void CanvasPainter::DrawImage(ImDrawList& list, const Image& image)
{
    if (image.rectTransform() == nullptr)
        return;
    Color color = image.color;
    color.a *= CanvasGroup::AlphaFor(image.gameObject());
    if (color.a <= 0.0f)
        return;

    // Without a usable texture the image becomes a flat area of its colour, drawn from the white
    // pixel of the font atlas.
    const std::shared_ptr<const Texture2D> texture = image.sprite ? image.sprite->texture : nullptr;
    const bool textured = texture && texture->width() > 0 && texture->height() > 0;
    const ImTextureID textureId =
        textured ? reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(_textures.Get(texture)))
                 : ImGui::GetIO().Fonts->TexID;
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    const std::array<Vector2, 4> corners = ScreenCorners(*image.rectTransform());
    // Edges rather than a box, so rotated rectangles keep their form. With corners[0] (10, 90),
    // across (100, 0) and up (0, -50), the unit point (0.5, 1) lands at (60, 40).
    const Vector2 across = corners[3] - corners[0];
    const Vector2 up = corners[1] - corners[0];
    const ImU32 tint = ToImColor(color);
    const auto screen = [&](const Vector2& unit) {
        const Vector2 position = corners[0] + across * unit.x + up * unit.y;
        return ImVec2(position.x, position.y);
    };

    // Each way out below has to pop this again, as AddText expects the font atlas to be the
    // current texture.
    list.PushTextureID(textureId);
    if (textured && image.type == Image::Type::Sliced) {
        const SliceLines slices = Slices(image, *texture);
        // Nine quads of 6 indices and 4 vertices. ImGui needs exactly the reserved amount written,
        // so patches of no size are written as well.
        list.PrimReserve(9 * 6, 9 * 4);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const Vector2 low{slices.position[column].x, slices.position[row].y};
                const Vector2 high{slices.position[column + 1].x, slices.position[row + 1].y};
                const Vector2 uvLow{slices.uv[column].x, slices.uv[row].y};
                const Vector2 uvHigh{slices.uv[column + 1].x, slices.uv[row + 1].y};
                list.PrimQuadUV(screen(low), screen({low.x, high.y}), screen(high), screen({high.x, low.y}),
                                ImVec2(uvLow.x, uvLow.y), ImVec2(uvLow.x, uvHigh.y),
                                ImVec2(uvHigh.x, uvHigh.y), ImVec2(uvHigh.x, uvLow.y), tint);
            }
        list.PopTextureID();
        return;
    }
    const std::vector<Vector2> shape = FillShape(image);
    if (shape.size() < 3) {
        list.PopTextureID();
        return;
    }
    const int points = static_cast<int>(shape.size());
    list.PrimReserve((points - 2) * 3, points);
    // Read after PrimReserve, which may restart the numbering, and before PrimWriteVtx, which
    // advances it.
    const auto first = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    // The unit position doubles as the texture coordinate, so a partial fill cuts the picture off
    // instead of squeezing it.
    for (const Vector2& unit : shape)
        list.PrimWriteVtx(screen(unit), textured ? ImVec2(unit.x, unit.y) : white, tint);
    for (int i = 1; i + 1 < points; ++i) {
        list.PrimWriteIdx(first);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i + 1));
    }
    list.PopTextureID();
}

void CanvasPainter::DrawText(ImDrawList& list, const Text& text)
{
    if (text.rectTransform() == nullptr || text.text.empty() || text.fontSize <= 0)
        return;
    Color color = text.color;
    color.a *= CanvasGroup::AlphaFor(text.gameObject());
    const std::array<Vector2, 4> corners = ScreenCorners(*text.rectTransform());
    // Text does not turn with its rectangle; it is laid out in the upright box around the four
    // corners.
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    const Vector3 scale = text.transform().lossyScale();
    const float pixels = static_cast<float>(text.fontSize) * std::fabs(scale.y);
    const Rect box = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    if (const auto* outline = text.GetComponent<Outline>();
        outline != nullptr && outline->isActiveAndEnabled()) {
        Color effect = outline->effectColor;
        effect.a *= color.a;
        // Screen y runs down.
        const float dx = outline->effectDistance.x * std::fabs(scale.x);
        const float dy = outline->effectDistance.y * std::fabs(scale.y);
        // Drawn before the text so that it ends up underneath; all four sign pairs are used, so
        // the y direction makes no difference.
        for (const Vector2& shift : {Vector2(dx, dy), Vector2(-dx, dy), Vector2(dx, -dy), Vector2(-dx, -dy)})
            DrawTextIn(list, Rect(box.x + shift.x, box.y + shift.y, box.width, box.height), text.text, pixels,
                       text.alignment, effect);
    }
    DrawTextIn(list, box, text.text, pixels, text.alignment, color);
}

void CanvasPainter::DrawTextIn(ImDrawList& list, const Rect& box, std::string_view text, float pixels,
                               TextAnchor alignment, const Color& color)
{
    // The negated comparison also turns away NaN, and isfinite an infinite size.
    if (text.empty() || color.a <= 0.0f || !(pixels > 0.0f) || !std::isfinite(pixels))
        return;
    ImFont* font = FontFor(pixels);
    const float scale = pixels / font->FontSize;
    const std::vector<std::string_view> lines = WrapLines(*font, scale, text, box.width);
    const float lineHeight = font->FontSize * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // In a box 100 high, two lines of 20 leave 60, so the block starts 0, 30 or 60 down. A block
    // taller than the box makes the spare height negative: centred text spills over both ends,
    // lower text over the top.
    float y = box.y + (box.height - blockHeight) * VerticalShare(alignment);
    const ImU32 tint = ToImColor(color);
    for (const std::string_view line : lines) {
        if (line.empty()) {
            y += lineHeight;
            continue;
        }
        const char* begin = line.data();
        const char* end = line.data() + line.size();
        // Measured per line, since each is aligned by itself; the huge limit and zero wrap width
        // keep ImGui from breaking it again.
        const float width = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, begin, end).x;
        const float x = box.x + (box.width - width) * HorizontalShare(alignment);
        list.AddText(font, pixels, ImVec2(x, y), tint, begin, end);
        y += lineHeight;
    }
}
