/*
 * Builds the daily rewards' object tree for the lobby and the templates and services behind house
 * videos and reminders. BuildDailyRewards first looks for a living tree by name: if the store has
 * had no deletions since it was built, the tree is only tied to the new lobby, otherwise it is
 * discarded and built afresh. A build makes the bar controls and the shared reward notice first,
 * because the missions, the gift and the challenge are wired to them. Mission components sit on
 * the root and receive their buttons and texts from the panel's rows. InstallDailyServices
 * separately registers the video service and the permission question in a world.
 */
#include "scenes/daily_rewards.h"

#include <memory>
#include <string>

#include "ads/ad_call.h"
#include "ads/ads_manager.h"
#include "ads/house_video_reels.h"
#include "core/format_thousands.h"
#include "lobby/main_screen.h"
#include "missions/daily_challenges_with_persistent_timers.h"
#include "missions/daily_gift_timer.h"
#include "missions/daily_rewards_display.h"
#include "missions/level_up_mission.h"
#include "missions/mission_reward.h"
#include "missions/next_gift_notice.h"
#include "missions/share_mission.h"
#include "missions/spin_counter_missions.h"
#include "missions/time_tracker.h"
#include "missions/watch_ads_mission.h"
#include "notify/notifaction_center.h"
#include "notify/notification_manager.h"
#include "notify/notification_permission_requester.h"
#include "platform/prefs/prefs_store.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "platform/services/house_video_service.h"
#include "platform/services/notification_permission.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "scenes/lobby_layout.h"
#include "scenes/lobby_widgets.h"
#include "scenes/scene_widgets.h"

