/*
 * Runs the daily share reward: sharing copies the link, opens the mail draft and unlocks the claim
 * button, and a claim pays once per day. The saved claim date in the store decides whether the day
 * is claimed; isRewardClaimedToday mirrors it for display and for unlocking. Start sets both up,
 * and Update clears the mirror when the saved date stops counting.
 */
#include "missions/share_mission.h"

#include "missions/mission_day.h"
#include "missions/mission_reward.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/services/clipboard.h"
#include "platform/services/percent_encoding.h"
#include "platform/services/url_opener.h"

namespace game {
namespace {
constexpr const char* kClaimedKey = "ShareRewardClaimed_";

platform::PrefsStore& Prefs() { return platform::World::Current().prefs(); }

}  // namespace

ShareMission::ShareMission() {
    Expose("ShareGameLink", [this] { ShareGameLink(); });
    Expose("OnRewardCollected", [this] { OnRewardCollected(); });
    Expose("HideNotice", [this] { HideNotice(); });
}

void ShareMission::Start() {
    // The listeners test this Ref at each press, so a press after the component is gone does
    // nothing.
    platform::Ref<ShareMission> self(this);
    if (shareButton)
        shareButton->AddListener([self] {
            if (self) self->ShareGameLink();
        });
    if (claimButton) {
        // The share itself is not stored, so after Start the player must share again before
        // claiming.
        claimButton->interactable = false;
        claimButton->AddListener([self] {
            if (self) self->OnRewardCollected();
        });
    }
    isRewardClaimedToday = ClaimedFor(Prefs().GetString(kClaimedKey), TodayText());
    ShowClaimState();
}

void ShareMission::ShowClaimState() {
    // Only tint and text change here; callers set interactable themselves.
    TintButton(claimButton.get(), isRewardClaimedToday ? collectedColor : defaultColor);
    if (claimButtonText) claimButtonText->text = isRewardClaimedToday ? "Share Reward Claimed" : "Claim Share Reward";
}

void ShareMission::Update() {
    // A claim of an earlier day stops counting at local midnight.
    if (isRewardClaimedToday && !ClaimedFor(Prefs().GetString(kClaimedKey), TodayText())) {
        isRewardClaimedToday = false;
        if (claimButton) claimButton->interactable = false;
        ShowClaimState();
    }
}

std::string ShareMission::ShareAddress() const {
    // Encoding keeps a character such as & in the message or link from starting a new mail field.
    return "mailto:?subject=" + platform::PercentEncode("A free slots game") +
           "&body=" + platform::PercentEncode(shareMessage + " " + gameLink);
}

void ShareMission::ShareGameLink() {
    auto& services = platform::World::Current().services();
    // A failed copy is logged and the share goes on, claim button included.
    if (!services.Get<platform::Clipboard>().SetText(gameLink))
        platform::Log::Warning("the store link could not be copied to the clipboard");
    services.Get<platform::UrlOpener>().Open(ShareAddress());
    platform::Log::Info("Shared game link!");
    if (linkCopiedNotice) {
        linkCopiedNotice->SetActive(true);
        // Sharing again restarts the full display time.
        CancelInvoke("HideNotice");
        Invoke("HideNotice", noticeSeconds);
    }
    if (claimButton && !isRewardClaimedToday) claimButton->interactable = true;
}

void ShareMission::HideNotice() {
    if (linkCopiedNotice) linkCopiedNotice->SetActive(false);
}

void ShareMission::OnRewardCollected() {
    const std::string today = TodayText();
    if (ClaimedFor(Prefs().GetString(kClaimedKey), today)) {
        platform::Log::Info("Share Reward has already been claimed today!");
        return;
    }
    if (!claimButton || !claimButton->interactable) return;  // not shared yet in this run
    Prefs().SetString(kClaimedKey, today);
    // A button without a MissionReward still has its claim recorded, with nothing paid.
    if (MissionReward* reward = MissionReward::Of(claimButton.get())) reward->Pay();
    Prefs().Save();
    claimButton->interactable = false;
    isRewardClaimedToday = true;
    ShowClaimState();
    platform::Log::Info("Share reward collected.");
}

}  // namespace game
