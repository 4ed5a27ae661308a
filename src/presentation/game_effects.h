#pragma once
// GameEffects: the scene's entry point for win celebrations. Each operation
// creates one popup from its template and plays one registry sound; the bonus
// popup also hands over to the theme's bonus-game scene.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/time/routine.h"

namespace game {

class GameEffects : public platform::Component {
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

    void ShowBigWinEffect();
    void ShowSuperBigWinEffect();
    void ShowJeckPotEffect();
    void FreeSpinPopUpEffect();
    void ShowBonusPopupEffect();
    void ShowSpacialWinEffect();
    void Show_2X_Win();
    void Show_3X_Win();
    void Show_4X_Win();
    void Show_5X_Win();

    /// Saves the bet per line for the bonus game, then loads the theme's bonus scene 2 s later.
    platform::Routine LoadBonusRound();
};

}  // namespace game
