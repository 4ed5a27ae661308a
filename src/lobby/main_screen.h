#pragma once
// MainScreen: the lobby. It shows the coin balance (plainly, following every
// change of the wallet, and counted up when a reward arrives), starts the theme a button asks for one second after
// the tap, turns the two pages of theme buttons, resets all progress and asks
// before it quits on the back key.
#include <cstdint>

#include "core/themes.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/animation.h"
#include "platform/ui/text.h"

namespace game {

class ThemeItem;

class MainScreen : public platform::Component {
public:
    static inline thread_local platform::Ref<MainScreen> instance;

    platform::Ref<platform::TextMesh> totalCoinText;
    platform::Ref<platform::TextMesh> texMesh;
    /// The value texMesh shows; counted under the name "coins".
    int32_t coins = 0;
    platform::Ref<platform::GameObject> resetButton;
    platform::Ref<platform::Transform> themePanel;
    /// The theme pages' animation, with the clips "Page1" and "Page2".
    platform::Ref<platform::Animation> pageAnimation;
    /// The "Quit?" question the back key asks when no dialog is open.
    platform::Ref<platform::GameObject> quitDialog;
    /// The pages hold the themes in their order, this many on the first page:
    /// the lobby opens on the page of the machine last played.
    int themesOnFirstPage = 4;

    MainScreen();

    void Awake() override;
    /// Opens on the page of the current theme.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The back key closes the topmost dialog that has a close, asks "Quit?"
    /// when none is open, and quits when asked again.
    void Update() override;

    /// Plays the tap sound, takes the theme and opens "Game Play" a second later.
    void OnPlayButtonClicked(Themes _currentTheme, ThemeItem* themeButton);
    /// Counts the shown number up to `target`, the balance a reward just made,
    /// from the balance before it.
    void CoinsLerb(int32_t target);
    void TweenBet(int32_t val);
    /// totalCoinText shows the balance as a plain number.
    void UpdateGUI();
    /// texMesh shows `coins` with thousands separators.
    void OnUpdateBet();
    void HideThemePanel();
    /// Forgets all saved progress and reloads the lobby.
    void ResetButtonClicked();
    void PageOne();
    void PageTwo();

private:
    /// Where the next count-up starts: the balance before the latest change.
    int32_t countFrom_ = 0;
};

}  // namespace game
