#pragma once
// LineAnimationScript: after a winning spin, blinks all winning paylines,
// then presents them one by one (information line, blinking line, animated
// symbols and flashing highlight boxes), in an endless cycle until reset.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/time/routine.h"
#include "slots/win_line_view.h"

namespace game {

class LineItem;

class LineAnimationScript : public WinLineView {
public:
    static inline thread_local platform::Ref<LineAnimationScript> instance;

    /// One highlight box; its renderer's material has the colour "_TintColor".
    platform::Template highlightBoxPrefab;
    /// The winning lines of the last winning evaluation, in payline order.
    std::vector<platform::Ref<LineItem>> rewardedLines;
    int bonusItemCount = 0;
    int bonusPayLine = 0;
    /// Half-period of every blink, seconds.
    float blinkTime = 0.2f;

    void Awake() override;
    void Start() override;

    void ShowLineAnimations() override;
    int GetNoOfBonusItemOnPayLine();
    void GetRewardedLineScripts();
    void CreateBoxesForLines();
    void CreateBoxesOnALine(LineItem& line);
    platform::Routine DoOneCompleteAnimation();
    void ShowAllLines();
    void HideAllLines();
    void ShowALine(LineItem& line);
    void HideALine(LineItem& line);
    void ShowBoxes(LineItem& line);
    void HideBoxes(LineItem& line);
    void StopAllAnimationAndEffect() override;
    const platform::Template& HighlightBox() const override { return highlightBoxPrefab; }
    void _DestroyAllBoxes();
};

}  // namespace game
