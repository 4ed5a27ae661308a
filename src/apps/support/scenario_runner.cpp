/*
 * Runs a scenario text line by line against a world: RunFile loads the text, RunText splits each
 * line with Tokenize, finds the command in a table and calls its handler. A handler returns an
 * empty text for success; any other text stops the run and is reported with source and line
 * number. Commands that act as the player push events into the headless input and then run frames,
 * so the game handles them through its normal input path. Output goes to one stream and errors to
 * the other.
 */
#include "apps/support/scenario_runner.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "apps/support/decimal.h"
#include "core/game.h"
#include "platform/clock/clock.h"
#include "platform/input/input_backend.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "platform/services/recording_url_opener.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace app {

using platform::World;

namespace {

// Null when the world runs with another input backend; the commands that push events then fail
// with a message.
platform::HeadlessInput* HeadlessInputOf(World& w) { return dynamic_cast<platform::HeadlessInput*>(&w.inputBackend()); }

nlohmann::json Vec(const platform::Vector3& v) { return {v.x, v.y, v.z}; }

}  // namespace

// The handlers capture `this`, so the runner has to stay at the same address for as long as its
// commands can be called.
ScenarioRunner::ScenarioRunner(World& world, std::ostream& out, std::ostream& err) : world_(world), out_(out), err_(err) {
    Define("scene", 1, 2, [this](const Args& a) { return Scene(a); });
    Define("press", 1, 1, [this](const Args& a) { return Press(a[0]); });
    Define("key", 1, 1, [this](const Args& a) { return Key(a[0]); });
    Define("drag", 2, 2, [this](const Args& a) { return Drag(a[0], a[1]); });
    Define("hold", 2, 2, [this](const Args& a) { return Hold(a[0], a[1]); });
    Define("wait", 1, 1, [this](const Args& a) { return Wait(a[0]); });
    Define("clock", 1, 1, [this](const Args& a) { return SetClock(a[0]); });
    Define("seed", 1, 1, [this](const Args& a) -> std::string {
        // The bounds cover the full unsigned range. A minus sign is refused, as std::from_chars
        // doesn't accept one for an unsigned type.
        auto seed = ParseDecimal<uint64_t>(a[0], 0, std::numeric_limits<uint64_t>::max());
        if (!seed) return "seed needs a whole number, got '" + a[0] + "'";
        world_.random().Seed(*seed);
        return {};
    });
    Define("pause", 0, 0, [this](const Args&) {
        world_.Pause();
        return std::string();
    });
    Define("resume", 0, 0, [this](const Args&) {
        world_.Resume();
        return std::string();
    });
    Define("focus-lost", 0, 0, [this](const Args&) {
        world_.SetFocus(false);
        return std::string();
    });
    Define("focus-gained", 0, 0, [this](const Args&) {
        world_.SetFocus(true);
        return std::string();
    });
    Define("quit", 0, 0, [this](const Args&) {
        world_.Quit();
        // RunText tests this flag before it reads the next line, so whatever follows `quit` in the
        // scenario is skipped and the run still counts as a success.
        quit_ = true;
        return std::string();
    });
    Define("dump", 0, 0, [this](const Args&) {
        Dump();
        return std::string();
    });
    Define("prefs", 0, 0, [this](const Args&) {
        out_ << world_.prefs().ToJson() << '\n';
        return std::string();
    });
    Define("urls", 0, 0, [this](const Args&) -> std::string {
        // The list of opened addresses belongs to the recording opener, not to the general
        // interface. With any other opener the command fails instead of printing an empty list,
        // which would look as if nothing had been opened.
        auto* opener = dynamic_cast<platform::RecordingUrlOpener*>(&world_.services().Get<platform::UrlOpener>());
        if (!opener) return "the URL opener of this run does not record";
        for (const auto& url : opener->opened()) out_ << url << '\n';
        return {};
    });
    Define("log", 0, 0, [this](const Args&) {
        for (const auto& line : platform::Log::TakeNew()) out_ << line.text << '\n';
        return std::string();
    });
}

