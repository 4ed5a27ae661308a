#pragma once
// The game's clock: local date-time now, and the text forms in which
// date-times are saved.
//
// Two modes. The real clock reads the system time in the process's time zone.
// The fixed clock shows a set time in a chosen zone and moves only when told
// (SetNow, Advance), so that tests and headless runs control it; the world
// advances it by each frame's time. SetNow and Advance also work on the real
// clock: they shift it from the system time.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock/date_time.h"
#include "platform/clock/time_zone.h"
#include "platform/scene/ref.h"

namespace platform {

class Component;

class Clock {
public:
    static Clock Real();
    static Clock Fixed(DateTime now, TimeZone zone = TimeZone::Fixed(0));

    /// Within the date-time range: a time past its end is its last tick.
    DateTime Now() const {
        // A time outside the date-time range (a clock set past the year 9999)
        // shows as the range's edge: the last day stays the last day.
        return DateTime(std::clamp(real_ ? SystemLocalTicks() + ticks_ : ticks_, int64_t{0}, DateTime::MaxTicks));
    }
    /// True for the system clock; false for a clock that moves only when told.
    bool real() const { return real_; }
    const TimeZone& zone() const { return zone_; }
    void SetNow(DateTime now);
    /// Moves the clock on; the part of a tick lost to rounding is carried to
    /// the next call, so many small steps add up to their exact sum.
    void Advance(double seconds) {
        const double exact = seconds * static_cast<double>(DateTime::TicksPerSecond) + tickFraction_;
        // Rounded half away from zero, as std::round does, without the library
        // call for the steps a frame gives (below 2^52 ticks, where truncation is exact).
        if (!(std::fabs(exact) < 4503599627370496.0)) [[unlikely]]
            return AdvanceFar(exact);
        int64_t whole = static_cast<int64_t>(exact);
        const double rest = exact - static_cast<double>(whole);
        if (rest >= 0.5)
            ++whole;
        else if (rest <= -0.5)
            --whole;
        ticks_ += whole;
        tickFraction_ = exact - std::copysign(static_cast<double>(whole), exact);
        if (ticks_ < spansFrom_ || ticks_ > spansUntil_) [[unlikely]] WakeLeftSpans();
    }

    /// A component that has nothing to do while the time stays within
    /// [fromTicks, untilTicks] rests: a fixed clock runs `wake` once, when
    /// SetNow or Advance takes Now() outside the span (one span per owner,
    /// the last one asked for). False for the real clock, which moves by
    /// itself: its caller keeps looking every frame.
    bool WakeOutside(int64_t fromTicks, int64_t untilTicks, Component* owner, std::function<void()> wake);
    /// Runs every waiting wake: the time is about to jump (another clock takes over).
    void WakeAll();

    /// The 64-bit binary form of a local date-time, as .NET writes it for a
    /// local time: the UTC instant in ticks (wrapped by 2^62 when below zero)
    /// with bit 63 set.
    int64_t ToBinary(const DateTime& local) const;
    /// The local date-time of a binary form. Values with bit 63 clear are read
    /// as raw ticks: UTC when bit 62 is set (converted to local), else local.
    /// Data outside the date-time range is clamped into it.
    DateTime FromBinary(int64_t binary) const;
    /// The binary form in decimal (negative for local times).
    std::string ToBinaryText(const DateTime& local) const;
    /// False, with `out` untouched, for text that is not a whole decimal
    /// 64-bit number or whose date-time lies outside the range.
    bool ParseBinaryText(const std::string& text, DateTime& out) const;

    /// The en-US general date-time form "M/d/yyyy h:mm:ss tt",
    /// e.g. "12/23/2026 1:05:09 PM"; milliseconds are dropped.
    static std::string ToCultureText(const DateTime& local);
    /// Reads the form above back; false, with `out` untouched, for anything else.
    static bool ParseCultureText(const std::string& text, DateTime& out);

private:
    Clock(bool real, TimeZone zone, int64_t ticks) : real_(real), zone_(zone), ticks_(ticks) {}
    /// The system time in local ticks (real mode, before any shift).
    int64_t SystemLocalTicks() const;
    bool DecodeBinary(int64_t binary, int64_t& localTicks) const;
    void AdvanceFar(double exact);

    bool real_;
    TimeZone zone_;
    /// Fixed mode: the time shown. Real mode: the shift from the system time.
    int64_t ticks_;
    /// Rounding left over by Advance, in ticks (within ±0.5).
    double tickFraction_ = 0;
    struct Watch {
        int64_t from, until;
        Ref<Component> owner;
        std::function<void()> wake;
    };
    /// Runs and drops the wakes whose span Now() has left.
    void WakeLeftSpans();
    std::vector<Watch> watches_;
    /// While the time held lies here, Now() has left no span waited on: the
    /// part common to every span and to the date-time range.
    int64_t spansFrom_ = 0, spansUntil_ = DateTime::MaxTicks;
};

}  // namespace platform
