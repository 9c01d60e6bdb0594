/*
 * Draws one picture per model through an offscreen context and checks that each file came out. The
 * arguments give the data folder and the picture size; main sets the data paths, makes the picture
 * folder, opens the context, builds the scene and steps the engine while the tool renders. Success
 * is judged by the files alone: old pictures are removed before rendering starts, so a file found
 * afterwards comes from this run. The exit code is 0 when each picture exists, 1 on a failure and
 * 2 on a bad command line.
 */
#include "bake/MakeTextures.h"
#include "content/bake/BakeScene.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenContext.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {
// The engine is stepped by this fixed amount and not by real time, so the number of frames alone
// decides how much time a run covers.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kSecondsPerPicture = 1.5f;
// Frames beyond the run's own length, for the camera's frame off and the rounding of the clock.
constexpr int kSpareFrames = 30;
constexpr int kLargestSize = 8192;

struct Options
{
    std::string dataDir = ".";
    int size = 512;
};

const char* const kUsage = "usage: fishing-bake [--data-dir DIR] [--size N]\n"
                           "  writes one PNG per model to DIR/Make Textures/Finish Textures/\n"
                           "  --data-dir DIR  the data folder (default: the current folder)\n"
                           "  --size N        width and height of the pictures, 1 to 8192 (default: 512)\n";

// The whole text has to be the number: "512px", "+512" and an empty text give nothing, and so do
// 0, 8193 and a number too large for an int.
std::optional<int> ParseSize(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kLargestSize)
        return std::nullopt;
    return value;
}

// Flags and values come in pairs, so a flag at the end without a value is refused, whatever its
// name. A flag given twice keeps its last value.
std::optional<Options> Parse(const std::vector<std::string>& arguments)
{
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const std::string& value = arguments[++i];
        if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--size") {
            const std::optional<int> size = ParseSize(value);
            if (!size)
                return std::nullopt;
            options.size = *size;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// The folder of the pictures, made before anything is drawn so that a data folder that cannot hold
// it is reported at once. Gives why it cannot be made, or nothing.
std::optional<std::string> MakeFinishFolder()
{
    const std::filesystem::path folder = Varnel::MakeTextures::FinishFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A path that exists but is no folder gets an error of its own here. The last test keeps the
    // reason when is_directory itself failed.
    if (!error && !std::filesystem::is_directory(folder, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (!error)
        return std::nullopt;
    return "cannot make the picture folder " + folder.string() + ": " + error.message();
}

int Fail(const std::string& message)
{
    std::cerr << "fishing-bake: " << message << "\n";
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    Engine engine;
    Application::SetDataPaths(options->dataDir, options->dataDir);
    if (const std::optional<std::string> failure = MakeFinishFolder())
        return Fail(*failure);
    Screen::SetResolution(options->size, options->size);
    // The renderer needs a GL context before Attach, and the context lives until main returns, so
    // it is still there for Detach.
    const std::unique_ptr<OffscreenContext> context = OffscreenContext::Create(options->size, options->size);
    if (!context)
        return 1;
    GLRenderer& renderer = GLRenderer::Get();
    renderer.Attach();

    Varnel::MakeTextures& tool = BakeScene::Build(options->size);
    std::vector<std::string> paths;
    for (const Template& object : tool._objects)
        paths.push_back(Varnel::MakeTextures::FinishFolder() + object.name() + ".png");
    for (const std::string& path : paths) {
        std::error_code error;
        // Removing a file that does not exist is no error, so a first run into an empty folder
        // passes.
        std::filesystem::remove(path, error);
        if (error)
            return Fail("cannot remove the old picture " + path + ": " + error.message());
    }
    tool.StartRendering();
    // 1.5 s at 1/60 s a frame makes 90 frames a picture, so four models run for 4 * 90 + 30 = 390
    // frames.
    const int frames =
        static_cast<int>(std::ceil(kSecondsPerPicture / kFrameSeconds)) * static_cast<int>(paths.size()) +
        kSpareFrames;
    for (int frame = 0; frame < frames; ++frame)
        engine.Step(kFrameSeconds);
    renderer.Detach();

    int status = 0;
    // The loop goes on after a missing picture, so one run names all of them. Written paths go to
    // stdout, misses to stderr.
    for (const std::string& path : paths) {
        std::error_code error;
        if (std::filesystem::exists(path, error))
            std::cout << path << "\n";
        else
            status = Fail(path + " was not written");
    }
    return status;
}
