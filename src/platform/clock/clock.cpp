/*
 * Moves the game's time, wakes components whose time span has ended, and converts date-times to
 * and from their saved forms. SetNow and AdvanceFar change ticks_ and call WakeLeftSpans once it
 * leaves spansFrom_ to spansUntil_, the cached overlap of the watched spans, so an ordinary step
 * costs two comparisons instead of a walk over the watches. FromBinary and ParseBinaryText share
 * DecodeBinary: the first clamps a result outside the range, the second refuses it.
 */
#include "platform/clock/clock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {

namespace {

// Layout of the binary form: bit 63 marks a local time, bit 62 a UTC time,
// the low 62 bits hold ticks.
constexpr uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr uint64_t kUtcMask = 0x4000000000000000ULL;
constexpr int64_t kTicksMask = 0x3FFFFFFFFFFFFFFFLL;
// Negative UTC ticks (a local time near 0001-01-01 east of Greenwich) are
// stored wrapped by this much.
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;
// The system clock counts from 1970-01-01, which is 719,162 days after tick 0.
constexpr int64_t kUnixEpochTicks = 719'162 * DateTime::TicksPerDay;

// Reads minDigits to maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& value) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    // On failure pos stays behind the digits already read, so a caller has to give up rather than
    // try another form from there.
    return pos - start >= minDigits;
}

// Leaves pos alone on a mismatch, which lets ParseCultureText try "AM" after "PM" has failed.
bool ReadLiteral(std::string_view text, size_t& pos, std::string_view literal) {
    if (text.substr(pos, literal.size()) != literal) return false;
    pos += literal.size();
    return true;
}

}  // namespace

Clock Clock::Real() { return Clock(true, TimeZone::System(), 0); }

Clock Clock::Fixed(DateTime now, TimeZone zone) { return Clock(false, zone, now.Ticks()); }

int64_t Clock::SystemLocalTicks() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    const int64_t utc =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count() +
        kUnixEpochTicks;
    return utc + zone_.UtcOffsetTicksForUtc(utc);
}

void Clock::SetNow(DateTime now) {
    // The real clock keeps only the difference, which Now() adds to the system time again, so it
    // runs on from the time set here.
    ticks_ = real_ ? now.Ticks() - SystemLocalTicks() : now.Ticks();
    tickFraction_ = 0;
    // On a real clock ticks_ is a shift and may well be negative; WakeOutside takes no watches
    // there, so the call finds nothing to wake.
    if (ticks_ < spansFrom_ || ticks_ > spansUntil_) WakeLeftSpans();
}

// Takes the steps that Advance's inline rounding leaves out, those of 2^52 ticks (over 14 years)
// or more, and carries the rounding rest in the same way.
void Clock::AdvanceFar(double exact) {
    const double whole = std::round(exact);
    ticks_ += static_cast<int64_t>(whole);
    tickFraction_ = exact - whole;
    if (ticks_ < spansFrom_ || ticks_ > spansUntil_) WakeLeftSpans();
}

bool Clock::WakeOutside(int64_t fromTicks, int64_t untilTicks, Component* owner, std::function<void()> wake) {
    if (real_) return false;
    const Ref<Component> ref(owner);
    auto it = std::find_if(watches_.begin(), watches_.end(), [&](const Watch& w) { return w.owner == ref; });
    if (it == watches_.end())
        watches_.push_back({fromTicks, untilTicks, ref, std::move(wake)});
    else
        *it = {fromTicks, untilTicks, ref, std::move(wake)};
    // Narrows the common range to the new span. If the time already lies outside that span, the
    // wake runs at once, within this call, and the watch is dropped.
    WakeLeftSpans();
    return true;
}

void Clock::WakeAll() {
    // The wakes only put their components back into the frame's calls; none asks for a new span here.
    auto watches = std::move(watches_);
    // A moved-from vector has no specified content, so it is emptied explicitly. List and range
    // are reset before the first wake runs.
    watches_.clear();
    spansFrom_ = 0;
    spansUntil_ = DateTime::MaxTicks;
    for (Watch& w : watches)
        if (w.owner) w.wake();
}

void Clock::WakeLeftSpans() {
    // A wake only puts its component back into the frame's calls: it asks for no span while this runs.
    const int64_t now = Now().Ticks();
    // Both ends belong to the span. A watch whose owner is gone is dropped without running its
    // wake.
    std::erase_if(watches_, [&](Watch& w) {
        if (w.owner && now >= w.from && now <= w.until) return false;
        if (w.owner) w.wake();
        return true;
    });
    // Within the date-time range the time shown is the one held: inside the
    // part common to every span, no span has been left.
    spansFrom_ = 0;
    spansUntil_ = DateTime::MaxTicks;
    // Spans 100 to 500 and 300 to 900 leave 300 to 500 in common. A step to 600 then wakes the
    // first owner, and the range becomes 300 to 900.
    for (const Watch& w : watches_) {
        spansFrom_ = std::max(spansFrom_, w.from);
        spansUntil_ = std::min(spansUntil_, w.until);
    }
}

