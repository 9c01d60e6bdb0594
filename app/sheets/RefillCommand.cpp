/*
 * Runs one refill in memory and lets it reach the asset file only at the end. Run parses the
 * arguments, reads the asset into its table, refills it from the CSV text or a download, has the
 * page checked, then writes the file and reports. The download is driven here, by a local engine
 * that is stepped until its routines end. A refusal at any step before the write returns through
 * Fail and leaves the file alone.
 */
#include "app/sheets/RefillCommand.h"

#include "app/sheets/ProgressLine.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/TextFile.h"
#include "game/configs/ConfigAssets.h"
#include "sheets/CVSLoader.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

// The pause between two engine steps, about 60 a second; without it the wait for the host would
// keep a processor core busy.
constexpr std::chrono::milliseconds kFrameInterval{16};
// The download waits for as long as the host keeps the connection open; the tool gives up.
constexpr double kAnswerLimitSeconds = 120.0;

// The error lines logged while `log` lived, in order, joined.
std::string LoggedErrors(const LogCapture& log)
{
    std::string text;
    for (const LogEntry& entry : log.entries())
        if (entry.type == LogType::Error || entry.type == LogType::Exception)
            text += (text.empty() ? "" : "; ") + entry.text;
    return text;
}

std::string Joined(const std::string& first, const std::string& second)
{
    // The separator appears only between two texts that both say something.
    return first.empty() ? second : second.empty() ? first : first + "; " + second;
}

std::string WithReasons(const std::string& what, const std::string& reasons)
{
    return reasons.empty() ? what : what + ": " + reasons;
}

// The ids of `ids` that `others` lacks, in order, each once.
std::vector<std::string> Lacking(const std::vector<std::string>& ids, const std::vector<std::string>& others)
{
    // Searching the result as well drops repeats: {"a", "b", "a"} against {"b"} gives {"a"}.
    std::vector<std::string> lacking;
    for (const std::string& id : ids)
        if (std::find(others.begin(), others.end(), id) == others.end() &&
            std::find(lacking.begin(), lacking.end(), id) == lacking.end())
            lacking.push_back(id);
    return lacking;
}

std::string Listed(const std::vector<std::string>& ids)
{
    std::string text;
    for (const std::string& id : ids)
        text += (text.empty() ? "" : ", ") + id;
    return text.empty() ? "none" : text;
}
} // namespace

RefillCommand::RefillCommand(std::ostream& out, std::ostream& err, bool liveProgress)
    : _out(out), _err(err), _liveProgress(liveProgress)
{}

int RefillCommand::Run(const std::vector<std::string>& arguments)
{
    RefillArguments parsed;
    try {
        parsed = RefillArguments::Parse(arguments);
    } catch (const std::invalid_argument& error) {
        return Fail(kBadArguments, Format("{0}\n{1}", error.what(), Usage()));
    }
    if (parsed.showHelp) {
        _out << Usage();
        return kRefilled;
    }
    std::optional<RefillTable> refill = RefillTable::Find(parsed.table);
    if (!refill)
        return Fail(kBadArguments,
                    Format("unknown table '{0}'; the tables are {1}", parsed.table, RefillTable::Names()));
    // The loader itself keeps the host, so it has to be set before RefillFromSheet starts the
    // download.
    if (parsed.host && !Sheets::CVSLoader::SetHost(*parsed.host))
        return Fail(kBadArguments,
                    Format("--host takes a host name, 'name' or 'name:port', reached over https; not '{0}'",
                           *parsed.host));

    const std::filesystem::path folder =
        parsed.dataDir ? std::filesystem::path(*parsed.dataDir) : ConfigAssets::DataDir();
    const std::filesystem::path file = folder / refill->fileName();
    // The old rows are loaded before the refill: idsBefore comes from them, and the fields set in
    // the editor, which stay with a row's index, must be in the table when it is written back.
    if (!refill->Read(file))
        return Fail(kFailed, Format("cannot read the asset '{0}'", file.string()));
    const std::vector<std::string> idsBefore = refill->Ids();

    const std::optional<std::string> failure =
        parsed.csvFile ? RefillFromCsv(*refill, *parsed.csvFile) : RefillFromSheet(*refill, parsed);
    if (failure)
        return Fail(kFailed, Format("the refill of '{0}' failed, '{1}' is unchanged: {2}", parsed.table,
                                    file.string(), *failure));
    // The table's own refill can succeed on a page that the check still refuses, so this has to
    // stand between the refill and the write.
    const std::vector<std::string> problems = refill->PageProblems();
    if (!problems.empty()) {
        std::string listed;
        for (const std::string& problem : problems)
            listed += "\n  " + problem;
        return Fail(kFailed, Format("the page is refused, '{0}' is unchanged:{1}", file.string(), listed));
    }
    WarnOfMovedIds(*refill, idsBefore);
    if (!refill->Write(file))
        return Fail(kFailed, Format("cannot write '{0}', the old file stays", file.string()));
    Report(*refill, idsBefore, parsed, file);
    return kRefilled;
}

