#include "presentation/session_figures.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "platform/time/frame_time.h"
#include "core/format_thousands.h"
#include "slots/slot_manager.h"

namespace game {
namespace {

void AppendNumber(std::string& text, int64_t value) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end);
}

/// The return as "97.5 %" (one decimal); "-" before any stake.
void AppendPercent(std::string& text, int64_t won, int64_t staked) {
    if (staked == 0) {
        text += '-';
        return;
    }
    char digits[400];
    const int n = std::snprintf(digits, sizeof digits, "%.1f %%",
                                100.0 * static_cast<double>(won) / static_cast<double>(staked));
    text.append(digits, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof digits) - 1)));
}

/// One spin as a row: its three window rows, the lines it won on and its pay.
std::string Row(size_t number, const SpinRecord& spin) {
    std::string row;
    row.reserve(96);
    row += '#';
    AppendNumber(row, static_cast<int64_t>(number));
    if (spin.freeSpin) row += " free";
    row += "  ";
    for (size_t r = 0; r < spin.window.size(); ++r) {
        if (r > 0) row += " | ";
        for (size_t c = 0; c < spin.window[r].size(); ++c) {
            if (c > 0) row += '-';
            AppendNumber(row, spin.window[r][c]);
        }
    }
    row += "   lines:";
    if (spin.lines.empty()) row += " none";
    for (const auto& line : spin.lines) {
        row += ' ';
        AppendNumber(row, line.line);
        row += " (";
        AppendNumber(row, line.pay);
        row += ')';
    }
    row += "   pays ";
    row += FormatThousands(spin.win);
    return row;
}

/// "Time played: h:mm:ss"; written once a second, so it is put together by hand.
std::string TimePlayed(int seconds) {
    std::string text = "Time played: ";
    const int minutes = seconds / 60 % 60, secs = seconds % 60;
    if (seconds < 0) {
        char general[48];
        std::snprintf(general, sizeof general, "Time played: %d:%02d:%02d", seconds / 3600, minutes, secs);
        return general;
    }
    text += std::to_string(seconds / 3600);
    const char digits[] = {':', static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10),
                           ':', static_cast<char>('0' + secs / 10),    static_cast<char>('0' + secs % 10)};
    text.append(digits, sizeof digits);
    return text;
}

}  // namespace

SessionFigures::SessionFigures() {
    Expose("Open", [this] { Open(); });
    Expose("Close", [this] { Close(); });
}

void SessionFigures::Start() {
    startTime_ = platform::Time::time();
    SlotManager::instance->spinEvaluated.Add(this, [this](const SpinRecord& spin) { OnSpinEvaluated(spin); });
    Show();
}

void SessionFigures::Update() {
    // The time played is shown to the second.
    const int seconds = static_cast<int>(platform::Time::time() - startTime_);
    if (seconds != shownSeconds_) {
        if (!timeText) return;
        shownSeconds_ = seconds;
        timeText->text = TimePlayed(seconds);
    }
    // The shown second stays while the time played lies within it: rest until
    // a little before the next one (the margin covers the rounding of the sums).
    constexpr double kMargin = 1e-3;
    const double second = startTime_ + shownSeconds_;
    SleepUpdateWhileTimeIn(second + kMargin, second + 1 - kMargin);
}

void SessionFigures::Open() { panel->SetActive(true); }

void SessionFigures::Close() { panel->SetActive(false); }

void SessionFigures::OnSpinEvaluated(const SpinRecord& spin) {
    ++spins_;
    staked_ += spin.stake;
    won_ += spin.win;
    if (spin.win > biggest_) biggest_ = spin.win;
    // A spin's row never changes: it is written once, when the spin comes in,
    // in front of the rows shown (the newest first); the oldest goes past the last twenty.
    std::string row = Row(static_cast<size_t>(spins_), spin);
    if (shownRows_ > 0) {
        row += '\n';
        if (shownRows_ == kLastSpins)
            rows_.erase(rows_.rfind('\n'));
        else
            ++shownRows_;
        rows_.insert(0, row);
    } else {
        rows_ = std::move(row);
        shownRows_ = 1;
    }
    Show();
}

void SessionFigures::Show() {
    if (summaryText) {
        // Written in place: the text keeps its room from one spin to the next.
        std::string& summary = summaryText->text;
        summary.assign("Spins: ");
        AppendNumber(summary, spins_);
        summary += "\nStaked: ";
        summary += FormatThousands(staked_);
        summary += "\nWon: ";
        summary += FormatThousands(won_);
        summary += "\nReturn: ";
        AppendPercent(summary, won_, staked_);
        summary += "\nBiggest win: ";
        summary += FormatThousands(biggest_);
    }
    if (!lastSpinsText) return;
    // Copied into the room the text already has.
    if (shownRows_ == 0)
        lastSpinsText->text = "No spins yet.";
    else
        lastSpinsText->text = rows_;
}

}  // namespace game
