/*
 * Carries one run of the game from its options to an exit code. Run prepares the data folder,
 * storage, analytics and random numbers, installs the content and then boots the engine; RunFrames
 * picks the offscreen, windowed or headless loop. The exit code is 1 when the data folder, the
 * script or the report fails, and otherwise what the chosen loop returned.
 */
#include "app/game/FishingApp.h"

#include "app/game/RunReport.h"
#include "content/GameContent.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/JsonLinesAnalyticsSink.h"
#include "engine/analytics/MemoryAnalyticsSink.h"
#include "engine/analytics/TeeAnalyticsSink.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/platform/WindowLoop.h"
#include "engine/platform/WindowOptions.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UI.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 600;
constexpr int kDefaultScreenshotFrames = 60;
} // namespace

int FishingApp::Run()
{
    // A folder that already exists is no error, so later runs pass here too.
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
    // Events go to the file and to this sink alike. The run keeps its own pointer because the
    // report reads the events back after the last frame.
    auto sent = std::make_shared<MemoryAnalyticsSink>();
    AnalyticsService::UseSink(std::make_shared<TeeAnalyticsSink>(std::vector<std::shared_ptr<AnalyticsSink>>{
        std::make_shared<JsonLinesAnalyticsSink>(_options.dataDir / "analytics.jsonl"), sent}));
    // The mask keeps the low 31 bits of the clock, so the count fits an int and is not negative. A
    // seed from the options is used as it is.
    const auto seed = _options.seed.value_or(
        static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    Random::InitState(seed);

    Screen::SetResolution(_options.width, _options.height);
    engine.application().isMobilePlatform = _options.touch;
    GameContent::Install(engine, _options.scene);
    // The script is loaded before Boot, so a bad one ends the run before the first frame.
    if (_options.script && !PlayScript(*_options.script))
        return 1;
    engine.Boot();
    // The report has to come before Shutdown because it reads live scene objects. When it fails
    // the result turns to 1, but the shutdown and the flush still run.
    int result = RunFrames(engine);
    if (_options.report && !RunReport::Write(*_options.report, *sent))
        result = 1;
    engine.Shutdown();
    // The services belong to this run: the engine resets them as it goes, so a later run in the same
    // process starts them anew.
    AnalyticsService::Flush();
    return result;
}

int FishingApp::RunFrames(Engine& engine)
{
    // Tested first, so a screenshot wins over --headless and never asks for a display.
    if (_options.screenshot)
        return WindowLoop::RunOffscreen(engine, _options.frames.value_or(kDefaultScreenshotFrames),
                                        _options.screenshot->string());
    if (!_options.headless) {
        if (HasDisplay()) {
            WindowOptions window;
            window.width = _options.width;
            window.height = _options.height;
            window.frames = _options.frames;
            return WindowLoop::RunWindowed(engine, window);
        }
        std::cerr
            << "fishing: no display found (DISPLAY and WAYLAND_DISPLAY are unset); running headless for "
            << _options.frames.value_or(kDefaultHeadlessFrames) << " frames\n";
    }
    return RunHeadless(engine, _options.frames.value_or(kDefaultHeadlessFrames));
}

int FishingApp::RunHeadless(Engine& engine, int frames)
{
    // A quit request is seen before the next frame begins, so the frame that made it is finished.
    // With 0 frames neither the hook nor the engine runs.
    for (int frame = 0; frame < frames && !Application::isQuitRequested(); ++frame) {
        if (_beforeEachFrame)
            _beforeEachFrame();
        engine.Step(kHeadlessFrameSeconds);
    }
    return 0;
}

// Exceptions from loading end here as a message and false. The resolver lets a script's targets be
// found by their UI path.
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

// An empty variable counts as unset. Only the variables are looked at; no connection is tried.
bool FishingApp::HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}
