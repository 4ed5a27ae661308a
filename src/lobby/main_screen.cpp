/*
 * Runs the lobby with two views of the balance: totalCoinText is rewritten from
 * Game::noOfCoinsLeft on every wallet change, while texMesh shows coins, which is set when the
 * screen is enabled and moved by the count CoinsLerb starts. The wallet listener leaves the old
 * balance in countFrom_ for that count. The delayed scene load goes by name, through the entry
 * exposed in the constructor.
 */
#include "lobby/main_screen.h"

#include <string>

#include "core/format_thousands.h"
#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "core/wallet.h"
#include "lobby/balance_count.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/dialog.h"

namespace game {
namespace {
constexpr float kThemeLoadDelay = 1.0f;
constexpr float kPageFade = 0.45f;
}  // namespace

MainScreen::MainScreen() {
    Expose("LoadGamePlay", [] { platform::World::Current().scenes().LoadScene("Game Play"); });
    Expose("ResetButtonClicked", [this] { ResetButtonClicked(); });
    Expose("PageOne", [this] { PageOne(); });
    Expose("PageTwo", [this] { PageTwo(); });
}

void MainScreen::Awake() {
    instance = this;
    Game::LoadGameSettings();
    UpdateGUI();
    // The camera's aspect follows the window, which the desktop opens at 3:2.
}

void MainScreen::Start() {
    if (Game::isReadyForAppStore && resetButton) platform::Destroy(resetButton.get());
    // With 4 themes on the first page, theme values 0 to 3 leave the page as it is, and 4 and
    // above start on "Page2".
    if (pageAnimation && static_cast<int>(Game::currentTheme) >= themesOnFirstPage) pageAnimation->Play("Page2");
}

void MainScreen::OnEnable() {
    coins = Game::noOfCoinsLeft;
    countFrom_ = coins;
    Wallet::OnBalanceChanged.Add(this, [this](int32_t previous, int32_t) {
        countFrom_ = previous;
        UpdateGUI();
    });
    UpdateGUI();
    OnUpdateBet();
}

void MainScreen::OnDisable() {
    Wallet::OnBalanceChanged.Remove(this);
    Game::SaveGameSettings();
}

void MainScreen::Update() {
    platform::World& world = platform::World::Current();
    if (!world.input().GetKeyDown(platform::KeyCode::Escape)) return;
    // Quitting saves the progress (the quit events write the store).
    if (!quitDialog || quitDialog->activeSelf()) {
        // Reached when there is no question to show or when it is already open, so a second press
        // of the key confirms quitting.
        world.Quit();
        return;
    }
    // An open dialog uses up the key press even when it has no close, so the quit question is not
    // put on top of it.
    if (platform::Dialog* top = platform::Dialog::Topmost(world)) {
        // A dialog that must be answered (a reward, a question) stays.
        if (top->close) top->close();
        return;
    }
    quitDialog->SetActive(true);
}

void MainScreen::OnPlayButtonClicked(Themes _currentTheme, ThemeItem*) {
    PlaySound(&SoundFxManager::buttonTapSound);
    // The theme is set before the delayed load so that it is in place when "Game Play" opens;
    // another tap within the delay replaces it.
    Game::currentTheme = _currentTheme;
    Invoke("LoadGamePlay", kThemeLoadDelay);
}

void MainScreen::CoinsLerb(int32_t target) { TweenBet(target); }

void MainScreen::TweenBet(int32_t val) {
    // The Ref lets the count's callback do nothing once this screen is gone.
    platform::Ref<MainScreen> self(this);
    CountBalanceTo(gameObject(), coins, countFrom_, val, [self] {
        if (self) self->OnUpdateBet();
    });
}

void MainScreen::UpdateGUI() {
    if (totalCoinText) totalCoinText->text = FormatThousands(Game::noOfCoinsLeft);
}

void MainScreen::OnUpdateBet() { texMesh->text = FormatThousands(coins); }

void MainScreen::HideThemePanel() { themePanel->gameObject()->SetActive(false); }

void MainScreen::ResetButtonClicked() {
    PlaySound(&SoundFxManager::buttonTapSound);
    // Progress is cleared before the reload because Awake of the new lobby loads the settings
    // again.
    Game::Reset();
    auto& scenes = platform::World::Current().scenes();
    scenes.LoadScene(scenes.GetActiveScene().name);
}

void MainScreen::PageOne() { pageAnimation->CrossFade("Page1", kPageFade); }

void MainScreen::PageTwo() { pageAnimation->CrossFade("Page2", kPageFade); }

}  // namespace game
