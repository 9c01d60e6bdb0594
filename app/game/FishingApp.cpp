#include "app/game/FishingApp.h"

#include "app/game/RunReport.h"
#include "content/GameContent.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/JsonLinesAnalyticsSink.h"
#include "engine/analytics/MemoryAnalyticsSink.h"
#include "engine/analytics/TeeAnalyticsSink.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UI.h"

#include <chrono>
#include <iostream>
#include <memory>

namespace {
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 600;
} // namespace

int FishingApp::Run()
{
    if (!_options.headless)
        std::cerr << "fishing: this build has no window yet; running headless\n";
    return RunHeadless(_options.frames.value_or(kDefaultHeadlessFrames));
}

int FishingApp::RunHeadless(int frames)
{
    std::error_code error;
    std::filesystem::create_directories(_options.dataDir, error);
    if (error) {
        std::cerr << "fishing: cannot create the data folder " << _options.dataDir << ": " << error.message()
                  << "\n";
        return 1;
    }

    Engine engine;
    const std::string dataDir = _options.dataDir.string();
    Application::SetDataPaths(dataDir, dataDir);
    PlayerPrefs::OpenFile(_options.dataDir / "prefs.sqlite");
    auto sent = std::make_shared<MemoryAnalyticsSink>();
    AnalyticsService::UseSink(std::make_shared<TeeAnalyticsSink>(std::vector<std::shared_ptr<AnalyticsSink>>{
        std::make_shared<JsonLinesAnalyticsSink>(_options.dataDir / "analytics.jsonl"), sent}));
    const auto seed = _options.seed.value_or(
        static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    Random::InitState(seed);

    GameContent::Install(engine);
    if (_options.script && !PlayScript(*_options.script))
        return 1;
    engine.Boot();
    for (int frame = 0; frame < frames && !Application::isQuitRequested(); ++frame)
        engine.Step(kHeadlessFrameSeconds);
    const bool reported = !_options.report || RunReport::Write(*_options.report, *sent);
    engine.Shutdown();
    AnalyticsService::Flush();
    // The services belong to this run; a later run in the same process starts them anew.
    AnalyticsService::Reset();
    return reported ? 0 : 1;
}

bool FishingApp::PlayScript(const std::filesystem::path& path)
{
    try {
        InputScript script = InputScript::Load(path);
        script.SetTargetResolver(&UI::FindByPath);
        InputSystem::Get().PlayScript(std::move(script));
        return true;
    } catch (const std::exception& error) {
        std::cerr << "fishing: " << error.what() << "\n";
        return false;
    }
}
