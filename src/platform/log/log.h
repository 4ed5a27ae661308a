#pragma once
// The diagnostic log: every line is kept (for scenario checks and tests) and
// errors are echoed to standard error. Lines are per world (per thread).
#include <string>
#include <vector>

namespace platform {

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(const std::string& text) { Write(Level::Info, text); }
    static void Warning(const std::string& text) { Write(Level::Warning, text); }
    static void Error(const std::string& text) { Write(Level::Error, text); }
    static void Write(Level level, const std::string& text);

    /// Lines written since the last call.
    static std::vector<Line> TakeNew();
    static const std::vector<Line>& All();
    static void Clear();
    /// When set, every line (not only errors) is echoed to standard error.
    static void SetEcho(bool all);
    /// When set, nothing is echoed (the simulator runs quietly).
    static void SetQuiet(bool quiet);
    /// When cleared, lines are neither kept nor echoed (long simulator runs).
    static void SetRecording(bool record);

private:
    struct State {
        std::vector<Line> lines;
        size_t taken = 0;
        bool echoAll = false;
        bool quiet = false;
        bool record = true;
    };
    static State& Get();
};

}  // namespace platform
