#pragma once
// LineManager: the machine's 25 paylines. Reads, evaluates and resets the
// lines in play (the first noOfLinesSelected), and classifies a spin's win
// into at most one presentation class.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class LineItem;

class LineManager : public platform::Component {
public:
    static inline thread_local platform::Ref<LineManager> instance;

    /// A line has armed the bonus round; stays set for the rest of the machine scene.
    bool isBonusRoundEnable = false;
    /// The 25 lines in order.
    std::vector<platform::Ref<LineItem>> lineItemScripts;

    void Awake() override;
    void Start() override;

    void SetLinesItems();
    void TraceForCombinations();
    void ResetAllLines();
    void ShowEabledLine(bool enable);
    void SetControlEnable();

    // Win classification, run once per spin after the win total is known.
    void CheckForSpecialEffect();
    bool CheckForBonusWin();
    bool CheckForJackPot();
    bool CheckForSuperBigWin();
    bool CheckForBigWin();
    bool CheckForSpacialWin();
    void _CheckForWin_NX();

    /// Number of lines in play: noOfLinesSelected, within the line set.
    int ActiveLineCount() const;

private:
    /// Shared shape of the jackpot, super big win and big win tests.
    bool CheckForWinClass(int minMultiplier, int maxMultiplier, int factor, int floor, float points);
    void AddRankPoints(float points);
};

}  // namespace game
