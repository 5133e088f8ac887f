#include "frontend/headless/ScriptRunner.h"

#include "boxes/Drop.h"
#include "engine/InputRouter.h"
#include "engine/Inspect.h"
#include "engine/JsonText.h"
#include "engine/Platform.h"
#include "engine/RuntimeError.h"
#include "frontend/headless/ScriptPath.h"
#include "frontend/headless/ScriptPlatform.h"
#include "frontend/headless/UserInput.h"
#include "scene/Content.h"
#include "scene/GameScene.h"
#include "state/JSONScript.h"
#include "state/SaveCodec.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>

namespace skirmbox::headless {
namespace {

using engine::Json;
using engine::NodePtr;

constexpr std::size_t kArgumentMaxDepth = 64;

// A wait or a run of frames runs every frame in it, one by one, so a script may ask for a
// long stretch of the virtual clock but not one that takes hours of real time: a day of
// virtual time (5 184 000 frames) runs in seconds, well under a minute even in a build with
// the sanitizers, and every timer the game sets is due well within it. Asking for more is
// a line that cannot run, rather than a hang, or a tick count past what the clock holds,
// which would wrap round to a wait of nothing.
constexpr double kMostWaitSeconds = 24 * 60 * 60;
constexpr long long kMostFrames = static_cast<long long>(kMostWaitSeconds) * 60;

// An expectation's values in its failure message: enough for any list a script compares,
// not a whole document pasted back.
constexpr std::size_t kValueBytes = 1000;

// A line that cannot run (status 2) or an expectation that failed (status 1).
struct LineFailure {
    int status;
    std::string message;
};

[[noreturn]] void cannotRun(const std::string& message) { throw LineFailure{2, message}; }

std::string trim(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Splits off the first word; `rest` gets what follows, trimmed.
std::string firstWord(const std::string& text, std::string& rest)
{
    const auto space = text.find_first_of(" \t");
    if (space == std::string::npos) {
        rest.clear();
        return text;
    }
    rest = trim(text.substr(space));
    return text.substr(0, space);
}

Json parseArgument(const std::string& text)
{
    engine::JsonError error;
    auto value = engine::parseJson(text, kArgumentMaxDepth, error);
    // The parser's message repeats what it last read, which may be most of the line.
    if (!value) cannotRun("malformed JSON argument: " + excerpt(error.message));
    return *value;
}

std::string stringArgument(const std::string& text)
{
    const Json value = parseArgument(text);
    if (!value.is_string()) cannotRun("expected a JSON string, found " + excerpt(text));
    return value.get<std::string>();
}

long long integerArgument(const std::string& text, long long low, long long high)
{
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < low || value > high)
        cannotRun("expected an integer from " + std::to_string(low) + " to " + std::to_string(high) + ", found " + quote(text));
    return value;
}

double numberArgument(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value)) cannotRun("expected a number, found " + quote(text));
    return value;
}

bool sameJson(const Json& a, const Json& b)
{
    if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) <= 1e-6;
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameJson(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a.items())
            if (!b.contains(key) || !sameJson(value, b[key])) return false;
        return true;
    }
    return a == b;
}

engine::AdResult adResult(const std::string& word)
{
    if (word == "finished") return engine::AdResult::Finished;
    if (word == "skipped") return engine::AdResult::Skipped;
    if (word == "failed") return engine::AdResult::Failed;
    cannotRun("an advert ends finished, skipped or failed, not " + quote(word));
}

} // namespace

class ScriptRunner::Session {
public:
    Session(std::ostream& out, std::ostream& err, std::filesystem::path dataDir, Json content)
        : out_(out), err_(err), dataDir_(std::move(dataDir)), contentDocument_(std::move(content)),
          log_([this](std::string_view line) { emit("log: " + std::string(line)); }), dispatcher_(log_),
          audio_([this](const std::string& line) { emit(line); }), adverts_([this](const std::string& line) { emit(line); }),
          browser_([this](const std::string& line) { emit(line); })
    {
        preferences_ = std::make_unique<engine::Preferences>(dataDir_, log_);
        Drop::resetProcessState();
    }

    ~Session() { stopScene(); }

