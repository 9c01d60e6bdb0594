#include "app/game/FishingApp.h"
#include "content/GameContent.h"
#include "engine/core/Application.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/main/SaveManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/fishing/FishPreview.h"
#include "game/ui/fishing/FishingUI.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

#include "tests/session/PullRecorder.h"
#include "tests/support/PullPlayers.h"
#include "tests/support/StoredRecord.h"
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
// The whole road of one catch on the world scene: the catch script's swim ashore, taps on the rod
// slot, a hold and release on the tap zone and taps on the bite button, then a pull played by
// holding and letting go as a skilled player does (the script's own recorded pull left out).
class CatchSessionTest : public GameFixture
{
protected:
    CatchSessionTest()
    {
        GameContent::Install(*engine);
        std::ifstream file(std::string(std::getenv("FISHING_SOURCE_DIR")) +
                           "/tests/session/scripts/catch-a-fish.json");
        nlohmann::json entries = nlohmann::json::parse(file);
        entries.erase(std::remove_if(entries.begin(), entries.end(), PullRecorder::IsPullEntry),
                      entries.end());
        InputScript script = InputScript::Parse(entries.dump());
        script.SetTargetResolver(&UI::FindByPath);
        InputSystem::Get().PlayScript(std::move(script));
        Random::InitState(11);
        StoredRecord::StoreNow(StoredRecord::TutorialCompleted());
        engine->Boot();
    }
};

TEST_F(CatchSessionTest, ScriptedAttemptRecordsTheFishShowsItAndReportsSuccess)
{
    PullPlayers::ReadingAhead player(kFrame);
    for (int frame = 0; frame < 40 * 60; ++frame) {
        const PullingFish* pull =
            UIManager::Instance() ? UIManager::Instance()->FishingUI->PullingFish.get() : nullptr;
        if (pull != nullptr && pull->isActiveAndEnabled())
            InputSystem::Get().QueueMouseButton(0, player(*pull));
        Step();
    }
    const SaveData& data = SaveManager::Data();
    ASSERT_EQ(data.fishes.size(), 1u);
    // Written with the catch, not only at the next pause or quit.
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), JsonUtility::ToJson(data));
    ASSERT_EQ(data.catchedFishes.size(), 1u);
    EXPECT_EQ(data.catchedFishes[0].Id, data.fishes[0].Id);

    ASSERT_FALSE(analytics->events().empty());
    EXPECT_EQ(analytics->events().back().name, "fishing_success");
    EXPECT_EQ(analytics->events().back().parameters,
              R"({"fish":")" + data.fishes[0].Id + R"(","rod":"rod_1","days since reg":"0"})");

    const FishPreview* preview = UIManager::Instance()->FishPreview.get();
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview->_text->text.find(" at " + ToText(data.fishes[0].Weight) + " kg!"), std::string::npos)
        << preview->_text->text;
    EXPECT_EQ(preview->_text->text.rfind("You caught ", 0), 0u) << preview->_text->text;
}
// As in the window, losing focus pauses the game, which saves the record; nothing else has been
// earned that would have written it.
TEST_F(GameFixture, ScriptedFocusLossInAHeadlessRunSavesTheRecord)
{
    GameContent::Install(*engine);
    InputSystem::Get().PlayScript(InputScript::Parse(R"([{"time": 0.5, "type": "focusLost"}])"));
    engine->Boot();
    Step(20);
    EXPECT_FALSE(PlayerPrefs::HasKey("saveData"));
    Step(20);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), JsonUtility::ToJson(SaveManager::Data()));
}

} // namespace
