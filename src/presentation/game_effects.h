#pragma once
// GameEffects: the scene's entry point for win celebrations. Each operation
// creates one popup from its template and plays one registry sound; the bonus
// popup also hands over to the theme's bonus-game scene.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/time/routine.h"
#include "slots/celebration_view.h"

namespace game {

class GameEffects : public CelebrationView {
public:
    static inline thread_local platform::Ref<GameEffects> instance;

    platform::Template bigWinPrefeb;
    platform::Template superbigWinPrefeb;
    platform::Template jeckPotPrefeb;
    platform::Template freeSpinPopupPrefeb;
    platform::Template bonusPopupPrefeb;
    platform::Template spacialWinEffectPrefeb;
    platform::Template _2XPopupPrefeb;
    platform::Template _3XPopupPrefeb;
    platform::Template _4XPopupPrefeb;
    platform::Template _5XPopupPrefeb;

    void Awake() override;

    void ShowBigWinEffect() override;
    void ShowSuperBigWinEffect() override;
    void ShowJeckPotEffect() override;
    void FreeSpinPopUpEffect() override;
    void ShowBonusPopupEffect() override;
    void ShowSpacialWinEffect() override;
    void Show_2X_Win() override;
    void Show_3X_Win() override;
    void Show_4X_Win() override;
    void Show_5X_Win() override;
    /// The free-spin indicator's DestroyFreeSpinIndication.
    void DestroyFreeSpinIndication() override;
    bool IsBonusPopup(const platform::GameObject& popup) const override;

    /// Saves the bet per line for the bonus game, then loads the theme's bonus scene 2 s later.
    platform::Routine LoadBonusRound();
};

}  // namespace game
