#include "content/GameContent.h"
#include "content/world/Islands.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Color32.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/PngFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/boat/Boat.h"
#include "game/fishing/FishingController.h"
#include "game/islands/LocationNameWidget.h"
#include "game/main/FishValues.h"
#include "game/main/GameValues.h"
#include "game/main/SaveManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/InteractButton.h"
#include "game/ui/TraiderPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "game/ui/boatpopup/BoatSlot.h"
#include "game/ui/fishing/FishPreview.h"
#include "game/ui/fishing/FishingUI.h"
#include "game/ui/fishing/ThrowingPowerSlider.h"
#include "game/ui/fishing/WaitingTapButton.h"
#include "game/ui/rodpopup/FishLibPopup.h"
#include "game/ui/rodpopup/FishLibSlot.h"
#include "game/ui/rodpopup/RodSlot.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/PlayerController.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PullPlayers.h"
#include "tests/support/StoredRecord.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {
struct ScreenSize
{
    int width;
    int height;
    const char* name;

    friend void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.name; }
};

// Texts on the screen are at least this many pixels tall.
constexpr float kSmallestTextPixels = 11.0f;
// A panel at least this opaque hides what lies under it.
constexpr float kOpaqueBacking = 0.8f;
constexpr int kMostAttempts = 6;

