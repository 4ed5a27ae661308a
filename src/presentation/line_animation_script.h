#pragma once
// LineAnimationScript: after a winning spin, blinks all winning paylines,
// then presents them one by one (information line, blinking line, animated
// symbols and flashing highlight boxes), in an endless cycle until reset.
// Each payline's boxes are built at its first win and kept, hidden, between
// wins: a win places and tints them again instead of building new ones.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/time/routine.h"
#include "slots/win_line_view.h"

namespace platform {
class SpriteRenderer;
}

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
    /// Takes the boxes off the lines of the last win: hidden and kept for the next one.
    void _DestroyAllBoxes();

private:
    /// One payline's container and the boxes made for it so far.
    struct KeptBoxes {
        platform::Ref<platform::GameObject> container;
        std::vector<platform::Ref<platform::GameObject>> boxes;
        std::vector<platform::Ref<platform::SpriteRenderer>> renderers;
    };
    /// By the line's `lineNumberIndex`.
    std::vector<KeptBoxes> keptBoxes_;
    KeptBoxes& KeptFor(const LineItem& line);
    void AddBox(KeptBoxes& kept, const platform::Vector3& at);
};

}  // namespace game
