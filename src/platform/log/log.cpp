/*
 * Records log lines in per-thread state, so lines, settings and the read mark of one thread are
 * invisible to others. Write appends, TakeNew returns what came after the mark and moves it to the
 * end, and All still shows lines already taken.
 */
#include "platform/log/log.h"

#include <cstdio>

namespace platform {

Log::State& Log::Get() {
    thread_local State state;
    return state;
}

void Log::Write(Level level, const std::string& text) {
    State& s = Get();
    // With recording off nothing is echoed either, errors included.
    if (!s.record) return;
    // Keep memory bounded in very long runs (the simulator): drop the oldest half.
    if (s.lines.size() >= 100000) {
        size_t drop = s.lines.size() / 2;
        s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<long>(drop));
        // The mark moves with the lines: after dropping 50000, a mark of 70000 becomes 20000 and
        // one of 30000 becomes 0.
        s.taken = s.taken > drop ? s.taken - drop : 0;
    }
    s.lines.push_back({level, text});
    if (!s.quiet && (s.echoAll || level == Level::Error)) {
        std::fprintf(stderr, "%s%s\n", level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : ""),
                     text.c_str());
    }
}

std::vector<Log::Line> Log::TakeNew() {
    State& s = Get();
    std::vector<Line> out(s.lines.begin() + static_cast<long>(s.taken), s.lines.end());
    s.taken = s.lines.size();
    return out;
}

const std::vector<Log::Line>& Log::All() { return Get().lines; }

void Log::Clear() {
    Get().lines.clear();
    Get().taken = 0;
}

void Log::SetEcho(bool all) { Get().echoAll = all; }
void Log::SetQuiet(bool quiet) { Get().quiet = quiet; }
void Log::SetRecording(bool record) { Get().record = record; }

}  // namespace platform