Rect ScreenRect(const Transform& transform)
{
    const auto& rect = dynamic_cast<const RectTransform&>(transform);
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    float left = corners[0].x;
    float right = corners[0].x;
    float bottom = corners[0].y;
    float top = corners[0].y;
    for (const Vector3& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return Rect::MinMaxRect(left, bottom, right, top);
}

float OverlapArea(const Rect& a, const Rect& b)
{
    const float width = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float height = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return width > 0.0f && height > 0.0f ? width * height : 0.0f;
}

bool Contains(const Rect& outer, const Rect& inner, float slack)
{
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

float Alpha(const Graphic& graphic)
{
    return graphic.color.a * CanvasGroup::AlphaFor(graphic.gameObject());
}

// Where a text's letters lie, near enough: its lines are about 0.6 of the text size a letter
// wide, broken at the rectangle's width and placed by the text's alignment.
Rect InkRect(const Text& text)
{
    const Rect area = ScreenRect(*text.rectTransform());
    const float pixels = static_cast<float>(text.fontSize) * std::fabs(text.transform().lossyScale().y);
    const float written = 0.6f * pixels * static_cast<float>(text.text.size());
    const float width = std::min(area.width, written);
    const float lines = std::ceil(written / std::max(area.width, 1.0f));
    const float height = std::min(area.height, lines * pixels);
    float x = area.center().x - width * 0.5f;
    switch (text.alignment) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        x = area.x;
        break;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        x = area.xMax() - width;
        break;
    default:
        break;
    }
    return Rect(x, area.center().y - height * 0.5f, width, height);
}

bool IsWorldLabel(const Text& text)
{
    return text.GetComponentInParent<LocationNameWidget>() != nullptr;
}

// The world and the user interface drawn offscreen at each stage of play, at the desktop's size and
// at a phone's held sideways, played through the real input as a player plays: the settings with
// the sound switch, the rod popup, the throw and its grade, the bite, the pull, the catch, the fish
// library with the fish caught, the toast line and a rod stand's offer. Every picture is written to
// stage-shots/<size>/ in the test's working folder, and every one is checked for legible texts:
// on the screen, large enough, and never drawn over another text without a panel of their own.
class StageShotTest : public GameFixture, public testing::WithParamInterface<ScreenSize>
{
protected:
    void SetUp() override
    {
        const ScreenSize& size = GetParam();
        Screen::SetResolution(size.width, size.height);
        context = OffscreenContext::Create(size.width, size.height);
        if (!context)
            GTEST_SKIP() << "EGL cannot make an offscreen OpenGL context on this machine";
        GLRenderer::Get().Attach();
        folder = std::filesystem::current_path() / "stage-shots" / size.name;
        std::filesystem::create_directories(folder);
        GameContent::Install(*engine);
        Random::InitState(11);
        StoredRecord::StoreNow(StartingRecord());
        engine->Boot();
        Step(30);
    }

    // The shops and the fishing are seen with the tutorial done; its own pictures start afresh.
    virtual SaveData StartingRecord() const { return StoredRecord::TutorialCompleted(); }

    void TearDown() override
    {
        GameFixture::TearDown();
        context.reset();
    }

    UIManager& Ui() const { return *UIManager::Instance(); }

    // An object of the main canvas by its path under it.
    GameObject& OnCanvas(const std::string& path) const
    {
        Transform* found = Ui().transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }

    // The colour of the panel behind an image: its parent's, a little inside its top-left corner.
    static Color32 PanelBehind(const RgbaImage& frame, const Image& image)
    {
        const Rect area = ScreenRect(*image.transform().parent());
        return frame.GetPixel(static_cast<int>(area.x + 24), static_cast<int>(area.yMax() - 24));
    }

    void Tap(const Vector2& point)
    {
        InputSystem::Get().QueuePointer(point, PointerAction::Down);
        Step();
        InputSystem::Get().QueuePointer(point, PointerAction::Up);
        Step();
    }

    void Tap(const std::string& path)
    {
        const std::optional<Vector2> point = UI::FindByPath(path);
        ASSERT_TRUE(point.has_value()) << path;
        Tap(*point);
    }

    void Walk(KeyCode key, float seconds)
    {
        InputSystem::Get().QueueKey(key, true);
        Step(static_cast<int>(seconds * 60));
        InputSystem::Get().QueueKey(key, false);
        Step();
    }

    // Turns the orbit camera about the vertical as a desktop player does: the pointer dragged sideways
    // with the right button held.
    void TurnCamera(float degrees)
    {
        const Vector2 from = InputSystem::Get().pointerPosition();
        // A pointer's movement of one pixel turns the camera by a tenth of the controller's sensitivity.
        const float pixels =
            degrees / (0.1f * Gaitwerk::Player::PlayerController::Instance()->mouseSensitivity);
        InputSystem::Get().QueueMouseButton(1, true);
        InputSystem::Get().QueuePointer(from + Vector2{pixels, 0.0f}, PointerAction::Move);
        Step();
        InputSystem::Get().QueueMouseButton(1, false);
        InputSystem::Get().QueuePointer(from, PointerAction::Move);
        Step(30);
    }

    // Steps until `done` holds, at most `seconds`; whether it came.
    bool StepUntil(const std::function<bool()>& done, float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done())
                return true;
            Step();
        }
        return done();
    }

    // Draws a frame, writes it and checks its texts.
    RgbaImage Shot(const std::string& name)
    {
        Step();
        RgbaImage frame = FrameCapture::ReadPixels(GetParam().width, GetParam().height);
        PngFile::Write((folder / (name + ".png")).string(), frame);
        SCOPED_TRACE(name);
        ExpectLegibleTexts();
        return frame;
    }

    // Texts and images in the order they are drawn.
    struct Drawn
    {
        const Graphic* graphic;
        int order;
    };

    std::vector<Drawn> DrawOrder() const
    {
        std::vector<Drawn> drawn;
        std::function<void(const Transform&)> visit = [&](const Transform& node) {
            for (const auto& component : node.gameObject().components())
                if (const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                    graphic != nullptr && graphic->isActiveAndEnabled() &&
                    graphic->rectTransform() != nullptr)
                    drawn.push_back({graphic, static_cast<int>(drawn.size())});
            for (const Transform* child : node.children())
                if (child->gameObject().activeSelf())
                    visit(*child);
        };
        for (const Canvas* canvas : Canvas::RootsInDrawOrder())
            visit(canvas->transform());
        return drawn;
    }

    // The nearest panel under `text`, on its object or above it, that covers it and hides what lies
    // beneath; its place in the draw order, or -1.
    static int BackingOrder(const Text& text, const std::vector<Drawn>& drawn)
    {
        const Rect area = InkRect(text);
        for (const Transform* node = &text.transform(); node != nullptr; node = node->parent())
            for (const Drawn& entry : drawn) {
                const auto* image = dynamic_cast<const Image*>(entry.graphic);
                if (image != nullptr && &image->transform() == node && Alpha(*image) >= kOpaqueBacking &&
                    Contains(ScreenRect(*image->rectTransform()), area, 2.0f))
                    return entry.order;
            }
        return -1;
    }

    void ExpectLegibleTexts() const
    {
        const Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
        const std::vector<Drawn> drawn = DrawOrder();
        std::vector<Drawn> texts;
        for (const Drawn& entry : drawn)
            if (const auto* text = dynamic_cast<const Text*>(entry.graphic);
                text != nullptr && !text->text.empty() && Alpha(*text) > 0.05f)
                texts.push_back(entry);
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto& text = static_cast<const Text&>(*texts[i].graphic);
            const Rect area = InkRect(text);
            SCOPED_TRACE("\"" + text.text + "\"");
            const float pixels =
                static_cast<float>(text.fontSize) * std::fabs(text.transform().lossyScale().y);
            EXPECT_GE(pixels, kSmallestTextPixels);
            // Labels over the islands go off the screen with their islands.
            if (!IsWorldLabel(text)) {
                EXPECT_TRUE(Contains(screen, area, 2.0f)) << area.x << ", " << area.y;
            }
            for (size_t j = 0; j < i; ++j) {
                const auto& below = static_cast<const Text&>(*texts[j].graphic);
                if (OverlapArea(area, InkRect(below)) <= 1.0f)
                    continue;
                EXPECT_GT(BackingOrder(text, drawn), texts[j].order) << "drawn over \"" << below.text << "\"";
            }
        }
    }

    // Pixels of the image's rectangle on the screen that differ clearly from `background`: what the
    // image shows of its picture.
    static float PictureShare(const RgbaImage& frame, const Image& image, const Color32& background)
    {
        const Rect area = ScreenRect(*image.rectTransform());
        int differing = 0;
        int all = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                const Color32 c = frame.GetPixel(x, y);
                const auto far = [](int a, int b) { return std::abs(a - b) > 40; };
                differing +=
                    far(c.r, background.r) || far(c.g, background.g) || far(c.b, background.b) ? 1 : 0;
                ++all;
            }
        return all > 0 ? static_cast<float>(differing) / static_cast<float>(all) : 0.0f;
    }

    // One attempt, holding, throwing at a good power, tapping the bite and playing the pull;
    // pictures of each stage the first time it is seen. Whether the fish was landed.
    bool FishOnce(bool pictures)
    {
        const FishingUI& fishing = *Ui().FishingUI;
        ThrowingPowerSlider& slider = *fishing.ThrowingPowerSlider;
        const Vector2 water{GetParam().width * 0.3f, GetParam().height * 0.5f};
        InputSystem::Get().QueuePointer(water, PointerAction::Down);
        EXPECT_TRUE(StepUntil([&] { return slider._throwingPowerSlider->isActiveAndEnabled(); }, 1.0f));
        Step(20);
        if (pictures) {
            const RgbaImage frame = Shot("throw");
            const Image& fill = *slider._throwingPowerSlider->fillRect()->GetComponent<Image>();
            EXPECT_GT(PictureShare(frame, fill, Color32(0, 0, 0, 255)), 0.9f);
        }
        StepUntil([&] { return slider._throwingPowerSlider->value() >= 0.85f; }, 2.0f);
        InputSystem::Get().QueuePointer(water, PointerAction::Up);
        Step(20);
        if (pictures)
            Shot("grade");

        WaitingTapButton& bite = *fishing.WaitingTapButton;
        if (!StepUntil([&] { return bite.isActiveAndEnabled(); }, 15.0f))
            return false;
        if (pictures)
            Shot("bite");
        const PullingFish& pull = *fishing.PullingFish;
        while (bite.isActiveAndEnabled())
            Tap(ScreenRect(bite._button->transform()).center());
        if (!pull.isActiveAndEnabled())
            return false;

        PullPlayers::ReadingAhead player(kFrame);
        results.clear();
        for (int frame = 0; results.empty() && frame < 60 * 60; ++frame) {
            if (pictures && frame == 90)
                Shot("pull");
            InputSystem::Get().QueueMouseButton(0, player(pull));
            Step();
        }
        InputSystem::Get().QueueMouseButton(0, false);
        return results == std::vector<bool>{true};
    }

    std::unique_ptr<OffscreenContext> context;
    std::filesystem::path folder;
    std::vector<bool> results;
};

