/*
 * Builds the whole main menu by code: camera, sounds, backgrounds, bars, theme cards, dialogs and
 * the components behind them. BuildMainMenuScene calls the builders in a fixed order and passes a
 * local Lobby along; builders leave in it, or in the MainScreen and ReskinUI it refers to, what
 * later builders read. The dialogs made here start hidden, and button listeners open them through
 * captured pointers or through a component's method. Moving a builder call is therefore only
 * possible if the Lobby members it reads are already set.
 */
#include "scenes/main_menu_scene.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/sound_fx_manager.h"
#include "lobby/background_selector.h"
#include "lobby/breathing_background.h"
#include "lobby/click_blocker.h"
#include "lobby/exit.h"
#include "lobby/floating_coin.h"
#include "lobby/flying_coin.h"
#include "lobby/game_icon_changer.h"
#include "lobby/icon_selector.h"
#include "lobby/internet.h"
#include "lobby/level_bonus.h"
#include "lobby/link_click5.h"
#include "lobby/load_s_cene.h"
#include "lobby/main_screen.h"
#include "lobby/mouse_responses.h"
#include "lobby/panel_manager.h"
#include "lobby/play_settings.h"
#include "lobby/play_button_sound.h"
#include "lobby/reset_panel.h"
#include "lobby/reskin_ui.h"
#include "lobby/reward_coins_panel.h"
#include "lobby/sound_and_screen_settings.h"
#include "lobby/theme_item.h"
#include "lobby/tutorial_scroller.h"
#include "lobby/ui_manager_script.h"
#include "lobby/ui_panel_controller.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/animation.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "scenes/account_panel.h"
#include "scenes/art/lobby_art.h"
#include "scenes/daily_data.h"
#include "scenes/daily_rewards.h"
#include "scenes/lobby_layout.h"
#include "scenes/lobby_widgets.h"
#include "scenes/scene_widgets.h"
#include "scenes/sound_registry.h"
#include "slots/rank.h"

