/*
 * Shows the remaining gift time when the waiting gift is pressed, then hides it through a delayed
 * call by name.
 */
#include "missions/next_gift_notice.h"

#include "missions/daily_gift_timer.h"
#include "missions/mission_day.h"

namespace game {

NextGiftNotice::NextGiftNotice() { Expose("HideNotice", [this] { HideNotice(); }); }

void NextGiftNotice::OnWaitingGiftClicked() {
    const DailyGiftTimer* gift = DailyGiftTimer::instance.get();
    if (!gift || gift->isGiftAvailable || !notice || !noticeText) return;
    noticeText->text = "Next gift in " + FormatMinutesSeconds(static_cast<float>(gift->countdownTime));
    notice->SetActive(true);
    // A second press drops the earlier timer, which would otherwise hide the notice too soon.
    CancelInvoke("HideNotice");
    Invoke("HideNotice", kShownSeconds);
}

void NextGiftNotice::HideNotice() {
    if (notice) notice->SetActive(false);
}

}  // namespace game