TEST_P(StageShotTest, EveryStageOfPlayReadsAndShowsTheFishAndRods)
{
    PullingFish::OnFinish.Add([this](bool isSuccess) { results.push_back(isSuccess); });

    // The sound switch shows its state in words.
    Tap("Canvas/SettingsButton");
    Shot("settings");
    const GameObject& cover = OnCanvas("SettingsPopup/SoundToggle/Disabled");
    EXPECT_FALSE(cover.activeSelf());
    Tap("Canvas/SettingsPopup/SoundToggle");
    Shot("settings-off");
    EXPECT_TRUE(cover.activeInHierarchy());
    Tap("Canvas/SettingsPopup/SoundToggle");
    Tap("Canvas/SettingsPopup/CloseButton");

    Tap("Canvas/BottomPanel/BackpackSlot");
    {
        const RgbaImage frame = Shot("rods");
        const std::vector<RodSlot*> entries = engine->FindObjectsOfType<RodSlot>(false);
        ASSERT_EQ(entries.size(), 1u);
        const Image& icon = *entries.front()->_icon;
        ASSERT_TRUE(icon.sprite && icon.sprite->texture) << "the rod's baked icon";
        EXPECT_GT(PictureShare(frame, icon, PanelBehind(frame, icon)), 0.05f);
    }
    Tap("Canvas/BottomPanel/BackpackSlot");

    // Out of the sea onto Sunny Bay, where the toast names it; then back to the water's edge, the
    // camera turned to look out to sea, to fish.
    const WarningText& toast = *Ui().WarningText;
    InputSystem::Get().QueueKey(KeyCode::W, true);
    ASSERT_TRUE(StepUntil([&] { return toast.isActiveAndEnabled(); }, 12.0f));
    Shot("toast");
    Step(90);
    InputSystem::Get().QueueKey(KeyCode::W, false);
    TurnCamera(180.0f);
    Walk(KeyCode::W, 0.6f);
    Step(60);

    Tap("Canvas/BottomPanel/RodSlot");
    bool caught = false;
    for (int attempt = 0; attempt < kMostAttempts && !caught; ++attempt)
        caught = FishOnce(attempt == 0);
    ASSERT_TRUE(caught);
    Step(10);
    {
        const RgbaImage frame = Shot("catch");
        const FishPreview& preview = *Ui().FishPreview;
        ASSERT_TRUE(preview.isActiveAndEnabled());
        ASSERT_TRUE(preview._icon->sprite && preview._icon->sprite->texture) << "the fish's baked icon";
        EXPECT_GT(PictureShare(frame, *preview._icon, PanelBehind(frame, *preview._icon)), 0.05f);
    }
    Tap("Canvas/BottomPanel/RodSlot");
    Step(200);

    const std::string caughtId = SaveManager::Data().catchedFishes.front().Id;
    Tap("Canvas/BottomPanel/FishLibSlot");
    {
        const RgbaImage frame = Shot("library");
        const FishLibSlot* caughtEntry = nullptr;
        for (const FishLibSlot* entry : engine->FindObjectsOfType<FishLibSlot>(false))
            if (entry->_image->gameObject().activeSelf())
                caughtEntry = entry;
        ASSERT_NE(caughtEntry, nullptr);
        ASSERT_TRUE(caughtEntry->_image->sprite && caughtEntry->_image->sprite->texture);
        EXPECT_GT(PictureShare(frame, *caughtEntry->_image, PanelBehind(frame, *caughtEntry->_image)), 0.05f);
        Tap(ScreenRect(caughtEntry->transform()).center());
    }
    {
        const RgbaImage frame = Shot("library-fish");
        const FishLibPopup& library = *Ui().FishLibPopup;
        ASSERT_TRUE(library._fishIcon->isActiveAndEnabled());
        EXPECT_GT(PictureShare(frame, *library._fishIcon, PanelBehind(frame, *library._fishIcon)), 0.05f);
        // The toolbar's slot for the fish in the bag shows it too.
        const Image& slotIcon = *OnCanvas("BottomPanel/FishSlot1/Icon").GetComponent<Image>();
        EXPECT_GT(PictureShare(frame, slotIcon, PanelBehind(frame, slotIcon)), 0.05f);
    }
    Tap("Canvas/BottomPanel/FishLibSlot");

    // Up onto the island again and on to the first rod stand, at (-6, -8).
    TurnCamera(-180.0f);
    Walk(KeyCode::W, 5.0f);
    InputSystem::Get().QueueKey(KeyCode::D, true);
    ASSERT_TRUE(StepUntil([&] { return Ui().InteractButton->isActiveAndEnabled(); }, 5.0f));
    InputSystem::Get().QueueKey(KeyCode::D, false);
    Step(5);
    Shot("stand");
    EXPECT_EQ(caughtId, SaveManager::Data().catchedFishes.front().Id);
}