namespace scenes {

using namespace platform;
namespace L = lobby_layout;

namespace {

// BuildDailyRewards finds a living tree by this name, so the name has to be unique in the world.
// DiscardAfterReset renames the old tree for the same reason.
constexpr const char* kRootName = "Daily Rewards";
/// The store's deletion count when the tree was built: a reset of the game empties the store.
thread_local uint64_t tBuiltAtDeletions = 0;

/// Takes away a tree whose progress the store no longer holds, with the
/// singletons that point into it, so that a fresh one is built.
void DiscardAfterReset(GameObject* root) {
    // Both objects are renamed before they are destroyed, so that a search for the usual names
    // cannot return the old ones while the new tree is being built.
    World& w = World::Current();
    root->SetName("Daily Rewards (discarded)");
    Destroy(root);
    // The ads object is a root of its own, not a child of the tree, so destroying the tree would
    // leave it behind.
    if (GameObject* ads = w.FindIncludingInactive("AdsManager")) {
        ads->SetName("AdsManager (discarded)");
        Destroy(ads);
    }
    // Emptied at once, so that nobody reaches a component of the discarded tree through these
    // references before the new components exist.
    game::DailyGiftTimer::instance = {};
    game::WatchAdsMission::Instance = {};
    game::TimeTracker::Instance = {};
    game::NotifactionCenter::instance = {};
    game::AdsManager::instance = {};
}

// Adds a listener beside those already there. The missions button relies on this: one listener
// shows the panel and another refreshes the spin count.
void OnPress(Button* button, std::function<void()> fn) { button->AddListener(std::move(fn)); }

// Each press sets the same fixed state, given by `show`; it does not flip the target. Opening and
// closing therefore take two buttons, or two calls.
void Toggle(Button* button, GameObject* target, bool show) {
    // The listener holds a Ref and tests it on each press, so a press after the target is gone
    // does nothing. The other listeners here follow the same pattern.
    Ref<GameObject> ref(target);
    OnPress(button, [ref, show] {
        if (ref) ref->SetActive(show);
    });
}

// Puts the reward component on the claim button's own object, with the amount fixed at build time.
// It only wires the parts together and pays nothing itself.
game::MissionReward* Reward(Button* button, int amount, GameObject* notice, Text* noticeText) {
    auto* reward = button->gameObject()->AddComponent<game::MissionReward>();
    reward->rewardedAmount = amount;
    reward->noticePanel = notice;
    reward->noticeText = noticeText;
    return reward;
}

// Row 0 is at 2.85 and each further row lies 0.66 lower, so row 9 is at 2.85 - 5.94 = -3.09. Rows
// are 0.6 high, which leaves a gap of 0.06 between them.
float RowY(int index) { return 2.85f - 0.66f * static_cast<float>(index); }

// The two parts of a row that a mission component needs later. The pointers do not own anything;
// the objects belong to the panel.
struct Row {
    Text* progress;
    Button* claim;
};

/// A mission's row: what to do, how far the player is, what it pays, and its claim.
Row MakeRow(Transform* panel, int index, const std::string& label, int32_t coins) {
    // The index sets both the height and the object names, so two missions must not share one.
    // AddShareMission looks up a caption by the name made here.
    const float y = RowY(index);
    const std::string n = "Mission " + std::to_string(index);
    MakeSprite(n + " Row", panel, {0, y, -0.02f}, {11.2f, 0.6f, 0}, "daily/row");
    TextStyle left = Style(0.26f, {4.4f, 0.5f, 0});
    left.alignment = TextAlign::Left;
    MakeText(n + " Label", panel, {-3.2f, y, -0.05f}, label, left);
    Text* progress = MakeText(n + " Progress", panel, {0.55f, y, -0.05f}, "", Fitted(Style(0.24f, {2.7f, 0.5f, 0}, kGold)));
    // This is only a caption. The caller passes the amount to Notice::Pays separately, and both
    // have to come from the same configuration value or the row would promise a different sum than
    // the claim is set to.
    MakeText(n + " Pays", panel, {2.75f, y, -0.05f}, "+" + game::FormatThousands(coins),
             Fitted(Style(0.26f, {1.5f, 0.5f, 0}, Color{0.6f, 1, 0.55f, 1}, true)));
    Button* claim = CaptionedButton(n + " Claim", panel, {4.55f, y, -0.05f}, {1.8f, 0.52f, 0}, "lobby/button_green", "CLAIM");
    return {progress, claim};
}

/// Ties the living tree to the lobby just built.
GameObject* AttachToLobby(GameObject* root, GameObject* themesPanel, game::MainScreen* mainScreen) {
    // Assigned even when themesPanel is null, so that a tree that outlives its lobby does not keep
    // the panel of the previous one.
    if (game::DailyGiftTimer::instance) game::DailyGiftTimer::instance->ThemesPanel = themesPanel;
    // Each lobby built with a main screen adds a listener for it. The Ref test keeps a listener
    // quiet once its screen has been destroyed.
    if (mainScreen)
        game::NotifactionCenter::OnNotifactionTextUpdate.Add(mainScreen, [screen = Ref<game::MainScreen>(mainScreen)](int32_t total) {
            if (screen) screen->CoinsLerb(total);
        });
    return root;
}

/// The lobby's controls: the gift and its countdown in the top bar, the
/// missions and the daily challenge in the bottom bar.
struct BarControls {
    // The strip is the parent of all the other controls, so this one object stands for them when
    // it is handed to DailyRewardsDisplay.
    GameObject* strip;
    Button* waitingGift;
    Button* gift;
    Text* giftTimer;
    Button* openMissions;
    Button* challenge;
    Text* challengeTimer;
};

BarControls BuildBarControls(Transform* rt) {
    // The children's positions are relative to the strip, which already lies at the bars' depth;
    // AddReturnReward has to subtract that depth again for its dialog.
    GameObject* strip = MakeObject("Daily Strip", rt, {0, 0, L::kBarsZ - 0.2f});
    Transform* st = strip->transform();
    // Shares its slot with the gift but lies 0.01 further back, so the gift covers it while shown
    // and this button is uncovered when the gift is hidden.
    Button* waitingGift = MakeUiButton("Gift Waiting", st, L::kTopBarFreeSlot + Vector3{0, 0, 0.01f}, L::kRoundButton,
                                       "daily/gift_waiting");
    Button* giftButton = MakeUiButton("GiftObject", st, L::kTopBarFreeSlot, L::kRoundButton, "daily/gift");
    Text* timerText = MakeText("TimerText", st, L::kTopBarFreeSlot + Vector3{0, -0.68f, 0}, "30:00", Style(0.24f, {1.4f, 0.34f, 0}, kGold, true));
    // The missions and the challenge take the first two free slots of the bottom bar, so kBarSlotX
    // needs at least two entries from kFirstFreeBarSlot on.
    const Vector3 missionsAt{L::kBarSlotX[L::kFirstFreeBarSlot], L::kBottomBarY, 0};
    const Vector3 challengeAt{L::kBarSlotX[L::kFirstFreeBarSlot + 1], L::kBottomBarY, 0};
    Button* openMissions = CaptionedButton("Missions Button", st, missionsAt, L::kBarButton, "lobby/button_orange", "MISSIONS");
    Button* challenge = MakeUiButton("Challenge Button", st, challengeAt, L::kBarButton, "lobby/button_green");
    // Both texts are children of the challenge button, placed from its centre, so they move and
    // hide together with it.
    Text* challengeText = MakeText("Challenge Text", challenge->transform(), {0, -0.1f, -0.01f}, "05:00", Fitted(Style(0.3f, {2.1f, 0.4f, 0}, Color::white(), true)));
    MakeText("Challenge Label", challenge->transform(), {0, 0.2f, -0.01f}, "PLAY 5 MINUTES", Style(0.17f, {2.1f, 0.26f, 0}, kGold, true));
    return {strip, waitingGift, giftButton, timerText, openMissions, challenge, challengeText};
}

/// The notice that shows what a claim paid, in front of the missions panel.
struct Notice {
    // One panel serves every claim: the missions, the gift and the challenge all point to it.
    GameObject* panel;
    Text* text;

