/*
 * Decides which local day it is, whether a new one has begun and whether a saved claim still
 * counts, by comparing date texts as strings. IsDateText guards those comparisons, because string
 * order matches date order just for real dates of the fixed form. RecordedDay and KeepLatestDay
 * keep the latest day in the store, and the remaining helpers measure time, tint buttons and
 * format countdowns.
 */
#include "missions/mission_day.h"

#include <cmath>
#include <cstdio>

#include "platform/clock/clock.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace game {

std::string TodayText() { return platform::World::Current().clock().Now().DateText(); }

bool IsDateText(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    // The final %c matches when something follows the day, which raises the count to 4: a day
    // written as 5x has the right length but fails here.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    // The month is tested before DaysInMonth runs, so that call gets 1 to 12.
    return y >= 1 && m >= 1 && m <= 12 && d >= 1 && d <= platform::DateTime::DaysInMonth(y, m);
}

bool IsNewDay(const std::string& saved, const std::string& today) {
    // The fixed-width form orders as text exactly as the dates do.
    return !IsDateText(saved) || today > saved;
}

bool ClaimedFor(const std::string& claimed, const std::string& today) { return IsDateText(claimed) && claimed >= today; }

std::string RecordedDay(const char* key) {
    platform::PrefsStore& prefs = platform::World::Current().prefs();
    if (!prefs.HasKey(key)) {
        prefs.SetString(key, TodayText());
        prefs.Save();
    }
    return prefs.GetString(key);
}

void KeepLatestDay(const char* key, const std::string& day) {
    platform::PrefsStore& prefs = platform::World::Current().prefs();
    // This changes the store without saving it; the caller saves.
    if (IsNewDay(prefs.GetString(key), day)) prefs.SetString(key, day);
}

double ElapsedSeconds(const platform::DateTime& earlier, const platform::DateTime& later) {
    const platform::Clock& clock = platform::World::Current().clock();
    constexpr int64_t kTicks = 0x3FFFFFFFFFFFFFFFLL;  // the UTC ticks of the binary form
    const int64_t from = clock.ToBinary(earlier) & kTicks;
    const int64_t to = clock.ToBinary(later) & kTicks;
    return static_cast<double>(to - from) / static_cast<double>(platform::DateTime::TicksPerSecond);
}

void TintButton(platform::Button* button, const platform::Color& color) {
    if (!button) return;
    platform::Graphic* g = button->targetGraphic ? button->targetGraphic.get()
                                                 : button->gameObject()->GetComponent<platform::Graphic>();
    if (g) g->color = color;
}

std::string FormatMinutesSeconds(float seconds) {
    const float t = seconds > 0 ? seconds : 0;
    char buf[32];
    // Minutes do not roll over into hours: 3700 seconds give 61:40.
    std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(std::floor(t / 60)),
                  static_cast<int>(std::floor(std::fmod(t, 60.0f))));
    return buf;
}

}  // namespace game