// The trader's popup with the catch's worth, the boat seller's popup with every boat's picture, and
// the first boat under way with its driver aboard. The player is put at each place rather than walked
// there, and given the money a boat costs.
TEST_P(StageShotTest, ShopsAndTheBoatUnderWayReadAndShowTheirPictures)
{
    Transform& player = Gaitwerk::Player::PlayerController::Instance()->humanoidCore->transform();
    const auto standAt = [&](const Vector3& point) {
        player.SetPosition(point);
        Step(30);
    };
    FishValues::Add("fish_1", 2.0f);
    GameValues::AddMoney(600);

    standAt({6, Islands::kGroundTop, -11});
    ASSERT_TRUE(Ui().TraiderPopup->isActiveAndEnabled());
    Shot("trader");
    Tap("Canvas/TraiderPopup/SellAllButton");

    standAt({8, Islands::kGroundTop, 8});
    ASSERT_TRUE(Ui().InteractButton->isActiveAndEnabled());
    Shot("seller");
    Tap("Canvas/InteractButton/Button");
    {
        const RgbaImage frame = Shot("boats");
        const std::vector<BoatSlot*> entries = engine->FindObjectsOfType<BoatSlot>(false);
        ASSERT_EQ(entries.size(), 3u);
        for (const BoatSlot* entry : entries) {
            const Image& icon = *entry->_icon;
            ASSERT_TRUE(icon.sprite && icon.sprite->texture) << "the boat's baked icon";
            EXPECT_GT(PictureShare(frame, icon, PanelBehind(frame, icon)), 0.05f);
        }
    }
    Tap("Canvas/BoatPopup/Content/BoatSlot (Clone)/BuyButton");
    Shot("boats-bought");
    Tap("Canvas/BoatPopup/Content/BoatSlot (Clone)/BuyButton");
    ASSERT_NE(Boat::Instance(), nullptr);

    // Along the jetty to the boat's side, where the seat is offered; then out to sea with the camera
    // over the bow.
    standAt({15.0f, 0.4f, -1.9f});
    standAt({18.6f, 0.4f, -1.9f});
    ASSERT_TRUE(Ui().InteractButton->isActiveAndEnabled());
    Shot("seat");
    Tap("Canvas/InteractButton/Button");
    ASSERT_TRUE(Boat::Instance()->IsUnderControl());
    TurnCamera(180.0f);
    Walk(KeyCode::W, 3.0f);
    Shot("driving");
}

