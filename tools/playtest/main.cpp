/*
 * Runs a playtest script against the game and prints one JSON answer per command. Main builds the
 * session, Play feeds it lines, and RunLine turns exceptions into failed answers so that the
 * script goes on. For a restart, Progress is written to a file in the temporary folder and the
 * program replaces itself with a new process, which picks up the remaining lines. The process that
 * ends the run removes the folder and returns an exit code covering the whole chain.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <iostream>

#include "Session.h"
#include "app/Options.h"
#include "engine/base/Errors.h"

namespace hf::playtest {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Script::Line, text, file, number, depth)

namespace {

// How far a run has come. A restart hands it to a new process, because the game keeps state in static fields that only
// a new process has fresh.
struct Progress {
    // Holds the progress file and, unless a save folder was given, the saves. It passes from
    // process to process and must outlive each restart.
    std::string temporaryFolder;
    std::int64_t microseconds = 0;  // The calendar.
    std::deque<Script::Line> pending;
    // Carried along so that a failure before a restart still decides the exit code of the last
    // process.
    bool failed = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, temporaryFolder, microseconds, pending, failed)

std::int64_t ParseTime(const std::string& text) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    // strptime gives null when the text does not fit, and otherwise the place where it stopped.
    // Anything left over, such as a second "Z", is an error too.
    if (!end || *end) throw std::runtime_error("--now: \"" + text + "\" is not a time like 2025-01-15T12:00:00Z");
    // timegm reads the fields as UTC, whatever the time zone of the machine.
    return std::int64_t(timegm(&fields)) * 1'000'000;
}

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "henfall-playtest-XXXXXX";
    // mkdtemp replaces the six X's in place, so `path` holds the real name afterwards.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

// Runs one line and prints its answer. Returns whether all went well.
bool RunLine(Session& session, const Script::Line& line) {
    // Errors from callbacks are counted, not thrown, so the count before and after tells whether
    // this line caused one.
    const int errorsBefore = Errors::Count();
    Answer answer{{"ok", true}};
    try {
        const Words words(line.text);
        // A line without words succeeds and prints nothing.
        if (words.Count() == 0) return true;
        if (const Answer fields = Command::Run(session, words); fields.is_object()) answer.update(fields);
        if (Errors::Count() > errorsBefore) throw std::runtime_error("a callback threw: " + Errors::Last());
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields the command had already returned are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
        if (!line.file.empty()) answer["at"] = line.file + ":" + std::to_string(line.number);
    }
    // The `start` of the next process answers for a restart.
    if (!session.wantsRestart) std::cout << Show(answer) << std::endl;
    return answer["ok"];
}

// Runs the script to its end or to a restart. Returns whether a restart is due.
bool Play(Session& session, Progress& progress) {
    while (!session.wantsRestart) {
        const auto line = session.script.Next();
        if (!line) break;
        if (!RunLine(session, *line)) progress.failed = true;
    }
    // Time spent closed is added to the calendar: closed for an hour at 12:00, the next process
    // begins at 13:00.
    progress.microseconds = (Clock::DeviceNow() + session.closedFor).time_since_epoch().count();
    progress.pending = session.script.pending;
    return session.wantsRestart;
}

[[noreturn]] void Restart(Progress progress, std::vector<char*> arguments) {
    // The new process has no running game, so a `start` goes ahead of the remaining lines.
    progress.pending.push_front({"start"});
    std::string option = "--resume", file = progress.temporaryFolder + "/progress.json";
    // The stream is a temporary, closed at the end of this statement. The file is therefore
    // complete before execv replaces the process.
    std::ofstream(file) << nlohmann::json(progress);
    // After an earlier restart the option is there already, with the same path because the folder
    // is the same. Otherwise it goes right after the program name.
    if (std::ranges::find(arguments, option) == arguments.end()) {
        arguments.insert(arguments.begin() + 1, {option.data(), file.data()});
    }
    arguments.push_back(nullptr);
    // Starts the same executable whatever the working directory. On success execv does not return
    // and no destructors run, so main does not delete the folder that the next process needs.
    execv("/proc/self/exe", arguments.data());
    throw std::runtime_error("cannot start a new process");
}

int Main(int argc, char** argv, Progress& progress) {
    Options options{.width = 540, .height = 960};
    std::uint64_t seed = 1;
    std::string now = "2025-01-15T12:00:00Z", scriptFile, resumeFile;
    bool windowed = false, sound = false;
    CLI::App parser("Plays Henfall without a window, one command a line. See docs/playtest.md.", "playtest");
    options.AddTo(parser);
    parser.add_option("--seed", seed, "The seed of the random streams");
    parser.add_option("--now", now, "Where the calendar starts")->capture_default_str();
    parser.add_flag("--window", windowed, "Draw in a window on the desktop, at --size, rather than in none");
    parser.add_flag("--sound", sound, "Play the sound, to SDL's chosen audio device");
    parser.add_option("--resume", resumeFile)->group("");
    parser.add_option("SCRIPT", scriptFile, "The commands; standard input without it");
    if (const auto exitCode = ParseCommandLine(parser, argc, argv)) return *exitCode;

    // A resumed run takes calendar and folder from the file, so `--now` counts only for the first
    // process.
    if (resumeFile.empty()) {
        progress.microseconds = ParseTime(now);
        progress.temporaryFolder = MakeTemporaryFolder();
    } else {
        progress = nlohmann::json::parse(std::ifstream(resumeFile));
    }
    if (options.saveFolder.empty()) options.saveFolder = progress.temporaryFolder;

    auto session = std::make_unique<Session>(
        Application::Setup{.saveFolder = options.saveFolder,
                           .configFile = options.configFile,
                           .seed = seed,
                           .sound = sound,
                           .virtualTime = Clock::Time(std::chrono::microseconds(progress.microseconds))},
        options.width, options.height, windowed);
    session->script.pending = progress.pending;
    session->script.readsInput = scriptFile.empty();
    // A resumed run already has its remaining lines in `pending`; including the script again would
    // replay it from the top.
    if (!scriptFile.empty() && resumeFile.empty()) session->script.Include(scriptFile);
    // Nothing of the game is closed: what it has not saved is lost.
    session->resume = [&session = *session, &progress, arguments = std::vector<char*>(argv, argv + argc)] {
        progress.microseconds = Clock::DeviceNow().time_since_epoch().count();
        progress.pending = session.script.pending;
        // The error count ends with this process, but `failed` goes into the file.
        if (Errors::Count() > 0) progress.failed = true;
        Restart(progress, arguments);
    };
    const bool restarts = Play(*session, progress);
    // Destroyed before the count below is read and before any restart, so errors raised while
    // closing still count.
    session.reset();

    if (Errors::Count() > 0) progress.failed = true;
    if (restarts) Restart(progress, {argv, argv + argc});
    return progress.failed ? 1 : 0;
}

}  // namespace
}  // namespace hf::playtest

int main(int argc, char** argv) {
    // Kept outside Main so that the folder can be removed even when Main throws.
    hf::playtest::Progress progress;
    int exitCode = 1;
    try {
        exitCode = hf::playtest::Main(argc, argv, progress);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
    }
    std::error_code ignored;
    // With an error code passed in, a removal that fails does not throw and the exit code stands.
    if (!progress.temporaryFolder.empty()) std::filesystem::remove_all(progress.temporaryFolder, ignored);
    return exitCode;
}