    GameScene* game() const { return game_.get(); }

    int run(std::istream& script)
    {
        std::string line;
        int number = 0;
        while (std::getline(script, line)) {
            ++number;
            const std::string text = trim(line);
            if (text.empty() || text[0] == '#') continue;
            try {
                execute(text);
            } catch (const LineFailure& failure) {
                out_.flush();
                err_ << "line " << number << ": " << failure.message << "\n";
                return failure.status;
            } catch (const engine::ScriptedDrawError& e) {
                out_.flush();
                err_ << "line " << number << ": " << e.what() << "\n";
                return 2;
            } catch (const engine::RuntimeError& e) {
                out_.flush();
                err_ << "line " << number << ": " << e.what() << "\n";
                return 2;
            }
        }
        out_.flush();
        return 0;
    }

private:
    enum class Phase { BeforeStart, Running, Quit };

    void emit(const std::string& line) { out_ << line << '\n'; }

    void execute(const std::string& text)
    {
        std::string rest;
        const std::string command = firstWord(text, rest);
        checkPhase(command, rest);
        if (command == "seed") random_.reseed(static_cast<std::uint64_t>(integerArgument(rest, 0, std::numeric_limits<long long>::max())));
        else if (command == "content") editContent(rest);
        else if (command == "start") startScene();
        else if (command == "quit") quitScene();
        else if (command == "restart") restartScene();
        else if (command == "call") call(rest);
        else if (command == "tap") tap(rest);
        else if (command == "show" || command == "hide") showOrHide(command == "show", rest);
        else if (command == "type") type(rest);
        else if (command == "wait") advance(engine::secondsToTicks(waitSeconds(rest)));
        else if (command == "frame") frames(rest);
        else if (command == "rand") queueDraws(rest);
        else if (command == "ads") ads(rest);
        else if (command == "set") setSave(rest);
        else if (command == "print") print(rest);
        else if (command == "print-save") printSave(rest);
        else if (command == "print-file") printFile(rest);
        else if (command == "expect") expect(rest);
        else if (command == "file") file(rest);
        else if (command == "pref") pref(rest);
        else cannotRun("unknown command " + quote(command));
    }

    void checkPhase(const std::string& command, const std::string& rest)
    {
        std::string sub;
        const std::string what = firstWord(rest, sub);
        if (phase_ == Phase::BeforeStart) {
            const bool allowed = command == "seed" || command == "content" || command == "rand" || command == "start" ||
                                 command == "file" || command == "pref" || (command == "ads" && what == "ready");
            if (!allowed && isCommand(command)) cannotRun("\"" + command + "\" needs the game started (start first)");
        } else if (phase_ == Phase::Quit) {
            const bool allowed = command == "file" || command == "pref" || command == "print-file" || command == "restart" ||
                                 (command == "print" && (rest == "prefs" || rest == "files"));
            if (!allowed && isCommand(command)) cannotRun("\"" + command + "\" cannot run after quit (restart first)");
        } else if (command == "start" || command == "content" || command == "seed") {
            if (command != "seed") cannotRun("\"" + command + "\" runs only before start");
        }
    }

    static bool isCommand(const std::string& c)
    {
        static const char* const kCommands[] = {"seed", "content", "start", "quit", "restart", "call", "tap", "show", "hide",
                                                "type", "wait", "frame", "rand", "ads", "set", "print", "print-save",
                                                "print-file", "expect", "file", "pref"};
        for (const char* known : kCommands)
            if (c == known) return true;
        return false;
    }

    static double waitSeconds(const std::string& text)
    {
        const double seconds = numberArgument(text);
        if (seconds < 0) cannotRun("cannot wait a negative time");
        if (seconds > kMostWaitSeconds)
            cannotRun("wait takes at most " + std::to_string(static_cast<long long>(kMostWaitSeconds)) + " seconds (a day), found " +
                      quote(text));
        return seconds;
    }

    // --- the scene's life ---------------------------------------------------------------