std::optional<std::string> RefillCommand::RefillFromCsv(RefillTable& refill, const std::string& csvFile)
{
    // An empty file is an empty page, refused by the table for the columns it lacks.
    const std::optional<std::string> text = TextFile::Read(csvFile);
    if (!text)
        return Format("cannot read the CSV file '{0}'", csvFile);
    // The capture starts right before the refill, so that earlier log lines do not end up among
    // its reasons.
    const LogCapture log;
    try {
        refill.table().UpdateData(*text);
        return std::nullopt;
    } catch (const std::exception& error) {
        // A missing column is named only by its log line; a short one only by the error.
        return Joined(LoggedErrors(log), error.what());
    }
}

std::optional<std::string> RefillCommand::RefillFromSheet(RefillTable& refill,
                                                          const RefillArguments& arguments)
{
    Sheets::SheetData& table = refill.table();
    table.SetSheetId(*arguments.sheetId);
    table.SetPageId(arguments.pageId.value_or("0"));
    // Cleared so that only this download can mark the refill successful. The asset is written only
    // then, so the cleared record is never stored.
    table.RestoreFetchRecord("", false);

    const LogCapture log;
    Engine engine;
    ProgressLine progress(_err, _liveProgress,
                          Format("downloading page {0} of sheet '{1}' from {2}", table.pageId(),
                                 table.sheetId(), Sheets::CVSLoader::host()));
    table.DownloadTable();
    // The download polls its request on real-time waits, so frames carry the real time that passed.
    const Clock::time_point start = Clock::now();
    // `last` gives each frame its length and `start` the total. The total is read from the clock
    // rather than summed from frames, so rounding does not pile up.
    Clock::time_point last = start;
    double elapsed = 0.0;
    // Each pass sleeps, then steps the engine by the time that really went by. The limit is looked
    // at before the step, so the tool gives up on the first pass that begins at 120 s or later.
    while (engine.routines().runningCount() > 0) {
        if (elapsed >= kAnswerLimitSeconds) {
            progress.Finish(elapsed, "no answer");
            return Format("no answer from {0} within {1} s", Sheets::CVSLoader::host(), kAnswerLimitSeconds);
        }
        progress.Show(elapsed);
        std::this_thread::sleep_for(kFrameInterval);
        const Clock::time_point now = Clock::now();
        // The step may write log lines, so the progress line is taken off first; the next pass
        // draws it again.
        progress.Hide();
        engine.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        elapsed = std::chrono::duration<double>(now - start).count();
    }

    // Only the success callback writes the fetch time.
    const bool downloaded = !table.lastFetchTime().empty();
    progress.Finish(elapsed, downloaded ? "downloaded" : "failed");
    // Two failures are told apart: an empty fetch time means that no page arrived, while a time
    // without success means that one arrived and the table could not take it.
    if (!downloaded)
        return WithReasons("the download failed", LoggedErrors(log));
    if (!table.lastFetchSuccessful())
        return WithReasons(
            "the page does not fit the table, a column it reads is missing or shorter than \"id\"",
            LoggedErrors(log));
    return std::nullopt;
}

void RefillCommand::Report(const RefillTable& refill, const std::vector<std::string>& idsBefore,
                           const RefillArguments& arguments, const std::filesystem::path& file)
{
    const std::vector<std::string> ids = refill.Ids();
    _out << Format("{0}: {1} rows -> {2} rows\n", refill.fileName(), idsBefore.size(), ids.size());
    _out << "  added: " << Listed(Lacking(ids, idsBefore)) << '\n';
    _out << "  removed: " << Listed(Lacking(idsBefore, ids)) << '\n';
    if (arguments.csvFile)
        _out << "  source: " << *arguments.csvFile << " (not a download: the fetch record stays)\n";
    else
        _out << "  fetch: " << refill.table().lastFetchTime() << " UTC, successful\n";
    _out << "  written: " << file.string() << '\n';
}

void RefillCommand::WarnOfMovedIds(const RefillTable& refill, const std::vector<std::string>& idsBefore)
{
    // Without such fields a moved row leaves nothing behind, so there is nothing to warn of.
    if (refill.editorFields().empty())
        return;
    const std::vector<std::string> ids = refill.Ids();
    // Rows are matched by id. With {a, b, c} before and {a, c, b} after, c is found at index 2 and
    // now stands at 1, which is reported as row 3 to row 2. An id that is new, or still in its
    // place, is passed over.
    for (size_t after = 0; after < ids.size(); ++after) {
        const auto found = std::find(idsBefore.begin(), idsBefore.end(), ids[after]);
        const auto before = static_cast<size_t>(found - idsBefore.begin());
        if (found == idsBefore.end() || before == after)
            continue;
        _err << Format("fishing-sheets: warning: '{0}' moves from row {1} to row {2} of the table; the {3} "
                       "of row {1} stay there\n",
                       ids[after], before + 1, after + 1, refill.editorFields());
    }
}

std::string RefillCommand::Usage()
{
    return Format("usage: fishing-sheets {0}\nthe page of each table needs these column headers:\n{1}",
                  RefillArguments::kUsage, RefillTable::Headers());
}

int RefillCommand::Fail(int status, const std::string& message)
{
    // The status is handed back so that a caller can report and return in one statement.
    _err << "fishing-sheets: " << message << '\n';
    return status;
}
