#pragma once

#include "content/GameContent.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/main/SaveManager.h"
#include "game/tutorial/TutorialHighlightPanel.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMessage.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "tests/support/GameFixture.h"

#include <optional>
#include <string>

// The world scene booted as the game boots it, from a stored progress record, with the tutorial of
// the scene; helpers press through its highlight as a player does.
class TutorialTest : public GameFixture
{
protected:
    static constexpr const char* kCircle = "Canvas/TutorialHighlight/Circle";

    void Boot(const std::optional<SaveData>& stored = std::nullopt)
    {
        if (stored)
            PlayerPrefs::SetString(SaveManager::kSaveKey, JsonUtility::ToJson(*stored));
        GameContent::Install(*engine);
        engine->Boot();
        // The start scene's frame, the world's first and the frame the tutorial waits.
        Step(4);
    }

    static SaveData RecordAt(TutorialState state)
    {
        SaveData record;
        record.TutorialState = state;
        return record;
    }

    TutorialManager& Tutorial() const { return *TutorialManager::Instance(); }
    TutorialHighlightPanel& Highlight() const { return *Tutorial()._highlight; }
    bool IsHighlightShown() const { return Highlight().gameObject().activeInHierarchy(); }
    std::string Caption() const { return Highlight()._textPro->text; }
    bool IsMessageShown() const { return Tutorial()._message->gameObject().activeInHierarchy(); }
    std::string Message() const { return Tutorial()._message->_text->text; }
    std::string Toast() const { return UIManager::Instance()->WarningText->_text->text; }
    bool IsGuideLineShown() const { return Tutorial().lineRenderer->gameObject().activeInHierarchy(); }

    // Presses at the centre of the object at `path` for `frames` frames, through the engine's input.
    void Press(const std::string& path, int frames = 1)
    {
        const std::optional<Vector2> point = UI::FindByPath(path);
        ASSERT_TRUE(point.has_value()) << path;
        InputSystem::Get().QueuePointer(*point, PointerAction::Down);
        Step(frames);
        InputSystem::Get().QueuePointer(*point, PointerAction::Up);
        Step(2);
    }
};