namespace scenes {

using namespace platform;
namespace L = lobby_layout;

namespace {

/// A page of this game's own documentation, as a file address in the source
/// folder the game was built from (its data folder's parent).
std::string ProjectPage(const std::string& relative) {
    return "file://" + (std::filesystem::path(SLOTS_DATA_DIR).parent_path() / relative).string();
}

// Marks what the player has not reached yet: the names on locked theme cards and the level labels
// in the pickers.
const Color kLockGrey{0.75f, 0.75f, 0.82f, 1};

// The names of the two pickers' choices (choices 5 and 6 open at levels 2 and 3).
const char* const kBackgroundNames[kLobbyBackgrounds] = {"ROYAL", "EMERALD", "OCEAN", "SUNSET", "NEON", "GALAXY", "GOLD RUSH"};
// Both arrays take their length from a count constant. Raising a count without adding a name
// leaves a null entry, which BuildPicker would pass on as text; a name too many does not compile.
// Entry i names the picture whose file name ends in i, so the order matters too.
const char* const kIconNames[kLobbyIcons] = {"STAR", "CHERRY", "HORSESHOE", "SEVEN", "GEM", "BELL", "CROWN"};

// The camera stands at z -10 in front of a scene laid out around z 0, so a smaller z is nearer to
// the viewer. That is why controls in this file get offsets such as -0.1f and backings get 0.05f.
void BuildCamera() {
    GameObject* go = MakeObject("Main Camera", nullptr, {0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.05f, 0.02f, 0.1f, 1};
    go->SetTag("MainCamera");
}

game::SoundFxManager* BuildSounds() {
    game::SoundFxManager* fx = BuildSoundRegistry();
    AudioSource* music = MakeSound("MenuMusic", nullptr, "music/menu", true);
    // The music starts by itself on waking, as nothing in this function plays it. It is also not
    // part of the returned registry, which serves the effects.
    music->playOnAwake = true;
    music->volume = 0.6f;
    music->bus = AudioBus::Music;
    return fx;
}

/// The backgrounds, the first shown until the picker restores the saved one.
std::vector<Ref<GameObject>> BuildBackgrounds() {
    GameObject* root = MakeObject("Background", nullptr, {0, 0, L::kBackgroundZ});
    // The component sits on the parent, so one instance serves whichever picture is active.
    root->AddComponent<game::BreathingBackground>()->scaleIntensity = 0.015f;
    std::vector<Ref<GameObject>> out;
    for (int i = 0; i < kLobbyBackgrounds; ++i) {
        GameObject* bg = MakeSprite("Background " + std::to_string(i), root->transform(), {}, {15.3f, 10.2f, 0},
                                    "lobby/background" + std::to_string(i))->gameObject();
        // Only picture 0 starts active. The position in the list is the choice's number: the
        // selector receives this list side by side with the picker's buttons, so both have to be
        // built in the same order.
        bg->SetActive(i == 0);
        out.emplace_back(bg);
    }
    return out;
}

// What BuildMainMenuScene still needs from the bar: the avatar button gets its listener only after
// the icon picker exists, and the icons go to the icon selector.
struct TopBarParts {
    Button* avatar;
    std::vector<Ref<GameObject>> icons;
};

/// The top bar: the avatar (the chosen icon), the rank, the balance and the settings button.
TopBarParts BuildTopBar(Lobby& lobby, const GameData& data) {
    // Needs lobby.mainScreen and lobby.reskin to be set, as it writes to the first and its
    // listeners copy the second. It leaves lobby.rank for the theme panel, the settings and the
    // bonus panel, and lobby.bonusPlusButton for the waiting marks.
    GameObject* bar = MakeObject("Top Bar", nullptr, {0, 0, L::kBarsZ});
    lobby.topBar = bar->transform();
    Transform* t = bar->transform();
    MakeSprite("Top Bar Backing", t, {0, L::kTopBarY, 0.05f}, {15, 1.2f, 0}, "lobby/top_bar");

    Button* avatar = MakeUiButton("Avatar Button", t, L::kAvatar, {1.0f, 1.0f, 0}, "lobby/avatar_ring");
    std::vector<Ref<GameObject>> icons;
    for (int i = 0; i < kLobbyIcons; ++i) {
        // The picture lies 0.01 behind the ring and is slightly smaller (0.92 against 1.0), so the
        // ring frames it. As a child of the button it moves and hides with it.
        GameObject* icon = MakeSprite("Avatar " + std::to_string(i), avatar->transform(), {0, 0, 0.01f}, {0.92f, 0.92f, 0},
                                      "lobby/icon" + std::to_string(i))->gameObject();
        icon->SetActive(i == 0);
        icons.emplace_back(icon);
    }

    // The rank: level number on a star, its fill bar; the rank's name is on the profile page.
    GameObject* rankGo = MakeObject("RankManager", t, {-4.6f, L::kTopBarY, 0});
    // This Rank is filled in by three builders: number and bar here, the locked and unlocked cards
    // in BuildThemePanel, and the name text in BuildSettings. Dropping one of them leaves its
    // fields unset.
    auto* rank = rankGo->AddComponent<game::Rank>();
    lobby.rank = rank;
    rank->userRanks = data.userRanks;
    MakeSprite("Level Star", rankGo->transform(), {-1.25f, 0, 0.01f}, {0.95f, 0.95f, 0}, "popup/star");
    rank->rankText = MakeText("Rank Text", rankGo->transform(), {-1.25f, -0.02f, 0}, "1",
                              Style(0.34f, {0.8f, 0.5f, 0}, Color{0.3f, 0.12f, 0.0f, 1}, true));
    MakeText("Level Caption", rankGo->transform(), {0.35f, 0.22f, 0}, "LEVEL", Style(0.24f, {2.2f, 0.35f, 0}, kGold, true));
    MakeSprite("Rank Bar Frame", rankGo->transform(), {0.35f, -0.16f, 0.01f}, {2.1f, 0.3f, 0}, "hud/rank_bar_frame");
    auto* fill = MakeObject("Rank Bar", rankGo->transform(), {0.35f, -0.16f, 0})->AddComponent<Image>();
    fill->sprite = "hud/rank_bar_fill";
    fill->size = {2.0f, 0.2f, 0};
    // A filled image shows the share given by fillAmount, so the bar starts empty. The frame is
    // 0.1 larger both ways and 0.01 further back, which leaves a rim of 0.05 around the fill.
    fill->filled = true;
    fill->fillAmount = 0;
    rank->rankBar = fill;

    // The balance: shown counted up when a reward arrives.
    MakeSprite("Balance Pill", t, L::kBalance + Vector3{0, 0, 0.01f}, {4.4f, 0.82f, 0}, "lobby/pill");
    MakeSprite("Balance Coin", t, L::kBalance + Vector3{-1.85f, 0, 0}, {0.72f, 0.72f, 0}, "hud/coin");
    auto* coins = MakeText("Balance Text", t, L::kBalance + Vector3{0.05f, 0, 0}, "0", Style(0.46f, {2.9f, 0.7f, 0}, kGold, true));
    // MainScreen gets the balance text here and the profile page's coin text in BuildSettings, two
    // separate fields for two places.
    lobby.mainScreen->texMesh = coins;
    // The listener copies lobby.reskin instead of referring to lobby, which is a local of
    // BuildMainMenuScene and is gone by the time a press arrives. The same holds for the other
    // listeners in this file. The caption is empty because the plus sign is in the picture.
    lobby.bonusPlusButton = TapButton("Bonus Plus Button", t, L::kBalance + Vector3{1.9f, 0, -0.01f}, {0.7f, 0.7f, 0},
                                      "lobby/plus_button", "", [reskin = lobby.reskin] { reskin->BonusCoinPanel(); });

    // Made with MakeUiButton and not TapButton, so no tap sound is added here and the press goes
    // straight to ReskinUI.
    MakeUiButton("Settings Button", t, L::kSettingsButton, L::kRoundButton, "lobby/settings_button")
        ->AddListener([reskin = lobby.reskin] { reskin->SettingsButton(); });
    return {avatar, icons};
}

// The index counts on across both pages: 0 to 3 on page 1, 4 to 6 on page 2. The listener may keep
// the bare item pointer because the item sits on the button's own object and so lives as long as
// the button does.
GameObject* ThemeCard(Transform* page, game::Themes theme, float x, int index) {
    const std::string name(game::ThemeName(theme));
    Button* b = MakeUiButton(name + " Button", page, {x, 0, 0}, L::kCardSize, "lobby/theme_" + game::ThemeKey(theme));
    auto* item = b->gameObject()->AddComponent<game::ThemeItem>();
    item->myTheme = theme;
    item->myItemIndex = index;
    b->AddListener([item] { item->OnButtonClicked(); });
    return b->gameObject();
}

// Takes the same size and x as the ThemeCard it stands in for, so the two can be swapped in place.
// It is a plain sprite without a button, so it starts nothing when pressed. The rank argument only
// forms the caption: 1 reads "REACH LEVEL 1". Whether the card shows is up to the Rank component.
GameObject* LockedCard(Transform* page, game::Themes theme, float x, int rank) {
    GameObject* go = MakeSprite(std::string(game::ThemeName(theme)) + " Locked", page, {x, 0, 0}, L::kCardSize,
                                "lobby/theme_locked")->gameObject();
    MakeText(std::string(game::ThemeName(theme)) + " Locked Name", go->transform(), {0, -0.75f, -0.01f}, game::ThemeTitle(theme),
             Fitted(Style(0.5f, {2.6f, 0.7f, 0}, kLockGrey, true)));
    MakeText(std::string(game::ThemeName(theme)) + " Locked Text", go->transform(), {0, -1.45f, -0.01f},
             "REACH LEVEL " + std::to_string(rank), Style(0.28f, {2.6f, 0.5f, 0}, kGold, true));
    return go;
}

/// The theme panel: two pages of theme cards, slid by the "Page1" and "Page2"
/// clips; the rank shows the cards of Witch (level 3) and Zombie (level 5) in
/// place of their locked cards.
void BuildThemePanel(Lobby& lobby, const game::SoundFxManager& fx) {
    // Runs after BuildTopBar, because the cards of page 2 are written into lobby.rank. The panel
    // itself is kept in lobby.themesPanel for the reward dialogs and the daily rewards.
    GameObject* panel = MakeObject("ThemesPanel", nullptr, {0, L::kCardsY, L::kCardsZ});
    lobby.themesPanel = panel;
    lobby.mainScreen->themePanel = panel->transform();
    GameObject* strip = MakeObject("Theme Pages", panel->transform());
    auto* anim = strip->AddComponent<Animation>();
    // Each clip has a single key at time 0 that gives the strip's position. Page 2 stands
    // kPageWidth to the right inside the strip, so moving the strip by -kPageWidth brings it to x
    // 0 and takes page 1 off to the left.
    anim->AddClip({"Page1", {{0, {0, 0, 0}}}});
    anim->AddClip({"Page2", {{0, {-L::kPageWidth, 0, 0}}}});
    lobby.mainScreen->pageAnimation = anim;

    Transform* one = MakeObject("Page 1", strip->transform())->transform();
    const game::Themes first[] = {game::Themes::Casino, game::Themes::Farm, game::Themes::Egypt, game::Themes::Retro};
    for (int i = 0; i < 4; ++i) ThemeCard(one, first[i], L::kCardX[i], i);
    // Has to equal the number of cards the loop above puts on page 1. The first card of page 2
    // then carries index 4, the first one past this count.
    lobby.mainScreen->themesOnFirstPage = 4;

    Transform* two = MakeObject("Page 2", strip->transform(), {L::kPageWidth, 0, 0})->transform();
    game::Rank& rank = *lobby.rank;
    // The numbers in these field names are not the levels written on the cards. The UnlockLevel5
    // pair holds Vegas with level 1, while Witch and Zombie take their captions from the constants
    // of Rank. Each pair must name the same theme and the same x, or unlocking would swap in a
    // card at another place.
    rank.UnlockLevel5 = ThemeCard(two, game::Themes::Vegas, L::kCardX[0], 4);
    rank.HideLevel5 = LockedCard(two, game::Themes::Vegas, L::kCardX[0], 1);
    rank.UnlockLevel4 = ThemeCard(two, game::Themes::Witch, L::kCardX[1], 5);
    rank.HideLevel4 = LockedCard(two, game::Themes::Witch, L::kCardX[1], game::Rank::kSecondPairLevel);
    rank.UnlockLevel3 = ThemeCard(two, game::Themes::Zombie, L::kCardX[2], 6);
    rank.HideLevel3 = LockedCard(two, game::Themes::Zombie, L::kCardX[2], game::Rank::kFirstPairLevel);

    // The two mini games share the last slot of page 2.
    const Vector3 mini{L::kCardSize.x, 2.38f, 0};
    struct Mini {
        const char* name;
        const char* scene;
        const char* picture;
        float y;
    } minis[] = {{"Ladder Button", "Ladder Game", "lobby/mini_ladder", 1.27f},
                 {"Area Capture Button", "Area Capture Game", "lobby/mini_area", -1.27f}};
    for (const Mini& m : minis) {
        Button* b = MakeUiButton(m.name, two, {L::kCardX[3], m.y, 0}, mini, m.picture);
        // The loader is set up from the table now and reads its scene name when pressed. Scenes
        // are picked by this string, so renaming a scene means changing the table as well.
        auto* loader = b->gameObject()->AddComponent<game::LoadSCene>();
        loader->sceneToLoad = m.scene;
        b->AddListener([loader] {
            game::PlaySound(&game::SoundFxManager::buttonTapSound);
            loader->LoadByName();
        });
    }

    // The outer lambda may capture by reference because it is called only inside this function.
    // The listener it attaches lives on after the function returns, so that one copies the sound,
    // the screen and the method to call. Passing the method as a member pointer lets both arrows
    // share this code.
    auto arrow = [&](const char* name, float x, const char* picture, void (game::MainScreen::*turn)()) {
        Button* b = MakeUiButton(name, panel->transform(), {x, 0, -0.1f}, L::kArrowSize, picture);
        auto* sound = b->gameObject()->AddComponent<game::PlayButtonSound>();
        // The arrows play through their own PlayButtonSound, so the source is handed over here;
        // this is what the fx parameter is for.
        sound->audioSource = fx.buttonTapSound;
        b->AddListener([sound, screen = lobby.mainScreen, turn] {
            sound->PlaySound();
            (screen->*turn)();
        });
    };
    arrow("Page1 Button", -7.1f, "lobby/arrow_left", &game::MainScreen::PageOne);
    arrow("Page2 Button", 7.1f, "lobby/arrow_right", &game::MainScreen::PageTwo);
}

void BuildTitle() {
    GameObject* root = MakeObject("Title", nullptr, {0, 3.3f, L::kCardsZ});
    SpriteRenderer* glow = MakeSprite("Title Glow", root->transform(), {0, 0, 0.05f}, {8.5f, 1.3f, 0}, "lobby/glow");
    // The glow breathes on its own object, so the title text in front of it keeps its size.
    glow->gameObject()->AddComponent<game::BreathingBackground>()->scaleIntensity = 0.06f;
    MakeText("Title Text", root->transform(), {0, 0, 0}, "CHOOSE YOUR MACHINE", Style(0.52f, {8, 0.8f, 0}, kGold, true));
    // The sign of x picks the name, so the coins at -4.9 and 4.9 become the left and the right
    // one.
    for (float x : {-4.9f, 4.9f}) {
        SpriteRenderer* coin = MakeSprite(x < 0 ? "Floating Coin Left" : "Floating Coin Right", root->transform(), {x, 0, 0},
                                          {0.7f, 0.7f, 0}, "hud/coin");
        auto* f = coin->gameObject()->AddComponent<game::FloatingCoin>();
        f->floatHeight = 0.12f;
        f->floatSpeed = 2.2f;
        // The collider takes the sprite's size, so the area the pointer can hit matches the
        // picture of the coin.
        coin->gameObject()->AddComponent<BoxCollider>()->size = coin->size;
        coin->gameObject()->AddComponent<game::MouseResponses>();
    }
}

/// A few coins drift behind the cards when the lobby opens.
void BuildFlyingCoins() {
    // The z of each start is 0 and kDecorZ is added below, so one constant moves all six coins to
    // another depth.
    const Vector3 starts[] = {{-6, 2.5f, 0}, {-2, -3, 0}, {2.5f, 3, 0}, {6, -2.5f, 0}, {0, 0, 0}, {-4, 0.5f, 0}};
    for (size_t i = 0; i < std::size(starts); ++i) {
        SpriteRenderer* coin = MakeSprite("Flying Coin " + std::to_string(i + 1), nullptr,
                                          starts[i] + Vector3{0, 0, L::kDecorZ}, {0.55f, 0.55f, 0}, "hud/coin");
        // Slightly see-through, so the coins stay in the background of the picture.
        coin->color.a = 0.85f;
        coin->gameObject()->AddComponent<game::FlyingCoin>();
    }
}

/// The bottom bar: bonus coins, how to play, backgrounds, avatars.
// The pickers open from the settings' options page and from the avatar, so
// the bar keeps its slots for the daily rewards and the account.
void BuildBottomBar(Lobby& lobby, GameObject* howToPlay) {
    GameObject* bar = MakeObject("Bottom Bar", nullptr, {0, 0, L::kBarsZ});
    // Must be set before the first AddBarButton call, which uses lobby.bottomBar as the parent of
    // the new button.
    lobby.bottomBar = bar->transform();
    MakeSprite("Bottom Bar Backing", bar->transform(), {0, L::kBottomBarY - 0.08f, 0.05f}, {15, 1.4f, 0}, "lobby/bottom_bar");
    // This button has to be added first. AddBarButton hands out slots in order of call, and
    // BuildMainMenuScene takes lobby.barButtons.front() as the button to mark while a level bonus
    // waits.
    AddBarButton(lobby, "Bonus Button", "lobby/button_green", "BONUS")->AddListener([reskin = lobby.reskin] {
        reskin->BonusCoinPanel();
    });
    Button* help = AddBarButton(lobby, "How To Play Button", "lobby/button_blue", "HOW TO PLAY");
    // The controller sits on the button and not on the panel, which is hidden until the press and
    // could not be relied on to act while inactive.
    auto* helpPanel = help->gameObject()->AddComponent<game::UIPanelController>();
    helpPanel->panel = howToPlay;
    help->AddListener([helpPanel] {
        game::PlaySound(&game::SoundFxManager::buttonTapSound);
        helpPanel->OpenPanel();
    });
}

/// The settings overlay: profile, options and top-ten pages behind three tabs.
game::GameIconChanger* BuildSettings(Lobby& lobby, GameObject* iconPicker, GameObject* backgroundPicker,
                                     GameObject* howToPlay, GameObject* resetConfirmation) {
    // The local reference ends with this function, so listeners below capture the component's
    // address. The four panels passed in must already be built, since the buttons store their
    // pointers. The returned changer lets the avatar picker update the profile picture.
    game::ReskinUI& reskin = *lobby.reskin;
    // The message is empty, so MakeDialog makes no message text and the three pages have the panel
    // to themselves.
    GameObject* root = MakeDialog("Settings Panel", lobby.overlays, L::kSettingsZ, "SETTINGS", "", L::kSettingsPanel);
    reskin.settingsPanel = root;
    Transform* t = root->transform();
    // EscapePresses hands back the control, so the listener can be chained to it, and Escape runs
    // the same handler as a press. SettingsButton is also what the top bar's button calls: one
    // method serves for opening and closing.
    EscapePresses(root, MakeUiButton("Settings Close Button", t, {5.25f, 3.7f, -0.1f}, {0.8f, 0.8f, 0}, "lobby/close_button"))
        ->AddListener([r = &reskin] { r->SettingsButton(); });
    // The overlay dims the top bar and takes its presses; the settings button
    // shows above the dim at its own place, so that it closes what it opened.
    MakeUiButton("Settings Panel Toggle", t, L::kSettingsButton + Vector3{0, 0, -0.1f}, L::kRoundButton, "lobby/settings_button")
        ->AddListener([r = &reskin] { r->SettingsButton(); });

    GameObject* profile = MakeObject("Profile Page", t, {0, 0, -0.05f});
    GameObject* options = MakeObject("Options Page", t, {0, 0, -0.05f});
    GameObject* top10 = MakeObject("Top10 Page", t, {0, 0, -0.05f});
    reskin.profileRank = profile;
    reskin.optionsPanel = options;
    reskin.top10 = top10;
    const Vector3 tab{2.9f, 0.75f, 0};
    // Switches on the page it is given and the other two off: with options, the comparison is true
    // for options alone. The three pointers are captured by copy, because the tab listeners keep
    // their own copy of this lambda after the function ends.
    auto showOnly = [profile, options, top10](GameObject* page) {
        for (GameObject* p : {profile, options, top10}) p->SetActive(p == page);
    };
    // Each page carries the glow behind its own tab, so the open page's tab stands out.
    const float tabX[3] = {-3.2f, 0, 3.2f};
    // The order must match tabX: entry 0 is the profile with its tab at -3.2. The tab buttons
    // below repeat these x values, so moving a tab means changing both.
    GameObject* pages[3] = {profile, options, top10};
    for (int i = 0; i < 3; ++i)
        MakeSprite(pages[i]->name() + " Tab Glow", pages[i]->transform(), {tabX[i], 2.75f, 0}, {3.3f, 1.05f, 0}, "lobby/tab_glow");
    TapButton("Profile Tab", t, {-3.2f, 2.75f, -0.1f}, tab, "lobby/tab", "PROFILE", [showOnly, profile] { showOnly(profile); });
    // This tab goes through ReskinUI's BackButton and not through showOnly, so it is a
    // CaptionedButton with its own listener and adds no tap sound here.
    CaptionedButton("Options Tab", t, {0, 2.75f, -0.1f}, tab, "lobby/tab", "OPTIONS")
        ->AddListener([r = &reskin] { r->BackButton(); });
    TapButton("Top10 Tab", t, {3.2f, 2.75f, -0.1f}, tab, "lobby/tab", "TOP 10", [showOnly, top10] { showOnly(top10); });

    // Profile: the avatar, the player's name, rank name and coins.
    Transform* p = profile->transform();
    GameObject* avatars = MakeObject("Profile Avatar", p, {-3.2f, 0.2f, 0});
    // The pictures are added in the order of kIconNames, because the picker's listeners later call
    // UpdateGameplayIcons with the number of the pressed choice.
    auto* changer = avatars->AddComponent<game::GameIconChanger>();
    MakeSprite("Profile Avatar Ring", avatars->transform(), {0, 0, -0.01f}, {2.6f, 2.6f, 0}, "lobby/avatar_ring");
    for (int i = 0; i < kLobbyIcons; ++i)
        changer->gameplayIcons.emplace_back(MakeSprite("Profile Avatar " + std::to_string(i), avatars->transform(), {},
                                                       {2.4f, 2.4f, 0}, "lobby/icon" + std::to_string(i))->gameObject());
    // Only opens the picker panel. The choice itself is handled by the picker's buttons, so the
    // settings stay open underneath.
    TapButton("Change Avatar Button", p, {-3.2f, -1.75f, 0}, {2.6f, 0.7f, 0}, "lobby/button_blue", "CHANGE",
              [iconPicker] { iconPicker->SetActive(true); });
    reskin.username = MakeText("Username Text", p, {1.6f, 1.4f, 0}, "GUEST", Style(0.55f, {5.5f, 0.8f, 0}, Color::white(), true));
    // Completes the Rank made in the top bar, which has no room for the name. This is one reason
    // why BuildTopBar must run before the settings.
    lobby.rank->rankName = MakeText("Rank Name", p, {1.6f, 0.6f, 0}, "", Style(0.38f, {5.5f, 0.6f, 0}, kGold, true));
    MakeSprite("Profile Coin", p, {0.1f, -0.25f, 0}, {0.6f, 0.6f, 0}, "hud/coin");
    lobby.mainScreen->totalCoinText =
        MakeText("Total Coin Text", p, {2.3f, -0.25f, 0}, "0", Style(0.42f, {3.6f, 0.6f, 0}, Color::white(), true));
    // Left alignment keeps the number beside its coin whatever its length. The box is 3.6 wide
    // around x 2.3, so it begins at 0.5, just right of the coin that ends at 0.4.
    lobby.mainScreen->totalCoinText->alignment = TextAlign::Left;
    reskin.loginPrompt = MakeText("Login Prompt", p, {1.6f, -1.5f, 0}, "Play as a guest: your progress is kept on this device.",
                                  Fitted(Style(0.28f, {5.6f, 1.0f, 0}, kSoftWhite)))->gameObject();

    // Options: the switches and volumes, the pictures, the links, reset and quit.
    Transform* o = options->transform();
    // Shared by the short captions MUSIC, SOUND and TURBO. Its box is 2.0 wide, so the longer FULL
    // SCREEN and COLLECT WINS AT ONCE have styles of their own with wider boxes.
    const TextStyle caption = Fitted(Style(0.36f, {2.0f, 0.5f, 0}, kGold, true));
    const Vector3 switchSize{1.4f, 0.68f, 0};
    // Each sound has its switch (on or muted) and its volume beside it.
    const Vector3 volumeSize{1.7f, 0.22f, 0};
    // Two components split this page. The music and sound switches report to ReskinUI through
    // listeners, while the sliders and the full screen switch are only stored in this component's
    // fields and get no listener here.
    auto* soundScreen = options->AddComponent<game::SoundAndScreenSettings>();
    MakeText("Music Caption", o, {-4.1f, 1.7f, 0}, "MUSIC", caption);
    reskin.music = MakeSwitch("Music Switch", o, {-2.5f, 1.7f, 0}, switchSize, "lobby/switch_off", "lobby/switch_on");
    reskin.music->AddListener([r = &reskin](bool on) { r->MusicToggle(on); });
    soundScreen->musicVolume = MakeSlider("Music Volume Slider", o, {-0.6f, 1.7f, 0}, volumeSize);
    MakeText("Sound Caption", o, {-4.1f, 0.85f, 0}, "SOUND", caption);
    reskin.sound = MakeSwitch("Sound Switch", o, {-2.5f, 0.85f, 0}, switchSize, "lobby/switch_off", "lobby/switch_on");
    reskin.sound->AddListener([r = &reskin](bool on) { r->SoundToggle(on); });
    soundScreen->effectsVolume = MakeSlider("Effects Volume Slider", o, {-0.6f, 0.85f, 0}, volumeSize);
    MakeText("Full Screen Caption", o, {1.75f, -0.95f, 0}, "FULL SCREEN", Fitted(Style(0.32f, {2.6f, 0.5f, 0}, kGold, true)));
    soundScreen->fullScreen = MakeSwitch("Full Screen Switch", o, {3.95f, -0.95f, 0}, switchSize, "lobby/switch_off", "lobby/switch_on");
    // How the machines play: turbo, and a win paid at once instead of offered to its panel.
    auto* play = options->AddComponent<game::PlaySettings>();
    MakeText("Turbo Caption", o, {-4.1f, -2.65f, 0}, "TURBO", caption);
    // Stored in the PlaySettings field without a listener, like the collect switch below; the
    // component works with the switch through that field.
    play->turbo = MakeSwitch("Turbo Switch", o, {-2.5f, -2.65f, 0}, switchSize, "lobby/switch_off", "lobby/switch_on");
    MakeText("Collect Caption", o, {1.0f, -2.65f, 0}, "COLLECT WINS AT ONCE",
             Fitted(Style(0.28f, {3.6f, 0.5f, 0}, kGold, true)));
    play->collectAtOnce =
        MakeSwitch("Collect Wins Switch", o, {3.95f, -2.65f, 0}, {1.4f, 0.68f, 0}, "lobby/switch_off", "lobby/switch_on");
    const Vector3 wide{3.4f, 0.7f, 0};
    // These three buttons activate panels that are siblings of the settings under lobby.overlays,
    // so the settings are not closed and are there again when the panel is.
    TapButton("Options How To Play Button", o, {-3.0f, -0.05f, 0}, wide, "lobby/button_blue", "HOW TO PLAY",
              [howToPlay] { howToPlay->SetActive(true); });
    TapButton("Options Background Button", o, {-3.0f, -0.9f, 0}, wide, "lobby/button_purple", "BACKGROUND",
              [backgroundPicker] { backgroundPicker->SetActive(true); });
    TapButton("Options Avatar Button", o, {-3.0f, -1.75f, 0}, wide, "lobby/button_purple", "AVATAR",
              [iconPicker] { iconPicker->SetActive(true); });

    GameObject* linksGo = MakeObject("Links", o);
    auto* links = linksGo->AddComponent<game::LinkClick5>();
    // The links open this game's own pages, from the copy the game was built from.
    links->gameLink = ProjectPage("data/RETURNS.md");
    links->game777Link = ProjectPage("docs/screenshots/contact_sheet.png");
    links->samLink = ProjectPage("docs/server.md");
    links->webPage = ProjectPage("README.md");
    links->privacyPage = ProjectPage("docs/privacy.md");
    links->developerPage = ProjectPage("docs/scenarios.md");
    MakeText("More Games Caption", o, {2.6f, 1.95f, 0}, "ABOUT THE GAME", Style(0.32f, {4, 0.5f, 0}, kGold, true));
    // The first string names the scene object and the second is what the player reads, and the two
    // need not agree: "Golden Reels Button" shows PAYOUTS. The columns are 2.2 apart for buttons
    // 2.1 wide and the rows 0.75 apart for a height of 0.62, so a new entry must keep that grid to
    // avoid overlapping.
    struct Link {
        const char* name;
        const char* caption;
        void (game::LinkClick5::*open)();
        Vector3 at;
    } linkButtons[] = {{"Golden Reels Button", "PAYOUTS", &game::LinkClick5::linkFunc, {1.55f, 1.3f, 0}},
                       {"Lucky 777 Button", "SCREENS", &game::LinkClick5::link777Func, {3.75f, 1.3f, 0}},
                       {"Bingo Button", "ONLINE", &game::LinkClick5::linkSam, {1.55f, 0.55f, 0}},
                       {"Developer Button", "DEVELOPER", &game::LinkClick5::DeveloperGames, {3.75f, 0.55f, 0}},
                       {"Website Button", "README", &game::LinkClick5::WebCas, {1.55f, -0.2f, 0}},
                       {"Privacy Button", "PRIVACY", &game::LinkClick5::WebCasPrivacy, {3.75f, -0.2f, 0}}};
    // The listener copies the member pointer out of l, because the table is a local array that no
    // longer exists when a press arrives. The links component it also keeps belongs to the scene.
    for (const Link& l : linkButtons)
        TapButton(l.name, o, l.at, {2.1f, 0.62f, 0}, "lobby/button_blue", l.caption, [links, open = l.open] { (links->*open)(); });

    Button* reset = CaptionedButton("Reset Button", o, {1.55f, -1.75f, 0}, {2.1f, 0.7f, 0}, "lobby/button_red", "RESET");
    // This press only shows the confirmation. The reset itself is started by the confirmation's
    // RESET button, which calls MainScreen's ResetButtonClicked.
    auto* resetPanel = reset->gameObject()->AddComponent<game::ResetPanel>();
    resetPanel->ResetPannelGO = resetConfirmation;
    reset->AddListener([resetPanel] {
        game::PlaySound(&game::SoundFxManager::buttonTapSound);
        resetPanel->ShowReset();
    });
    lobby.mainScreen->resetButton = reset->gameObject();
    // The confirmation's "no" hides it through the same panel (it outlives the reset button in release builds).
    auto* confirm = resetConfirmation->AddComponent<game::ResetPanel>();
    confirm->ResetPannelGO = resetConfirmation;
    // Escape is tied to NO, so leaving the question by keyboard does not delete anything. The
    // button is added here and not in BuildResetConfirmation because it needs the ResetPanel
    // component created just above.
    EscapePresses(resetConfirmation, TapButton("Reset No Button", resetConfirmation->transform(), {1.9f, -1.5f, -0.1f}, {2.8f, 0.8f, 0}, "lobby/button_blue",
              "NO", [confirm] { confirm->NO(); }));
    Button* quit = CaptionedButton("Quit Button", o, {3.75f, -1.75f, 0}, {2.1f, 0.7f, 0}, "lobby/button_orange", "QUIT");
    auto* exit = quit->gameObject()->AddComponent<game::Exit>();
    quit->AddListener([exit] { exit->Quit(); });

    // Top ten: filled by the leaderboard once the player has an account.
    Transform* top = top10->transform();
    MakeText("Top10 Title", top, {0, 1.7f, 0}, "TOP 10 PLAYERS", Style(0.44f, {8, 0.7f, 0}, kGold, true));
    MakeText("Top10 Message", top, {0, 0.4f, 0}, "Sign in to see the ten richest players and your place among them.",
             Style(0.32f, {8, 1.2f, 0}, kSoftWhite));
    MakeObject("Top10 Rows", top, {0, -0.3f, 0});

    // The root is hidden while the profile page keeps its own flag on, so activating the root
    // shows the profile first. The other two pages are switched off explicitly, as new objects are
    // otherwise left on and all three would lie over each other.
    root->SetActive(false);
    profile->SetActive(true);
    options->SetActive(false);
    top10->SetActive(false);
    return changer;
}

/// The question Escape asks in the lobby when nothing else is open.
void BuildQuitQuestion(Lobby& lobby) {
    // Uses the depth of confirmations, as the reset question does, and not that of ordinary
    // dialogs.
    GameObject* dialog = MakeDialog("Quit Dialog", lobby.overlays, L::kConfirmZ, "QUIT?",
                                    "Leave the game? Your progress is saved either way.");
    TapButton("Quit Yes Button", dialog->transform(), {-1.9f, -1.5f, -0.1f}, {2.8f, 0.8f, 0}, "lobby/button_red", "YES",
              [] { World::Current().Quit(); });
    // Escape presses NO, so pressing Escape twice in the lobby opens the question and closes it
    // again, and the player stays in the game. Only the YES button quits.
    EscapePresses(dialog, TapButton("Quit No Button", dialog->transform(), {1.9f, -1.5f, -0.1f}, {2.8f, 0.8f, 0},
                                    "lobby/button_blue", "NO", [dialog] { dialog->SetActive(false); }));
    dialog->SetActive(false);
    // No button opens this dialog; MainScreen gets it through this field and decides when to show
    // it.
    lobby.mainScreen->quitDialog = dialog;
}

/// The level bonus panel: what the player's level pays (once per level) and
/// its collect button, which states the amount.
game::LevelBonus* BuildBonusCoinPanel(Lobby& lobby) {
    // The message is left empty because LevelBonus needs a text it can rewrite. One made by
    // MakeDialog would not be handed back, so the panel gets its own below and the component keeps
    // it.
    GameObject* panel = MakeDialog("Bonus Coin Panel", lobby.overlays, L::kDialogZ, "LEVEL BONUS", "");
    lobby.reskin->bonusCoin = panel;
    // The component has an object of its own outside the panel, so it is not switched off when the
    // panel is hidden and can still show the waiting marks.
    auto* bonus = MakeObject("Level Bonus", nullptr)->AddComponent<game::LevelBonus>();
    bonus->rank = lobby.rank;
    bonus->message = MakeText("Bonus Coin Message", panel->transform(), {0, 0.75f, -0.05f}, "", Style(0.34f, {7.2f, 1.6f, 0}, kSoftWhite));
    MakeSprite("Bonus Coin Picture", panel->transform(), {0, -0.55f, -0.05f}, {1.0f, 1.0f, 0}, "hud/coin");
    // Sized for the longest amount it may state.
    Button* collect = CaptionedButton("Collect Bonus Button", panel->transform(), {0, -1.75f, -0.1f}, {3.6f, 0.85f, 0},
                                      "lobby/button_green", "COLLECT 000,000");
    collect->AddListener([r = lobby.reskin] { r->RecieveBonusCoin(); });
    bonus->collectButton = collect;
    // The caption is looked up by its child name, the button's name followed by " Caption". The
    // result is used without a test, so the button and this string have to be renamed together.
    bonus->collectCaption = collect->transform()->Find("Collect Bonus Button Caption")->gameObject()->GetComponent<Text>();
    // Closing calls the same BonusCoinPanel that the plus button and the BONUS button call to
    // open, so one method must serve both ways. Escape presses this button and not the collect
    // button, so it leaves the bonus uncollected.
    EscapePresses(panel, MakeUiButton("Bonus Close Button", panel->transform(), {3.85f, 2.2f, -0.1f}, {0.75f, 0.75f, 0},
                                      "lobby/close_button"))
        ->AddListener([r = lobby.reskin] { r->BonusCoinPanel(); });
    panel->SetActive(false);
    return bonus;
}

/// A glow behind each control that opens the level bonus and a badge on its
/// corner, shown while a bonus waits.
void MarkLevelBonusControls(game::LevelBonus& bonus, std::initializer_list<Button*> controls) {
    for (Button* control : controls) {
        // The size is read from the collider, so a control passed in must have a BoxCollider. For
        // the 0.7 by 0.7 plus button the glow becomes 1.2 by 1.2, reaching 0.25 past each side,
        // and the badge sits at 0.27, 0.30 near the upper right corner.
        const Vector3 size = control->GetComponent<BoxCollider>()->size;
        const std::string name = control->gameObject()->name() + " Waiting";
        GameObject* mark = MakeSprite(name, control->transform(), {0, 0, 0.02f}, {size.x + 0.5f, size.y + 0.5f, 0},
                                      "lobby/glow")->gameObject();
        // The badge is a child of the glow, so the one reference kept in waitingMarks shows or
        // hides both. Its z of -0.05 added to the glow's 0.02 puts it 0.03 in front of the control
        // while the glow stays behind.
        MakeSprite(name + " Badge", mark->transform(), {size.x / 2 - 0.08f, size.y / 2 - 0.05f, -0.05f}, {0.36f, 0.36f, 0},
                   "lobby/waiting_badge");
        bonus.waitingMarks.emplace_back(mark);
    }
}

/// The video offer and the congratulation dialog after a watched video.
void BuildRewardDialogs(Lobby& lobby) {
    // The component stands apart from both dialogs it controls, so hiding them does not switch it
    // off. It needs lobby.themesPanel, so the theme panel is built earlier.
    GameObject* holder = MakeObject("UI Manager", nullptr);
    auto* ui = holder->AddComponent<game::UIManagerScript>();
    ui->ThemesPanel = lobby.themesPanel;
    ui->videoPannelEnableCoinsLimit = 1000;
    // The two dialog messages below spell out 500 as plain text. A change of this amount has to be
    // made in all three places, or the player is told another sum than the one set here.
    ui->rewardedAmount = 500;

    GameObject* offer = MakeDialog("Video Offer", lobby.overlays, L::kDialogZ, "LOW ON COINS?",
                                   "Watch a short video and get 500 free coins.");
    TapButton("Watch Video Button", offer->transform(), {-1.9f, -1.5f, -0.1f}, {2.8f, 0.85f, 0}, "lobby/button_green", "WATCH",
              [ui] { ui->VideoPannelButton(); });
    // Escape counts as declining: it presses NO THANKS and so goes through CloseVideoPannel like a
    // click does.
    EscapePresses(offer, TapButton("No Thanks Button", offer->transform(), {1.9f, -1.5f, -0.1f}, {2.8f, 0.85f, 0},
                                   "lobby/button_blue", "NO THANKS", [ui] { ui->CloseVideoPannel(); }));
    offer->SetActive(false);
    ui->videoPannelGO = offer;

    GameObject* congrats = MakeDialog("Congratulation Dialog", lobby.overlays, L::kDialogZ, "CONGRATULATIONS!",
                                      "You earned 500 free coins.");
    MakeSprite("Congratulation Coin", congrats->transform(), {0, -0.45f, -0.05f}, {1.0f, 1.0f, 0}, "hud/coin");
    TapButton("Congratulation OK Button", congrats->transform(), {0, -1.6f, -0.1f}, {3.0f, 0.85f, 0}, "lobby/button_green",
              "OK", [ui] { ui->CongrassOKButton(); });
    congrats->SetActive(false);
    ui->congrassPannelGO = congrats;
    // RewardCoinsPanel and UIManagerScript share this one dialog. Either can refer to it, but its
    // OK button calls only UIManagerScript.
    MakeObject("Reward Coins Panel", nullptr)->AddComponent<game::RewardCoinsPanel>()->congrassPannelGO = congrats;
}

// Makes the question with its RESET button only; BuildSettings adds NO and the Escape handling. It
// must therefore run before BuildSettings and after lobby.mainScreen is set, which the RESET
// listener copies.
GameObject* BuildResetConfirmation(Lobby& lobby) {
    GameObject* dialog = MakeDialog("Reset Confirmation", lobby.overlays, L::kConfirmZ, "RESET PROGRESS?",
                                    "Your coins, level and every saved setting will be deleted. This cannot be undone.");
    TapButton("Reset Yes Button", dialog->transform(), {-1.9f, -1.5f, -0.1f}, {2.8f, 0.8f, 0}, "lobby/button_red", "RESET",
              [screen = lobby.mainScreen] { screen->ResetButtonClicked(); });
    dialog->SetActive(false);
    return dialog;
}

/// A picker panel: one button per choice (thumbnail, name, and under it
/// "SELECTED" or, while it is locked, the level it needs); the component that
/// drives it lives outside the panel.
struct PickerParts {
    // The two vectors run in parallel: entry i of each belongs to choice i. A null entry in
    // lockedMarks means that the choice has no level label. BuildMainMenuScene copies these parts
    // into the selector that goes with the panel.
    GameObject* panel;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<GameObject>> lockedMarks;
    Ref<GameObject> lockedHint;
};
// Serves both the backgrounds and the avatars. names must hold at least count entries, and a
// picture must exist for picturePrefix followed by each number from 0 to count - 1. The choices
// get no listener here, as acting on a press is left to the code that receives the parts.
PickerParts BuildPicker(Lobby& lobby, const std::string& name, const std::string& title, const char* const* names, int count,
                        const std::string& picturePrefix, Vector3 thumb) {
    GameObject* panel = MakeDialog(name, lobby.overlays, L::kPickerZ, title, "", {13.6f, 4.6f, 0});
    Transform* t = panel->transform();
    PickerParts parts{panel, {}, {}, {}};
    for (int i = 0; i < count; ++i) {
        // Seven choices run from -5.55 to 5.55 and are centred in the panel. Another count would
        // still start at -5.55, so the row would sit off centre or run past the panel's 13.6
        // width. The texts below are as wide as the 1.85 step, so neighbouring names do not
        // overlap.
        const float x = -5.55f + 1.85f * static_cast<float>(i);
        Button* b = MakeUiButton(name + " Choice " + std::to_string(i), t, {x, 0.45f, -0.1f}, thumb,
                                 picturePrefix + std::to_string(i));
        // The label the picker marks "SELECTED" (blank otherwise); the name stays above it.
        MakeText(name + " Choice " + std::to_string(i) + " Label", b->transform(), {0, -1.45f, -0.01f}, "",
                 Fitted(Style(0.22f, {1.85f, 0.35f, 0}, Color::white(), true)));
        MakeText(name + " Choice " + std::to_string(i) + " Name", b->transform(), {0, -1.05f, -0.01f}, names[i],
                 Fitted(Style(0.26f, {1.85f, 0.4f, 0}, Color::white(), true)));
        // Stays null for choices 0 to 4. Choice 5 gets "LEVEL 2" and choice 6 "LEVEL 3", from i -
        // 3. The label shares its place with the "SELECTED" text, so only one of the two should
        // show at a time.
        GameObject* level = nullptr;
        if (i >= 5 && i <= 9)
            level = MakeText(name + " Choice " + std::to_string(i) + " Level", b->transform(), {0, -1.45f, -0.01f},
                             "LEVEL " + std::to_string(i - 3), Style(0.22f, {1.85f, 0.35f, 0}, kLockGrey, true))
                        ->gameObject();
        parts.buttons.emplace_back(b);
        // Pushed even when null, so that the index still matches the button's.
        parts.lockedMarks.emplace_back(level);
    }
    parts.lockedHint = MakeText(name + " Hint", t, {0, -1.65f, -0.05f}, "Reach a higher level to open the last choices.",
                                Style(0.28f, {10, 0.5f, 0}, kSoftWhite))
                           ->gameObject();
    Button* close = EscapePresses(
        panel, MakeUiButton(name + " Close Button", t, {6.45f, 2.0f, -0.1f}, {0.75f, 0.75f, 0}, "lobby/close_button"));
    // The closer sits on the close button and points at the panel to hide. Since EscapePresses
    // returned that button, Escape also plays the tap sound and hides the panel through this
    // listener.
    auto* closer = close->gameObject()->AddComponent<game::PanelManager>();
    closer->panel = panel;
    close->AddListener([closer] {
        game::PlaySound(&game::SoundFxManager::buttonTapSound);
        closer->HidePanel();
    });
    panel->SetActive(false);
    return parts;
}

/// How to play: four pictures turned with Next and Previous.
GameObject* BuildHowToPlay(Lobby& lobby) {
    GameObject* panel = MakeDialog("How To Play", lobby.overlays, L::kPickerZ, "HOW TO PLAY", "", {11, 7, 0});
    Transform* t = panel->transform();
    // Sits on the panel itself and is given the pages and both turning buttons below; nothing in
    // this function turns a page.
    auto* scroller = panel->AddComponent<game::TutorialScroller>();
    struct Page {
        const char* picture;
        const char* text;
    } pages[] = {
        {"lobby/help_lines", "Pick up to 25 lines and a bet per line, then SPIN. Matching symbols from the left on a line win."},
        {"lobby/help_wild", "The WILD stands in for any ordinary symbol and stretches a winning run."},
        {"lobby/help_scatter", "Four or more SCATTERS anywhere start a series of free spins."},
        {"lobby/help_bonus", "On Casino and Egypt a BONUS line opens the bonus round. Every win can be played up in a win panel."},
    };
    // The order of this table is the reading order, because each page is appended to
    // tutorialImages as it is made. Picture and text are children of the page object, so the
    // scroller turns them together by switching one object.
    for (size_t i = 0; i < std::size(pages); ++i) {
        GameObject* page = MakeObject("How To Play Page " + std::to_string(i + 1), t, {0, 0.3f, -0.05f});
        MakeSprite("How To Play Picture " + std::to_string(i + 1), page->transform(), {0, 0.65f, 0}, {6.4f, 3.2f, 0}, pages[i].picture);
        scroller->tutorialImages.emplace_back(page);
        MakeText("How To Play Text " + std::to_string(i + 1), page->transform(), {0, -1.55f, 0}, pages[i].text,
                 Style(0.3f, {9.4f, 1.1f, 0}, kSoftWhite));
    }
    // The last page: the keys.
    GameObject* keys = MakeObject("How To Play Page " + std::to_string(std::size(pages) + 1), t, {0, 0.3f, -0.05f});
    MakeText("How To Play Keys", keys->transform(), {0, 0.1f, 0},
             "KEYS\nSpace or Enter: spin; again while the reels turn: stop them at once\n"
             "Up, Down: lines   Right, Left, +, -: bet   M: max lines   P: pay table\n"
             "A: autospin   T: turbo   Escape: close a dialog, stop autospin, back\n"
             "Tab, Shift+Tab: move the marked focus   Enter: press the marked control\n"
             "Double-up: Space or Enter collects, R or B a colour, 1 to 4 a suit\n"
             "Treasure: 1 to 9 open a chest, Space closes   Wheel: Space spins, collects\n"
             "Lobby: Escape closes a dialog, then asks   N: mute all sound   F11: full screen",
             Style(0.28f, {10.2f, 4.0f, 0}, kSoftWhite));
    scroller->tutorialImages.emplace_back(keys);
    // The empty function makes TapButton add the sound alone. Turning the page is left to the
    // scroller, which gets both buttons through its fields; putting the turn in here as well would
    // act twice on one press.
    scroller->prevButton = TapButton("Help Previous Button", t, {-3.0f, -2.75f, -0.1f}, {2.4f, 0.75f, 0}, "lobby/button_blue",
                                     "PREVIOUS", [] {});
    scroller->nextButton = TapButton("Help Next Button", t, {3.0f, -2.75f, -0.1f}, {2.4f, 0.75f, 0}, "lobby/button_blue", "NEXT",
                                     [] {});
    EscapePresses(panel, MakeUiButton("How To Play Close Button", t, {5.15f, 3.2f, -0.1f}, {0.75f, 0.75f, 0},
                                      "lobby/close_button"))
        ->AddListener([panel] {
            game::PlaySound(&game::SoundFxManager::buttonTapSound);
            panel->SetActive(false);
        });
    panel->SetActive(false);
    return panel;
}

// The notice starts hidden and is driven by an Internet component on a separate object, which
// stays active while the notice is not. Placed on the notice itself, the component would be
// switched off along with it.
void BuildConnectivityNotice() {
    GameObject* notice = MakeSprite("No Connection", nullptr, {0, -3.15f, L::kBarsZ}, {9.0f, 0.62f, 0}, "lobby/notice")->gameObject();
    MakeText("No Connection Text", notice->transform(), {0.3f, 0, -0.01f}, "No internet connection: videos and the leaderboard need one.",
             Style(0.26f, {8.2f, 0.5f, 0}, Color::white(), true));
    notice->SetActive(false);
    MakeObject("Connectivity", nullptr)->AddComponent<game::Internet>()->GO = notice;
}

}  // namespace

// The number of buttons added so far is the new button's slot, so the order of calls is the order
// on the bar: BONUS takes slot 0 and HOW TO PLAY slot 1. lobby.bottomBar must already be set.
Button* AddBarButton(Lobby& lobby, const std::string& name, const std::string& picture, const std::string& caption) {
    const size_t slot = lobby.barButtons.size();
    // A warning and no more: the button is still made, at its slot or on the last one.
    if (slot >= static_cast<size_t>(L::kFirstFreeBarSlot))
        Log::Warning("the lobby's own bar slots are taken; '" + name + "' overlaps a feature's button");
    // The slot is capped at the last entry of kBarSlotX, so a surplus button does not read past
    // the array but lands on top of the one already there.
    Button* b = CaptionedButton(name, lobby.bottomBar, {L::kBarSlotX[std::min(slot, size_t{L::kBarButtons - 1})], L::kBottomBarY, 0},
                                L::kBarButton, picture, caption);
    lobby.barButtons.push_back(b);
    return b;
}

// data must not be null, as it is dereferenced for the top bar. The Lobby is a local that ends
// with this function, so whatever is to work later has to keep copies of its members and not a
// reference to it.
void BuildMainMenuScene(std::shared_ptr<const GameData> data) {
    // Creation order is waking order: the rank shows its number before the
    // pickers read it, and the lobby's screen exists before its buttons.
    Lobby lobby;
    BuildCamera();
    const game::SoundFxManager* fx = BuildSounds();
    // These three come before the other builders, which use them without a test: the top bar
    // writes to mainScreen, listeners copy reskin, and dialogs take overlays as their parent.
    lobby.mainScreen = MakeObject("Main Screen", nullptr)->AddComponent<game::MainScreen>();
    lobby.reskin = MakeObject("Reskin UI", nullptr)->AddComponent<game::ReskinUI>();
    lobby.overlays = MakeObject("Overlays", nullptr)->transform();

    std::vector<Ref<GameObject>> backgrounds = BuildBackgrounds();
    TopBarParts top = BuildTopBar(lobby, *data);
    BuildTitle();
    BuildFlyingCoins();
    BuildThemePanel(lobby, *fx);

    // The help panel, both pickers and the reset question are built before the settings, because
    // BuildSettings takes them as arguments and ties its buttons to them.
    GameObject* howToPlay = BuildHowToPlay(lobby);
    PickerParts bgPicker = BuildPicker(lobby, "Background Picker", "BACKGROUND", kBackgroundNames, kLobbyBackgrounds,
                                       "lobby/background", {1.75f, 1.17f, 0});
    PickerParts iconPicker = BuildPicker(lobby, "Icon Picker", "AVATAR", kIconNames, kLobbyIcons, "lobby/icon", {1.4f, 1.4f, 0});
    GameObject* resetConfirmation = BuildResetConfirmation(lobby);
    game::GameIconChanger* profileAvatar = BuildSettings(lobby, iconPicker.panel, bgPicker.panel, howToPlay, resetConfirmation);
    game::LevelBonus* levelBonus = BuildBonusCoinPanel(lobby);
    BuildQuitQuestion(lobby);
    BuildRewardDialogs(lobby);
    BuildBottomBar(lobby, howToPlay);
    // Needs the plus button from the top bar, the BONUS button as the first on the bottom bar, and
    // the LevelBonus, so it can only run after those three builders.
    MarkLevelBonusControls(*levelBonus, {lobby.bonusPlusButton, lobby.barButtons.front()});
    BuildAccountPanel(lobby);
    BuildPushNotice(lobby);

    // The selector gets the pictures, buttons and locked marks as separate lists that belong
    // together by index. Here lies the link between the pictures in the scene and the picker's
    // choices, which until now knew nothing of each other.
    auto* bgSelector = MakeObject("Background Selector", nullptr)->AddComponent<game::BackgroundSelector>();
    bgSelector->backgrounds = backgrounds;
    bgSelector->selectionButtons = bgPicker.buttons;
    bgSelector->lockedMarks = bgPicker.lockedMarks;
    bgSelector->lockedHint = bgPicker.lockedHint;
    // The text reads "1" from its creation until the Rank component writes the real level. A
    // selector that read it before then would take the player for level 1, so the rank has to come
    // first.
    bgSelector->rankText = lobby.rank->rankText;
    bgSelector->rank = lobby.rank;
    auto* iconSelector = MakeObject("Icon Selector", nullptr)->AddComponent<game::IconSelector>();
    iconSelector->icons = top.icons;
    iconSelector->selectionButtons = iconPicker.buttons;
    iconSelector->lockedMarks = iconPicker.lockedMarks;
    iconSelector->lockedHint = iconPicker.lockedHint;
    // Wired like the background selector, with the same rank and the same text, so both pickers
    // open their last choices by the same level.
    iconSelector->rankText = lobby.rank->rankText;
    iconSelector->rank = lobby.rank;
    // The profile's avatar follows the pick; the top bar's avatar opens the picker.
    for (size_t i = 0; i < iconPicker.buttons.size(); ++i)
        iconPicker.buttons[i]->AddListener([profileAvatar, i] { profileAvatar->UpdateGameplayIcons(static_cast<int>(i)); });
    // The avatar button was made with the top bar, before the picker existed, so its way to the
    // panel is added only now.
    auto* avatarPanel = top.avatar->gameObject()->AddComponent<game::PanelManager>();
    avatarPanel->panel = iconPicker.panel;
    top.avatar->AddListener([avatarPanel] {
        game::PlaySound(&game::SoundFxManager::buttonTapSound);
        avatarPanel->ShowPanel();
    });

    // The notice has no parent among the overlays and stands in the scene by itself, so it does
    // not depend on a dialog being open.
    BuildConnectivityNotice();
    MakeObject("Click Logger", nullptr)->AddComponent<game::ClickBlocker>();
    // Comes last because it is given the theme panel and the main screen, which the earlier
    // builders have to finish first.
    BuildDailyRewards(*DailyData::Default(), lobby.themesPanel, lobby.mainScreen);
    // Further panels attach here, one builder each taking the Lobby: a button
    // joins the bottom bar through AddBarButton or takes the top bar's free
    // slot, a panel goes under lobby.overlays, and a panel that takes the
    // theme panel's place is swapped with lobby.themesPanel.
}

}  // namespace scenes