void ScenarioRunner::Define(const std::string& name, size_t minArgs, size_t maxArgs, Handler h) {
    // Defining a name again replaces the earlier command, built-in ones included. The limits count
    // the words after the command's name.
    commands_[name] = {minArgs, maxArgs, std::move(h)};
}

// Splits a line at white space. Quotes group words only when they open a word: `press "Big
// Button"` gives two words, while `a"b c"` gives `a"b` and `c"`. There is no escape for a quote
// inside quotes, and "" gives an empty word, which counts as an argument. False means a quote was
// left open.
bool ScenarioRunner::Tokenize(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // A # starts a comment only where a word would begin, so `a#b` stays one word.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

int ScenarioRunner::RunFile(const std::string& path) {
    // A folder opens as a stream that reads nothing, so it is refused by name.
    std::ifstream in(path);
    if (!in || std::filesystem::is_directory(path)) {
        err_ << path << ":0: cannot read the scenario file\n";
        return 2;
    }
    // Read in pieces up to the cap, so that an endless source (a device, a pipe
    // that never closes) is refused instead of filling the memory.
    std::string text;
    char piece[64 * 1024];
    // The last read usually falls short of a full piece and fails, yet it has still delivered
    // bytes; gcount keeps them from being lost. The loop ends at the first read that delivers
    // none.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<size_t>(in.gcount()));
        // Tested after each piece, so the text never exceeds the cap by more than one piece.
        // Nothing has been run yet at this point, so a file that is too large has no effect on the
        // world.
        if (text.size() > kMaxScenarioBytes) {
            err_ << path << ":0: the scenario file is larger than 1 MiB\n";
            return 2;
        }
    }
    return RunText(text, path);
}

int ScenarioRunner::RunText(const std::string& text, const std::string& source) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(lines, line)) {
        // Blank and comment lines count as well, so the number in a message matches the line in an
        // editor.
        ++number;
        // getline removes only the line feed; without this, files with Windows line ends would
        // keep a carriage return, for instance inside an unclosed quote's text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words;
        auto fail = [&](const std::string& message) {
            // Flushed first, so that the output of the commands before the failure is out ahead of
            // the message.
            out_.flush();
            err_ << source << ':' << number << ": " << message << '\n';
            return 2;
        };
        if (!Tokenize(line, words)) return fail("unclosed double quote");
        if (words.empty()) continue;
        auto it = commands_.find(words[0]);
        if (it == commands_.end()) return fail("unknown command '" + words[0] + "'");
        Args args(words.begin() + 1, words.end());
        // The count is checked here once for all commands, which is why handlers can index their
        // arguments directly. For `scene`, with limits 1 and 2, the message reads "takes 1 to 2".
        if (args.size() < it->second.minArgs || args.size() > it->second.maxArgs)
            return fail("'" + words[0] + "' takes " + std::to_string(it->second.minArgs) +
                        (it->second.maxArgs != it->second.minArgs ? " to " + std::to_string(it->second.maxArgs) : "") +
                        " argument(s), got " + std::to_string(args.size()));
        std::string error = it->second.handler(args);
        if (!error.empty()) return fail(error);
    }
    out_.flush();
    return 0;
}

std::string ScenarioRunner::Scene(const Args& args) {
    const std::string& name = args[0];
    // The scene and the theme are both checked before anything is changed, so a misspelt name
    // leaves the current theme and scene alone.
    if (!world_.scenes().IsRegistered(name)) return "no scene named '" + name + "'";
    if (args.size() == 2) {
        auto theme = game::ThemeFromName(args[1]);
        if (!theme) return "no theme named '" + args[1] + "' (Casino, Farm, Egypt, Retro, Vegas, Witch or Zombie)";
        game::Game::currentTheme = *theme;
    }
    world_.scenes().LoadScene(name);
    world_.Frame(world_.fixedStep());  // the load happens at the end of this frame
    return {};
}