    void startScene()
    {
        std::vector<std::string> problems;
        content_ = std::make_unique<Content>(readContent(contentDocument_, problems));
        if (problems.empty()) checkContent(*content_, problems);
        if (!problems.empty()) {
            std::string message;
            for (const std::string& p : problems) message += (message.empty() ? "content: " : "\ncontent: ") + p;
            cannotRun(message);
        }
        scheduler_ = std::make_unique<engine::Scheduler>(dispatcher_);
        platform_ = std::make_unique<engine::Platform>(engine::Platform{log_, dispatcher_, *scheduler_, random_, *preferences_,
                                                                        dataDir_, audio_, adverts_, browser_});
        if (const char* gameId = std::getenv("SKIRMBOX_ADS_GAME_ID")) platform_->adsGameId = gameId;
        game_ = std::make_unique<GameScene>(*platform_, *content_);
        phase_ = Phase::Running;
        game_->start();
    }

    void quitScene()
    {
        if (phase_ != Phase::Running) return;
        game_->scene().quit();
        phase_ = Phase::Quit;
    }

    void stopScene()
    {
        game_.reset();
        platform_.reset();
        scheduler_.reset();
        adverts_.setListener(nullptr);
    }

    void restartScene()
    {
        quitScene();
        stopScene();
        // A new process reads its preferences afresh and has an empty pending drop.
        preferences_ = std::make_unique<engine::Preferences>(dataDir_, log_);
        Drop::resetProcessState();
        phase_ = Phase::BeforeStart;
        startScene();
    }

    void advance(engine::Ticks ticks) { game_->scene().runUntil(scheduler_->now() + ticks); }

    void frames(const std::string& rest)
    {
        const long long count = rest.empty() ? 1 : integerArgument(rest, 0, kMostFrames);
        for (long long i = 0; i < count; ++i) advance(engine::kFrameTicks);
    }

    // --- paths --------------------------------------------------------------------------

    NodePtr resolve(const std::string& text)
    {
        const auto steps = splitPath(text);
        if (!steps) cannotRun("malformed path " + quote(text));
        std::size_t next = 1;
        NodePtr node = root(*steps, next, text);
        for (; node && next < steps->size(); ++next) {
            const PathStep& step = (*steps)[next];
            node = std::holds_alternative<std::string>(step) ? node->field(std::get<std::string>(step))
                                                              : node->element(std::get<std::size_t>(step));
        }
        if (!node) cannotRun("unknown path " + quote(text));
        return node;
    }

    NodePtr root(const std::vector<PathStep>& steps, std::size_t& next, const std::string& text)
    {
        const auto name = [&](std::size_t i) -> std::string {
            if (i >= steps.size() || !std::holds_alternative<std::string>(steps[i])) cannotRun("unknown path " + quote(text));
            return std::get<std::string>(steps[i]);
        };
        const auto index = [&](std::size_t i) -> std::size_t {
            if (i >= steps.size() || !std::holds_alternative<std::size_t>(steps[i])) cannotRun("unknown path " + quote(text));
            return std::get<std::size_t>(steps[i]);
        };
        const std::string first = name(0);
        if (first == "prefs") {
            Json values = Json::object();
            for (const auto& [key, value] : preferences_->all()) values[key] = value;
            return std::make_shared<engine::JsonNode>(values);
        }
        if (first == "files") return std::make_shared<engine::JsonNode>(Json(dataDir_.list()));
        if (!game_) cannotRun(quote(first) + " needs the game started");
        if (first == "rand") return std::make_shared<engine::JsonNode>(Json(random_.queued()));
        if (first == "clock") return std::make_shared<engine::JsonNode>(Json(engine::ticksToSeconds(scheduler_->now())));
        if (first == "Drop") return std::make_shared<engine::FieldsNode>([](engine::Fields& f) { Drop::inspect(f); });
        if (first == "skirmer") {
            ++next;
            Skirmer* record = game_->skirmer(name(1));
            if (!record) cannotRun("no character " + quote(name(1)));
            return std::make_shared<engine::RecordNode<Skirmer>>(record);
        }
        if (first == "boxController") {
            ++next;
            return instance("boxController." + name(1), text);
        }
        if (first == "shop" || first == "link") {
            ++next;
            const auto& list = first == "shop" ? game_->shop() : game_->links();
            const std::size_t i = index(1);
            if (i >= list.size()) cannotRun("unknown path " + quote(text));
            return std::make_shared<engine::ComponentNode>(list[i]);
        }
        return instance(first, text);
    }

