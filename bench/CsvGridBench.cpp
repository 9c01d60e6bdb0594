// The grid split over a generated 50 MB sheet page.
//   sheets_bench [--page=PATH] [benchmark flags]
// With --page the page is read from PATH, which is written first when it does not exist, so that
// scripts/bench-csv-python.py can time Python's csv module over the very same bytes.
#include "sheets/CVSLoader.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {
constexpr size_t kPageBytes = 50'000'000;

// A fixed pseudo-random sequence, so that every run measures the same page.
class Sequence
{
public:
    std::uint32_t Next(std::uint32_t bound)
    {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(_state >> 33) % bound;
    }

private:
    std::uint64_t _state = 0x5EED;
};

// Rows like a configuration page: ids, names, prices, weights with a decimal comma (quoted), a
// free text that may hold commas and doubled quotes, some empty cells, CR LF line ends.
std::string GeneratePage()
{
    static const char* const kNames[] = {"perch", "pike",   "carp",    "bream",
                                         "trout", "salmon", "catfish", "eel"};
    Sequence random;
    std::string page = "id,name,price,weight,rarity,note,location,sprite\r\n";
    page.reserve(kPageBytes + 256);
    for (int id = 1; page.size() < kPageBytes; ++id) {
        page += std::to_string(id);
        page += ',';
        page += kNames[random.Next(8)];
        page += ',';
        page += std::to_string(random.Next(100000));
        page += ",\"";
        page += std::to_string(random.Next(100)) + "," + std::to_string(random.Next(100));
        page += "\",";
        if (random.Next(4) != 0)
            page += std::to_string(random.Next(5));
        page += ',';
        switch (random.Next(3)) {
        case 0:
            page += "plain note";
            break;
        case 1:
            page += "\"caught at dawn, near the pier\"";
            break;
        default:
            page += "\"the \"\"big\"\" one\"";
            break;
        }
        page += ",island_" + std::to_string(random.Next(6));
        page += ",Sprites/Fish/" + std::string(kNames[random.Next(8)]);
        page += "\r\n";
    }
    return page;
}

std::string ReadOrWritePage(const std::string& path)
{
    if (!std::filesystem::exists(path)) {
        std::ofstream(path, std::ios::binary) << GeneratePage();
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string& Page()
{
    static std::string page;
    return page;
}

void SplitCsvGrid(benchmark::State& state)
{
    const std::string& page = Page();
    for (auto _ : state) {
        const Sheets::CellGrid grid = Sheets::CVSLoader::SplitCsvGrid(page);
        benchmark::DoNotOptimize(grid.rows());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(SplitCsvGrid)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace

int main(int argc, char** argv)
{
    std::string pagePath;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--page=", 7) == 0)
            pagePath = argv[i] + 7;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    Page() = pagePath.empty() ? GeneratePage() : ReadOrWritePage(pagePath);
    if (Page().empty()) {
        std::cerr << "sheets_bench: cannot read the page at '" << pagePath << "'\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