platform::GameObject* ScenarioRunner::FindActive(const std::string& name, std::string& error) const {
    platform::GameObject* go = world_.Find(name);
    // The second search only serves the message: it tells an object that exists but is switched
    // off from a name that doesn't exist at all.
    if (!go) error = world_.FindIncludingInactive(name) ? "'" + name + "' is not active" : "no object named '" + name + "'";
    return go;
}

std::string ScenarioRunner::Press(const std::string& name) {
    std::string missing;
    platform::GameObject* go = FindActive(name, missing);
    if (!go) return missing;
    auto* collider = go->GetComponent<platform::BoxCollider>();
    if (!collider) return "'" + name + "' has no pick area (box collider)";
    // The press lands on the centre of the pick area, converted to screen coordinates. It is an
    // ordinary pointer event at that point, not a direct call on the object named.
    auto box = collider->WorldBox();
    float sx = 0, sy = 0;
    if (!world_.WorldToScreen({box.cx, box.cy, box.z}, sx, sy)) return "'" + name + "' is not on screen";
    auto* input = HeadlessInputOf(world_);
    if (!input) return "press needs the headless input";
    platform::InputEvent down{platform::InputEvent::Type::PointerDown, sx, sy};
    platform::InputEvent up{platform::InputEvent::Type::PointerUp, sx, sy};
    // Press and release are queued together and so are both there for the one frame that follows.
    input->Push(down);
    input->Push(up);
    world_.Frame(world_.fixedStep());
    return {};
}

namespace {
std::string UnknownKey(const std::string& name) {
    return "unknown key '" + name +
           "' (Escape, Space, Return, LeftArrow, RightArrow, UpArrow, DownArrow, Tab, F11, A, B, M, N, P, R, T, Plus, Minus, 1 to "
           "9; Shift+ before a key holds Shift)";
}
}  // namespace

std::string ScenarioRunner::Drag(const std::string& name, const std::string& value) {
    std::string missing;
    platform::GameObject* go = FindActive(name, missing);
    if (!go) return missing;
    auto* slider = go->GetComponent<platform::Slider>();
    if (!slider) return "'" + name + "' is not a slider";
    auto to = ParseDecimal<double>(value, 0.0, 1.0);
    if (!to) return "drag needs a value from 0 to 1, got '" + value + "'";
    auto* input = HeadlessInputOf(world_);
    if (!input) return "drag needs the headless input";
    // From the knob, where the value now is, along the track, as a finger moves.
    float fromX = 0, fromY = 0, toX = 0, toY = 0;
    // Both ends are worked out before the pointer goes down, so the path stays fixed while the
    // knob moves, and a failure here leaves no pointer pressed.
    if (!world_.WorldToScreen(slider->TrackPoint(slider->value()), fromX, fromY) ||
        !world_.WorldToScreen(slider->TrackPoint(static_cast<float>(*to)), toX, toY))
        return "'" + name + "' is not on screen";
    input->Push({platform::InputEvent::Type::PointerDown, fromX, fromY});
    world_.Frame(world_.fixedStep());
    constexpr int kSteps = 10;
    // The pointer moves a tenth of the way per frame: from x 100 to 300, step 3 has k = 0.3 and
    // gives 160. The last step has k = 1 and reaches the target, so the release happens where the
    // pointer already is.
    for (int i = 1; i <= kSteps; ++i) {
        const float k = static_cast<float>(i) / kSteps;
        input->Push({platform::InputEvent::Type::PointerMove, fromX + (toX - fromX) * k, fromY + (toY - fromY) * k});
        world_.Frame(world_.fixedStep());
    }
    input->Push({platform::InputEvent::Type::PointerUp, toX, toY});
    world_.Frame(world_.fixedStep());
    return {};
}