    // Binds a claim button to this notice with the amount it is to pay. Each claim button gets
    // this call once, since every call adds another reward component.
    game::MissionReward* Pays(Button* claim, int amount) const { return Reward(claim, amount, panel, text); }
};

Notice BuildRewardNotice(Transform* rt) {
    GameObject* notice = MakeDialog("Reward Notice", rt, L::kDialogZ + 0.5f, "REWARD!", "", {6.4f, 3.6f, 0});
    Text* noticeText = MakeText("Reward Notice Text", notice->transform(), {0, 0.2f, -0.05f}, "", Style(0.55f, {5.5f, 0.8f, 0}, kGold, true));
    Toggle(CaptionedButton("Notice OK", notice->transform(), {0, -1.0f, -0.1f}, {2.6f, 0.8f, 0}, "lobby/button_green", "OK"), notice, false);
    // Hidden only after its children are in place; the OK button above returns it to this state.
    notice->SetActive(false);
    return {notice, noticeText};
}

// The rows of the missions panel, mission by mission.

void AddSpinMissions(GameObject* root, Transform* pt, Button* openMissions, const DailyData& d, const Notice& notice) {
    // On the tree, not the panel: the day's spins start over at the start of a new
    // day even while the panel stays closed; opening it shows the progress.
    auto* spins = root->AddComponent<game::SpinCounterMissions>();
    // The second listener on this button, after the one in BuildMissionsPanel that shows the
    // panel.
    OnPress(openMissions, [ref = Ref<game::SpinCounterMissions>(spins)] {
        if (ref) ref->UpdateSpinCount();
    });
    // The labels take their counts from the component itself, so text and goal cannot differ.
    // kMissions has to match the five entries of spinMissionCoins; more would read past the array
    // and run into row 5, where the video missions begin.
    for (int i = 0; i < game::SpinCounterMissions::kMissions; ++i) {
        Row row = MakeRow(pt, i, "Spin " + std::to_string(spins->requiredSpinCounts[static_cast<size_t>(i)]) + " times",
                          d.spinMissionCoins[static_cast<size_t>(i)]);
        notice.Pays(row.claim, d.spinMissionCoins[static_cast<size_t>(i)]);
        // Buttons and texts are appended in the same order, so entry i of either list belongs to
        // requiredSpinCounts[i].
        spins->spinMissionButtons.push_back(row.claim);
        spins->spinMissionTexts.push_back(row.progress);
    }
}

void AddWatchAdsMissions(GameObject* root, Transform* pt, const DailyData& d, const Notice& notice) {
    auto* watch = root->AddComponent<game::WatchAdsMission>();
    // The component has separate fields for each mission rather than lists. This table of pointers
    // to them lets one loop fill all three pairs, and it is not kept after the function returns.
    const std::array<std::pair<Ref<Text>*, Ref<Button>*>, 3> adsFields{{{&watch->missionText_5Ads, &watch->missionButton_5Ads},
                                                                        {&watch->missionText_10Ads, &watch->missionButton_10Ads},
                                                                        {&watch->missionText_15Ads, &watch->missionButton_15Ads}}};
    // These numbers feed the labels only; changing one here does not change the goal of the
    // mission. Their order has to match the table above.
    const std::array<int, 3> adsTargets{5, 10, 15};
    for (size_t i = 0; i < 3; ++i) {
        // The video missions follow the five spin rows: i = 0, 1, 2 gives rows 5, 6 and 7, so
        // "Watch 15 videos" stands in row 7.
        Row row = MakeRow(pt, 5 + static_cast<int>(i), "Watch " + std::to_string(adsTargets[i]) + " videos", d.adsMissionCoins[i]);
        notice.Pays(row.claim, d.adsMissionCoins[i]);
        *adsFields[i].first = row.progress;
        *adsFields[i].second = row.claim;
    }
    // Videos for the watch-ads missions start here too.
    Button* watchVideo = CaptionedButton("Mission Watch Button", pt, {-1.5f, RowY(6), -0.05f}, {1.2f, 0.5f, 0}, "lobby/button_blue", "WATCH");
    // The AdCall lives on the button's own object. The button is centred on row 6, the middle one
    // of the three video rows.
    OnPress(watchVideo, [ref = Ref<game::AdCall>(watchVideo->gameObject()->AddComponent<game::AdCall>())] {
        if (ref) ref->Rewarded();
    });
}

void AddLevelUpMission(GameObject* root, Transform* pt, const DailyData& d, const Notice& notice) {
    // Row 8 follows the last video mission. The component gets the same claim button that was just
    // tied to the reward notice.
    Row level = MakeRow(pt, 8, "Rank up today", d.levelUpCoins);
    notice.Pays(level.claim, d.levelUpCoins);
    auto* levelUp = root->AddComponent<game::LevelUpMission>();
    levelUp->levelUpMissionButton = level.claim;
    levelUp->levelUpMissionText = level.progress;
}

void AddShareMission(GameObject* root, Transform* pt, const DailyData& d, const Notice& notice) {
    Row shareRow = MakeRow(pt, 9, "Share the game", d.shareCoins);
    notice.Pays(shareRow.claim, d.shareCoins);
    // This row has two buttons: SHARE, made here, and the usual claim. Both are handed to the
    // ShareMission below.
    Button* shareButton = CaptionedButton("Share Button", pt, {0.85f, RowY(9), -0.05f}, {1.6f, 0.5f, 0}, "lobby/button_blue", "SHARE");
    // The SHARE button is centred at 0.85 and 1.6 wide, covering 0.05 to 1.65, which is the middle
    // of the progress text's place. The text is not handed to the mission, so it is hidden.
    shareRow.progress->gameObject()->SetActive(false);
    GameObject* copied = MakeObject("Link Copied", pt, {0, -3.85f, -0.1f});
    MakeText("Link Copied Text", copied->transform(), {0, 0, 0}, "Link copied", Style(0.3f, {4, 0.45f, 0}, kGold, true));
    copied->SetActive(false);
    auto* share = root->AddComponent<game::ShareMission>();
    share->shareButton = shareButton;
    share->claimButton = shareRow.claim;
    // The caption is found by name: "Mission 9 Claim" comes from MakeRow with index 9, and "
    // Caption" is the ending expected from CaptionedButton. A new row index or a changed name has
    // to be carried over here, because the result is used without a test.
    auto* shareCaption = shareRow.claim->transform()->Find("Mission 9 Claim Caption")->gameObject()->GetComponent<Text>();
    shareCaption->fontSize = 0.15f;  // "Claim Share Reward" fits the button
    share->claimButtonText = shareCaption;
    share->linkCopiedNotice = copied;
    share->gameLink = d.gameLink;
}

GameObject* BuildMissionsPanel(GameObject* root, Button* openMissions, const DailyData& d, const Notice& notice) {
    GameObject* panel = MakeDialog("Missions Panel", root->transform(), L::kSettingsZ + 0.5f, "DAILY MISSIONS", "", {12.4f, 8.6f, 0});
    // Closed from the start; the rows are added to the hidden panel, while their mission
    // components go on the root.
    panel->SetActive(false);
    Transform* pt = panel->transform();
    Toggle(EscapePresses(panel, MakeUiButton("Missions Close", pt, {5.8f, 3.9f, -0.1f}, {0.75f, 0.75f, 0}, "lobby/close_button")),
           panel, false);
    Toggle(openMissions, panel, true);
    // The missions divide the rows among themselves by fixed numbers: spins 0 to 4, videos 5 to 7,
    // rank 8 and sharing 9. A new mission needs a free index and room below row 9.
    AddSpinMissions(root, pt, openMissions, d, notice);
    AddWatchAdsMissions(root, pt, d, notice);
    AddLevelUpMission(root, pt, d, notice);
    AddShareMission(root, pt, d, notice);
    return panel;
}

/// The gift in the top bar and the play-time challenge in the bottom bar.
game::DailyGiftTimer* AddGiftAndChallenge(GameObject* root, const BarControls& bar, const Notice& notice) {
    auto* gift = root->AddComponent<game::DailyGiftTimer>();
    gift->giftObject = bar.gift->gameObject();
    gift->timerText = bar.giftTimer;
    // This button also carries the reward component that BuildDailyRewards put on it through
    // Notice::Pays, so a change to the gift has to consider both.
    OnPress(bar.gift, [ref = Ref<game::DailyGiftTimer>(gift)] {
        if (ref) ref->OnGiftClicked();
    });
    // A press on the gift while it counts down says when the next one comes.
    auto* nextGift = bar.waitingGift->gameObject()->AddComponent<game::NextGiftNotice>();
    // A child of the strip, so it goes with the lobby's controls. It lies 1.9 below the gift's
    // slot, clear of the countdown at 0.68 below.
    GameObject* nextGiftNotice = MakeSprite("Next Gift Notice", bar.strip->transform(),
                                            L::kTopBarFreeSlot + Vector3{-0.6f, -1.9f, -0.05f}, {3.4f, 0.56f, 0}, "lobby/pill")
                                     ->gameObject();
    nextGift->notice = nextGiftNotice;
    nextGift->noticeText = MakeText("Next Gift Notice Text", nextGiftNotice->transform(), {0, 0, -0.01f}, "",
                                    Fitted(Style(0.26f, {3.2f, 0.45f, 0}, Color::white(), true)));
    nextGiftNotice->SetActive(false);
    OnPress(bar.waitingGift, [ref = Ref<game::NextGiftNotice>(nextGift)] {
        if (ref) ref->OnWaitingGiftClicked();
    });
    auto* daily = root->AddComponent<game::DailyChallengesWithPersistentTimers>();
    daily->rewardButton = bar.challenge;
    daily->timerText = bar.challengeTimer;
    // The challenge uses the shared reward notice, not a panel of its own.
    daily->rewardPanel = notice.panel;
    root->AddComponent<game::TimeTracker>();
    return gift;
}

/// The return reward waits in the lobby's controls: it shows when the player is in the lobby.
void AddReturnReward(GameObject* root, const BarControls& bar, const DailyData& d) {
    // The dialog hangs under the strip, so the strip's own depth, kBarsZ - 0.2, is subtracted to
    // bring it to kDialogZ + 0.8 in the tree. That is 0.3 behind the reward notice at kDialogZ +
    // 0.5.
    GameObject* welcome = MakeDialog("Return Reward Panel", bar.strip->transform(), L::kDialogZ + 0.8f - (L::kBarsZ - 0.2f),
                                     "WELCOME BACK!", "You have got " + game::FormatThousands(d.returnRewardCoins) + " coins for coming back.",
                                     {7.4f, 4.2f, 0});
    welcome->SetActive(false);
    Button* welcomeOk = CaptionedButton("Return OK", welcome->transform(), {0, -1.2f, -0.1f}, {2.6f, 0.8f, 0}, "lobby/button_green", "OK");
    // The component sits on the root, not on the hidden panel or under the strip, so it does not
    // depend on either being active.
    auto* center = root->AddComponent<game::NotifactionCenter>();
    center->notifactionInterval = d.returnRewardInterval;
    center->winAmount = d.returnRewardCoins;
    center->congrassPannelGO = welcome;
    OnPress(welcomeOk, [ref = Ref<game::NotifactionCenter>(center)] {
        if (ref) ref->CongrassOkbutton();
    });
}

}  // namespace

GameObject* BuildDailyRewards(const DailyData& d, GameObject* themesPanel, game::MainScreen* mainScreen) {
    World& w = World::Current();
    // The search includes inactive objects, since a tree that is merely hidden must be reused and
    // not built a second time.
    if (GameObject* existing = w.FindIncludingInactive(kRootName)) {
        // An equal count means nothing was deleted since the build. If the tree was built at 3
        // deletions and the store now reports 4, it is discarded.
        if (w.prefs().deletions() == tBuiltAtDeletions) return AttachToLobby(existing, themesPanel, mainScreen);
        DiscardAfterReset(existing);
    }
    // Noted before the building starts, so a deletion during the build makes the next call start
    // afresh. The count is kept per thread, so worlds on separate threads do not overwrite each
    // other's.
    tBuiltAtDeletions = w.prefs().deletions();

    GameObject* ads = w.CreateGameObject("AdsManager");
    ads->AddComponent<game::AdsManager>()->videoAdUnitId = d.ads.videoAdUnitId;

    GameObject* root = w.CreateGameObject(kRootName);
    const BarControls bar = BuildBarControls(root->transform());
    const Notice notice = BuildRewardNotice(root->transform());
    // The gift and the challenge have no row in the missions panel, so their rewards are tied to
    // the notice here.
    notice.Pays(bar.gift, d.giftCoins);
    notice.Pays(bar.challenge, d.challengeCoins);
    GameObject* missions = BuildMissionsPanel(root, bar.openMissions, d, notice);
    game::DailyGiftTimer* gift = AddGiftAndChallenge(root, bar, notice);
    AddReturnReward(root, bar, d);

    root->AddComponent<game::NotificationPermissionRequester>();
    root->AddComponent<game::NotificationManager>();
    auto* display = root->AddComponent<game::DailyRewardsDisplay>();
    display->lobbyControls = bar.strip;
    // The return reward's panel is not listed, because it is a child of the strip and follows
    // that.
    display->panels = {missions, notice.panel};
    // AttachToLobby reaches the timer only through its static instance. Setting the panel directly
    // works whether or not that instance is set yet.
    gift->ThemesPanel = themesPanel;
    return AttachToLobby(root, themesPanel, mainScreen);
}

Template HouseVideoClip(const DailyData& daily, const GameData& game) {
    // The themes are copied into the template but the game data is only pointed to, so `game` has
    // to outlive the template and everything that builds from it.
    std::vector<game::Themes> themes = daily.ads.clipThemes;
    const GameData* data = &game;
    return {"House Video Clip", [themes, data] {
                World& w = World::Current();
                // The index counts on Range leaving out its upper bound: three themes must give 0,
                // 1 or 2. clipThemes must not be empty, or there is no valid index.
                const game::Themes theme = themes[static_cast<size_t>(w.random().Range(0, static_cast<int>(themes.size())))];
                const auto& symbols = data->themes[static_cast<size_t>(theme)].symbols;
                // Far from every scene, with a camera of its own drawn over them all.
                GameObject* root = w.CreateGameObject("House Video Clip");
                root->transform()->SetPosition({0, 1000, 0});
                // Depth runs away from this camera: the backdrop lies at 2, the frame at 1.5,
                // cells and texts at 1 and the close button nearest at 0.5. All are relative to
                // the root, so its distant position does not matter to the layout.
                GameObject* cam = MakeObject("House Video Camera", root->transform(), {0, 0, -10});
                auto* camera = cam->AddComponent<Camera>();
                camera->orthographicSize = 5;
                camera->depth = 100;
                camera->backgroundColor = Color::black();
                SpriteRenderer* back = MakeSprite("Video Backdrop", root->transform(), {0, 0, 2}, {15, 10, 0}, "splash/backdrop");
                // At 40 by 30 the collider reaches well beyond the 15 by 10 picture, so presses
                // beside the backdrop meet it too.
                back->gameObject()->AddComponent<BoxCollider>()->size = {40, 30, 0};
                MakeSprite("Video Frame", root->transform(), {0, 0, 1.5f}, {11, 4.4f, 0}, "daily/video_frame");
                MakeSprite("Video Badge", root->transform(), {0, 3.9f, 1}, {5, 1.2f, 0}, "daily/ad_badge");
                MakeText("Video Title", root->transform(), {0, 2.9f, 1}, std::string(game::ThemeName(theme)) + " - play it free now!",
                         Style(0.42f, {12, 0.6f, 0}, kGold, true));
                auto* reels = root->AddComponent<game::HouseVideoReels>();
                // Takes the ordinary symbols 0 to 8 and leaves out wild, scatter and bonus.
                // ReadTheme accepts no fewer than 11 symbols, so the range is valid for loaded
                // data.
                reels->symbols.assign(symbols.begin(), symbols.begin() + 9);
                // Cells are appended row by row, so a cell's index is row * kReels + reel. Row 1,
                // reel 2 lies at x = -4.2 + 4.2 = 0 and y = 1.3 - 1.35 = -0.05. Every cell starts
                // with the first symbol.
                for (int row = 0; row < game::HouseVideoReels::kRows; ++row)
                    for (int reel = 0; reel < game::HouseVideoReels::kReels; ++reel)
                        reels->cells.push_back(MakeSprite("Video Cell " + std::to_string(row) + "-" + std::to_string(reel), root->transform(),
                                                          {-4.2f + 2.1f * reel, 1.3f - 1.35f * row, 1}, {1.9f, 1.27f, 0}, symbols[0]));
                // The countdown starts empty and the close button below gets no listener from this
                // template.
                MakeText("Video Countdown", root->transform(), {0, -3.3f, 1}, "", Style(0.4f, {8, 0.6f, 0}));
                MakeUiButton("Video Close", root->transform(), {6.8f, 4.3f, 0.5f}, {0.75f, 0.75f, 0}, "lobby/close_button");
                return root;
            }};
}

Template PermissionQuestion() {
    return {"Permission Question", [] {
                // Built without a parent, so the question stands on its own and does not depend on
                // the rewards tree. Its two buttons get no listeners here.
                GameObject* root = MakeDialog("Permission Question", nullptr, L::kConfirmZ - 1, "REMINDERS",
                                              "Shall we tell you when a free reward is waiting, also when the game is closed?",
                                              {8.4f, 4.6f, 0});
                CaptionedButton("Allow", root->transform(), {-1.9f, -1.4f, -0.1f}, {2.8f, 0.8f, 0}, "lobby/button_green", "ALLOW");
                CaptionedButton("Deny", root->transform(), {1.9f, -1.4f, -0.1f}, {2.8f, 0.8f, 0}, "lobby/button_blue", "NOT NOW");
                return root;
            }};
}

void InstallDailyServices(World& world, std::shared_ptr<const DailyData> daily, std::shared_ptr<const GameData> game) {
    HouseVideoService::Settings s;
    // The settings are plain copies, so the service does not need the configuration for them; only
    // the clip does.
    s.fillRate = daily->ads.fillRate;
    s.loadSeconds = daily->ads.loadSeconds;
    s.videoSeconds = daily->ads.videoSeconds;
    s.showFailRate = daily->ads.showFailRate;
    // The wrapper below captures a copy of the clip with its original build function, taken before
    // the assignment, so it calls that one and not itself.
    Template clip = HouseVideoClip(*daily, *game);
    // The template keeps pointers into the data: hold them as long as the service.
    clip.build = [clip, daily, game] { return clip.build(); };
    world.services().Set<RewardedVideoService>(std::make_shared<HouseVideoService>(s, clip));
    world.services().Set<NotificationPermission>(std::make_shared<NotificationPermission>(PermissionQuestion()));
}

}  // namespace scenes