int64_t Clock::ToBinary(const DateTime& local) const {
    int64_t utc = local.Ticks() - zone_.UtcOffsetTicksForLocal(local.Ticks());
    // 01:00 on 0001-01-01 at UTC+2 is -36,000,000,000 ticks in UTC. Adding 2^62 brings it into the
    // low 62 bits, so it does not disturb the flag bits.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalMask);
}

bool Clock::DecodeBinary(int64_t binary, int64_t& localTicks) const {
    const uint64_t bits = static_cast<uint64_t>(binary);
    int64_t ticks = binary & kTicksMask;
    if (bits & kLocalMask) {
        // MaxTicks is far below 2^62, so a value within a day of 2^62 can only be a wrapped
        // negative one.
        if (ticks > kTicksCeiling - DateTime::TicksPerDay) ticks -= kTicksCeiling;
        // Instants outside the range take the offset at its nearest end.
        int64_t offset;
        if (ticks < 0) {
            offset = zone_.UtcOffsetTicksForLocal(0);
        } else if (ticks > DateTime::MaxTicks) {
            offset = zone_.UtcOffsetTicksForLocal(DateTime::MaxTicks);
        } else {
            offset = zone_.UtcOffsetTicksForUtc(ticks);
        }
        ticks += offset;
        // Reached when the reading zone's offset does not lift the time to zero. The value of the
        // example in ToBinary, read at UTC, is -1 hour here and becomes 23:00 on 0001-01-01.
        if (ticks < 0) ticks += DateTime::TicksPerDay;
        localTicks = ticks;
        return ticks >= 0 && ticks <= DateTime::MaxTicks;
    }
    if (ticks > DateTime::MaxTicks) {
        // A result is set even on failure, because FromBinary ignores the return value and uses
        // the ticks.
        localTicks = DateTime::MaxTicks;
        return false;
    }
    // With bit 62 clear the ticks are already local and stay as they are. A converted UTC time
    // that crosses an end of the range is clamped and still counts as valid.
    if (bits & kUtcMask) ticks = std::clamp(ticks + zone_.UtcOffsetTicksForUtc(ticks), int64_t{0}, DateTime::MaxTicks);
    localTicks = ticks;
    return true;
}

DateTime Clock::FromBinary(int64_t binary) const {
    int64_t ticks = 0;
    DecodeBinary(binary, ticks);
    return DateTime(std::clamp(ticks, int64_t{0}, DateTime::MaxTicks));
}

std::string Clock::ToBinaryText(const DateTime& local) const { return std::to_string(ToBinary(local)); }

bool Clock::ParseBinaryText(const std::string& text, DateTime& out) const {
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, binary);
    // from_chars stops at the first character that does not fit, so comparing ptr with end refuses
    // trailing text; a number beyond 64 bits shows up in ec.
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    int64_t ticks = 0;
    if (!DecodeBinary(binary, ticks)) return false;
    out = DateTime(ticks);
    return true;
}

std::string Clock::ToCultureText(const DateTime& local) {
    const int hour = local.Hour();
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", local.Month(), local.Day(), local.Year(),
                  hour % 12 == 0 ? 12 : hour % 12, local.Minute(), local.Second(), hour < 12 ? "AM" : "PM");
    return text;
}

bool Clock::ParseCultureText(const std::string& text, DateTime& out) {
    int month, day, year, hour, minute, second;
    size_t pos = 0;
    // The chain stops at the first mismatch and leaves the later fields unset, so none of them may
    // be read before ok is checked.
    bool ok = ReadNumber(text, pos, 1, 2, month) && ReadLiteral(text, pos, "/") && ReadNumber(text, pos, 1, 2, day) &&
              ReadLiteral(text, pos, "/") && ReadNumber(text, pos, 4, 4, year) && ReadLiteral(text, pos, " ") &&
              ReadNumber(text, pos, 1, 2, hour) && ReadLiteral(text, pos, ":") &&
              ReadNumber(text, pos, 2, 2, minute) && ReadLiteral(text, pos, ":") &&
              ReadNumber(text, pos, 2, 2, second) && ReadLiteral(text, pos, " ");
    if (!ok) return false;
    const bool pm = ReadLiteral(text, pos, "PM");
    if (!pm && !ReadLiteral(text, pos, "AM")) return false;
    // The DateTime constructor carries excess fields over and would turn 2/30 into a day in March,
    // so they are refused here. The month is checked before DaysInMonth uses it.
    if (pos != text.size() || year < 1 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month) || hour < 1 || hour > 12 || minute > 59 || second > 59) {
        return false;
    }
    // 12 counts as hour 0 of its half day: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
    out = DateTime(year, month, day, hour % 12 + (pm ? 12 : 0), minute, second);
    return true;
}

}  // namespace platform