std::string ScenarioRunner::Key(const std::string& name) {
    // "Shift+Tab": the key pressed with Shift held.
    const std::string shifted = "Shift+";
    const bool shift = name.starts_with(shifted);
    // Only the part after the prefix is looked up, so "Shift+Tab" becomes Tab with the shift flag
    // set. The message for an unknown key still shows the name as it was typed.
    platform::KeyCode code = platform::KeyFromName(shift ? name.substr(shifted.size()) : name);
    if (code == platform::KeyCode::None) return UnknownKey(name);
    auto* input = HeadlessInputOf(world_);
    if (!input) return "key needs the headless input";
    platform::InputEvent down{platform::InputEvent::Type::KeyDown};
    down.key = code;
    down.shift = shift;
    platform::InputEvent up{platform::InputEvent::Type::KeyUp};
    up.key = code;
    input->Push(down);
    world_.Frame(world_.fixedStep());
    // No frame is run after the release; it waits in the input until a later command runs one.
    input->Push(up);
    return {};
}

std::string ScenarioRunner::Hold(const std::string& name, const std::string& seconds) {
    platform::KeyCode code = platform::KeyFromName(name);
    if (code == platform::KeyCode::None) return UnknownKey(name);
    auto time = ParseDecimal<double>(seconds, 0.0, 86400.0);
    if (!time) return "hold needs seconds between 0 and 86400, got '" + seconds + "'";
    auto* input = HeadlessInputOf(world_);
    if (!input) return "hold needs the headless input";
    platform::InputEvent down{platform::InputEvent::Type::KeyDown};
    down.key = code;
    platform::InputEvent up{platform::InputEvent::Type::KeyUp};
    up.key = code;
    input->Push(down);
    // The key is released only after this time has been played, and one more frame then delivers
    // the release before the next command starts.
    world_.RunFor(*time);
    input->Push(up);
    world_.Frame(world_.fixedStep());
    return {};
}

std::string ScenarioRunner::Wait(const std::string& text) {
    // The range check keeps negative and endless waits away from RunFor. An exponent is allowed:
    // "1e2" waits 100 seconds, while "1e9" is out of range.
    auto seconds = ParseDecimal<double>(text, 0.0, 86400.0);
    if (!seconds) return "wait needs seconds between 0 and 86400, got '" + text + "'";
    world_.RunFor(*seconds);
    return {};
}

std::string ScenarioRunner::SetClock(const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail;
    // Exactly six conversions must succeed. The final %c is there to catch trailing text:
    // "2025-01-01T12:00:00Z" converts seven items and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6 || mo < 1 ||
        mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || y < 1)
        return "clock needs YYYY-MM-DDTHH:MM:SS, got '" + text + "'";
    platform::DateTime when(y, mo, d, h, mi, s);
    // The test above accepts any day up to 31, so 2025-02-30 gets this far. Comparing the day read
    // back with the one typed catches a date that came out as a different day.
    if (when.Day() != d) return "no such date '" + text + "'";
    world_.SetClock(std::make_unique<platform::Clock>(platform::Clock::Fixed(when, platform::TimeZone::System())));
    return {};
}

void ScenarioRunner::Dump() {
    // Writes one JSON object per line for each object, inactive ones included when the world lists
    // them. The keys after "position" appear only when the object has the matching component, so a
    // reader has to allow for their absence.
    for (platform::GameObject* go : world_.AllObjects()) {
        if (go->isDestroying()) continue;
        nlohmann::json j;
        j["name"] = go->name();
        j["tag"] = go->tag();
        j["active"] = go->activeInHierarchy();
        j["position"] = Vec(go->transform()->position());
        if (auto* t = go->GetComponent<platform::Text>()) j["text"] = t->text;
        // The fill is written only for images in filled mode.
        if (auto* img = go->GetComponent<platform::Image>(); img && img->filled) j["fill"] = img->fillAmount;
        if (auto* slider = go->GetComponent<platform::Slider>()) j["value"] = slider->value();
        if (auto* g = go->GetComponent<platform::Graphic>()) j["color"] = {g->color.r, g->color.g, g->color.b, g->color.a};
        // A button's own state takes precedence; the collider's enabled state stands in only for
        // objects without a button.
        if (auto* b = go->GetComponent<platform::Button>())
            j["interactable"] = b->interactable;
        else if (auto* c = go->GetComponent<platform::BoxCollider>())
            j["interactable"] = c->enabled();
        out_ << j.dump() << '\n';
    }
}

}  // namespace app