// Each step of a new player's tutorial: the message line, the highlight with its caption, the
// fingers over the stalls and the guide line. The catches and the sale are made through the game's
// values, the player put at the boat seller.
class TutorialShotTest : public StageShotTest
{
protected:
    SaveData StartingRecord() const override { return SaveData(); }

    static constexpr const char* kCircle = "Canvas/TutorialHighlight/Circle";
};

TEST_P(TutorialShotTest, EveryStepOfTheTutorialReads)
{
    const TutorialManager& tutorial = *TutorialManager::Instance();
    Shot("tutorial-take-rod");
    Tap(kCircle);
    Shot("tutorial-drop-floater");
    const std::optional<Vector2> circle = UI::FindByPath(kCircle);
    ASSERT_TRUE(circle.has_value());
    InputSystem::Get().QueuePointer(*circle, PointerAction::Down);
    ASSERT_TRUE(StepUntil([&] { return tutorial.tutorialState() == TutorialState::CatchFishes; }, 1.0f));
    InputSystem::Get().QueuePointer(*circle, PointerAction::Up);
    Step(30);
    FishingController& fishing = *engine->FindObjectsOfType<FishingController>(true).front();
    fishing.StopFishing(false, false);
    for (const char* fish : {"fish_1", "fish_2", "fish_3"})
        FishValues::Add(fish, 1.5f);
    fishing.StopFishing(false, false);
    Step(2);
    ASSERT_EQ(tutorial.tutorialState(), TutorialState::HideRod);
    Shot("tutorial-hide-rod");
    Tap(kCircle);
    // On Sunny Bay's top west of the stalls, as after fishing from its beach.
    Gaitwerk::Player::PlayerController::Instance()->humanoidCore->transform().SetPosition(
        {-4, Islands::kGroundTop, 0});
    Step(60);
    Shot("tutorial-sell-fishes");
    FishValues::RemoveAll();
    Step(30);
    Shot("tutorial-move-to-boat-seller");

    GameValues::AddMoney(600);
    Gaitwerk::Player::PlayerController::Instance()->humanoidCore->transform().SetPosition(
        {8, Islands::kGroundTop, 8});
    ASSERT_TRUE(StepUntil([&] { return Ui().InteractButton->isActiveAndEnabled(); }, 2.0f));
    Tap("Canvas/InteractButton/Button");
    ASSERT_TRUE(StepUntil([&] { return tutorial.tutorialState() == TutorialState::BuyBoat; }, 1.0f));
    Step(2);
    Shot("tutorial-buy-boat");
    Tap(kCircle);
    Step(2);
    Shot("tutorial-spawn-boat");
    Tap(kCircle);
    Step(2);
    ASSERT_EQ(tutorial.tutorialState(), TutorialState::Complete);
    ASSERT_NE(Boat::Instance(), nullptr);
    Shot("tutorial-complete");
}

const auto kScreenSizes = testing::Values(ScreenSize{1280, 720, "1280x720"}, ScreenSize{844, 390, "844x390"});

std::string ScreenName(const testing::TestParamInfo<ScreenSize>& info)
{
    return info.param.name[0] == '1' ? "Desktop" : "Phone";
}

INSTANTIATE_TEST_SUITE_P(Screens, StageShotTest, kScreenSizes, ScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, TutorialShotTest, kScreenSizes, ScreenName);
} // namespace