    NodePtr instance(const std::string& name, const std::string& text)
    {
        const auto found = game_->instances().find(name);
        if (found == game_->instances().end()) cannotRun("unknown path " + quote(text));
        return std::make_shared<engine::ComponentNode>(found->second);
    }

    engine::SceneObject& objectAt(const std::string& path)
    {
        engine::SceneObject* object = resolve(path)->object();
        if (!object) cannotRun(quote(path) + " is not a scene object");
        return *object;
    }

    // --- commands -----------------------------------------------------------------------

    void call(const std::string& rest)
    {
        std::string argText;
        const std::string target = firstWord(rest, argText);
        const auto dot = target.rfind('.');
        if (dot == std::string::npos) cannotRun("expected PATH.Operation, found " + quote(target));
        const std::string operation = target.substr(dot + 1);
        engine::Component* component = resolve(target.substr(0, dot))->component();
        if (!component) cannotRun(quote(target.substr(0, dot)) + " is not a component");
        const engine::Component::Operation* op = component->operation(operation);
        if (!op) cannotRun(std::string(component->typeName()) + " has no operation " + quote(operation));
        engine::Arg arg;
        if (!argText.empty()) {
            if (argText.front() == '"') arg = stringArgument(argText);
            else arg = static_cast<std::int32_t>(integerArgument(argText, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
        }
        if (engine::kindOf(arg) != op->kind)
            cannotRun(std::string(component->typeName()) + "." + operation + " takes " + engine::nameOf(op->kind));
        component->dispatch("call " + target, operation, arg);
    }

    void tap(const std::string& path)
    {
        switch (game_->scene().input().tapObject(objectAt(path))) {
        case engine::FingerTap::Ran: break;
        case engine::FingerTap::Hidden: emit("ignored: tap " + path + " (hidden)"); break;
        case engine::FingerTap::NotInteractable: emit("ignored: tap " + path + " (not interactable)"); break;
        case engine::FingerTap::Covered: emit("ignored: tap " + path + " (covered)"); break;
        }
    }

    void showOrHide(bool show, const std::string& path) { objectAt(path).setActive(show); }

    void type(const std::string& rest)
    {
        std::string json;
        const std::string path = firstWord(rest, json);
        auto* field = dynamic_cast<engine::InputField*>(&objectAt(path));
        if (!field) cannotRun(quote(path) + " is not an input field");
        // As the window does with typing: the field's own limits apply.
        field->replaceText(stringArgument(json));
    }

    void queueDraws(const std::string& rest)
    {
        std::istringstream values(rest);
        std::vector<double> draws;
        for (std::string word; values >> word;) draws.push_back(numberArgument(word));
        if (draws.empty()) cannotRun("rand needs at least one value");
        random_.queue(draws);
    }

    void ads(const std::string& rest)
    {
        std::string args;
        const std::string what = firstWord(rest, args);
        if (what == "ready") {
            if (args != "true" && args != "false") cannotRun("ads ready takes true or false");
            adverts_.setReady(args == "true");
            return;
        }
        if (what != "event") cannotRun("unknown ads command " + quote(what));
        std::string tail;
        const std::string kind = firstWord(args, tail);
        engine::AdListener* listener = adverts_.listener();
        const auto notify = [&](const std::function<void(engine::AdListener&)>& call) {
            if (listener) dispatcher_.run("advert " + kind, [&] { call(*listener); });
        };
        if (kind == "ready" && !tail.empty()) notify([&](engine::AdListener& l) { l.onAdReady(tail); });
        else if (kind == "start" && !tail.empty()) notify([&](engine::AdListener& l) { l.onAdStart(tail); });
        else if (kind == "error") {
            const std::string message = stringArgument(tail);
            notify([&](engine::AdListener& l) { l.onAdError(message); });
        } else if (kind == "finish") {
            std::string resultWord;
            const std::string placement = firstWord(tail, resultWord);
            const engine::AdResult result = adResult(resultWord);
            notify([&](engine::AdListener& l) { l.onAdFinish(placement, result); });
        } else cannotRun("unknown advert event " + quote(args));
    }

    JSONScript& store()
    {
        const auto found = game_->instances().find("jsonScript");
        return static_cast<JSONScript&>(*found->second);
    }

    void setSave(const std::string& rest)
    {
        std::string json;
        const std::string pointerText = firstWord(rest, json);
        Json form = parseArgument(writeSave(store().saveSkirmerList));
        applyPointer(form, pointerText, parseArgument(json));
        std::string problem;
        auto record = readSave(form, problem);
        if (!record) cannotRun("set " + excerpt(pointerText) + ": " + problem);
        store().saveSkirmerList = std::move(*record);
    }

    void editContent(const std::string& rest)
    {
        std::string json;
        const std::string pointerText = firstWord(rest, json);
        applyPointer(contentDocument_, pointerText, parseArgument(json));
    }

    static void applyPointer(Json& document, const std::string& pointerText, Json value)
    {
        try {
            const Json::json_pointer pointer(pointerText);
            if (!document.contains(pointer) && (pointer.empty() || !document.contains(pointer.parent_pointer())))
                cannotRun("no place " + quote(pointerText));
            document[pointer] = std::move(value);
        } catch (const Json::exception& e) {
            cannotRun("bad pointer " + quote(pointerText) + ": " + excerpt(e.what())); // what() repeats the pointer
        }
    }

    void print(const std::string& path) { emit(path + " = " + engine::dumpJson(resolve(path)->value())); }

    void printSave(const std::string&) { emit("save = " + writeSave(store().saveSkirmerList)); }

    void printFile(const std::string&)
    {
        const auto text = dataDir_.read(JSONScript::kFileName);
        emit("file = " + (text ? *text : std::string("null")));
    }

    void expect(const std::string& rest)
    {
        std::string json;
        const std::string path = firstWord(rest, json);
        const Json expected = parseArgument(json);
        const Json actual = resolve(path)->value();
        if (!sameJson(expected, actual))
            throw LineFailure{1, excerpt(path) + ": expected " + excerpt(engine::dumpJson(expected), kValueBytes) + ", got " +
                                     excerpt(engine::dumpJson(actual), kValueBytes)};
    }

    void file(const std::string& rest)
    {
        std::string json;
        const std::string what = firstWord(rest, json);
        if (what == "write") dataDir_.replace(JSONScript::kFileName, stringArgument(json));
        else if (what == "delete" && json.empty()) dataDir_.remove(JSONScript::kFileName);
        else cannotRun("file takes write JSON or delete");
    }

    void pref(const std::string& rest)
    {
        std::string args;
        const std::string what = firstWord(rest, args);
        std::string valueText;
        const std::string key = firstWord(args, valueText);
        if (key.empty()) cannotRun("pref needs a key");
        if (what == "delete" && valueText.empty()) preferences_->remove(key);
        else if (what == "set")
            preferences_->set(key, static_cast<std::int32_t>(integerArgument(valueText, std::numeric_limits<std::int32_t>::min(),
                                                                             std::numeric_limits<std::int32_t>::max())));
        else cannotRun("pref takes delete KEY or set KEY N");
    }

    std::ostream& out_;
    std::ostream& err_;
    engine::DataDir dataDir_;
    Json contentDocument_;
    engine::Log log_;
    engine::Dispatcher dispatcher_;
    engine::Random random_;
    ScriptAudio audio_;
    ScriptAdverts adverts_;
    ScriptBrowser browser_;
    std::unique_ptr<engine::Preferences> preferences_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<engine::Scheduler> scheduler_;
    std::unique_ptr<engine::Platform> platform_;
    std::unique_ptr<GameScene> game_;
    Phase phase_ = Phase::BeforeStart;
};

ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err, std::filesystem::path dataDir, Json content)
    : session_(std::make_unique<Session>(out, err, std::move(dataDir), std::move(content)))
{
}

ScriptRunner::~ScriptRunner() = default;

int ScriptRunner::run(std::istream& script) { return session_->run(script); }

GameScene* ScriptRunner::game() const { return session_->game(); }

} // namespace skirmbox::headless
