#pragma once
// The scenario runner: drives a headless game from a text file, one command a
// line, so that whole features can be checked from outside the process.
// The commands are documented in docs/scenarios.md.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace platform {
class World;
class GameObject;
}

namespace app {

class ScenarioRunner {
public:
    /// Output (dump, prefs, log) goes to `out`; errors to `err` as "FILE:LINE: message".
    ScenarioRunner(platform::World& world, std::ostream& out, std::ostream& err);

    /// The largest scenario file read; a longer one is refused before any of it runs.
    static constexpr size_t kMaxScenarioBytes = 1 << 20;
    /// Runs a whole file. Returns the exit status: 0 done, 2 a bad line, a missing object or a
    /// file longer than kMaxScenarioBytes.
    int RunFile(const std::string& path);
    /// Runs commands from text (`source` names it in messages).
    int RunText(const std::string& text, const std::string& source);

    /// Splits a line into words; a word in double quotes may hold spaces. False on an unclosed quote.
    static bool Tokenize(const std::string& line, std::vector<std::string>& words);

    using Args = std::vector<std::string>;
    /// A command returns an error message, or an empty string when it worked.
    using Handler = std::function<std::string(const Args&)>;
    /// Adds (or replaces) a command taking between minArgs and maxArgs words.
    void Define(const std::string& name, size_t minArgs, size_t maxArgs, Handler h);
    /// The world it drives and where its output goes, for the commands added to it.
    platform::World& world() { return world_; }
    std::ostream& out() { return out_; }

private:
    /// The active object of that name; null with the error to report when there is none.
    platform::GameObject* FindActive(const std::string& name, std::string& error) const;
    std::string Press(const std::string& name);
    std::string Key(const std::string& name);
    std::string Drag(const std::string& name, const std::string& value);
    std::string Hold(const std::string& name, const std::string& seconds);
    std::string Scene(const Args& args);
    std::string SetClock(const std::string& text);
    std::string Wait(const std::string& text);
    void Dump();

    struct Command {
        size_t minArgs, maxArgs;
        Handler handler;
    };
    platform::World& world_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};

}  // namespace app
