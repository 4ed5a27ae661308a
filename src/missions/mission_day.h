#pragma once
// The calendar and the claim rules shared by the daily gift and the daily
// missions. A day is the local date text "yyyy-MM-dd". Days only move
// forward: a date earlier than the one saved (the clock set back by the
// player, a time zone or a daylight-saving change) is still the saved day, so
// a claim already made counts as made and progress is kept, and nothing is
// reset until the clock passes the saved day again.
#include <string>

#include "platform/clock/date_time.h"
#include "platform/scene/math.h"

namespace platform {
class Button;
}

namespace game {

/// Today's local date text.
std::string TodayText();
/// True for text of the form "yyyy-MM-dd" naming a real date.
bool IsDateText(const std::string& text);
/// True when `today` is a later day than `saved`, or `saved` is not a date
/// (an unreadable date starts a new day rather than blocking one for ever).
bool IsNewDay(const std::string& saved, const std::string& today);
/// True when a claim saved on `claimed` counts for `today`: the same day, or a
/// later one than today (the clock was set back since).
bool ClaimedFor(const std::string& claimed, const std::string& today);
/// The day kept under `key`, the latest day a daily thing has seen. A
/// missing one is today, and is written at once: the first start records its
/// day, so that a game killed on that day still starts over on the next.
std::string RecordedDay(const char* key);
/// Writes `day` under `key` unless a later day is kept there already.
void KeepLatestDay(const char* key, const std::string& day);
/// Real seconds from `earlier` to `later`, both local times of the game's
/// clock, taken through UTC so that a daylight-saving change between them
/// does not add or remove an hour. Negative when `later` is earlier.
double ElapsedSeconds(const platform::DateTime& earlier, const platform::DateTime& later);
/// Tints the picture of a mission's button.
void TintButton(platform::Button* button, const platform::Color& color);
/// "{0:00}:{1:00}" minutes and seconds of a time, 00:00 at or below zero.
std::string FormatMinutesSeconds(float seconds);

/// The tint of a completed or collected mission.
inline constexpr platform::Color kCollectedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace game
