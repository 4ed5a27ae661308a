#pragma once
// LadderGame: the ladder lottery. Six lanes (the even columns of the grid) are
// joined by rungs placed at random in the odd columns, hidden under a cover.
// The player picks a starting lane (the lane buttons send "SetLane" with their
// column); the cover shrinks away and the cursor walks down, turning along
// every rung it meets, while a red line draws its path. The lane it arrives in
// names the prize shown in the label; Take then becomes pressable. It is a
// free pick, played for fun: the game touches neither the balance nor any
// saved value, so the scene presents the prize as no win. The hint that asks
// for a lane goes once one is picked.
#include <array>
#include <cstdint>
#include <vector>

#include "bonus/point.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/scene/transform.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class LadderGame : public platform::Component {
public:
    int32_t cols = 11;
    int32_t rows = 22;
    /// The win shown in the win label; counted under the name "bet".
    int32_t bet = 0;
    float width = 120;
    float height = 20;
    /// Builds one line: an object with an Image.
    platform::Template lineTemplate;
    platform::Ref<platform::Transform> cursor;
    platform::Ref<platform::Transform> cover;
    platform::Ref<platform::AudioSource> soundSpin, soundStop, soundCash;
    /// grid[c][y]: a lane (even c) or a rung (odd c) at row y.
    std::vector<std::vector<bool>> grid;
    bool isInput = true;
    std::vector<Point> tlist;
    std::vector<platform::Ref<platform::Button>> buttons;
    platform::Ref<platform::Button> takeButton;
    platform::Ref<platform::Text> betLabel;
    std::vector<platform::Ref<platform::Text>> labels;
    /// The hint asking for a lane, hidden once one is picked (may be left unset).
    platform::Ref<platform::GameObject> hint;
    std::vector<platform::Ref<platform::Image>> lines;
    int32_t lineNo = 0;
    std::array<int32_t, 6> bonusList{10, 50, 100, 200, 500, 2000};

    LadderGame();

    void Start() override;
    void Update() override;

    void SetLane(int no);
    /// Reloads the active scene: a new ladder.
    void Restart();
    void InitLadder();
    void InitButtons();
    void InitPath(int px, int py);
    void MoveCursor();
    void OnMoveCoursorBit();
    void DoneMoveCursorBit();
    void DoneMoveCursor();
    void TweenBet(int32_t val);
    void OnUpdateBet();

    /// Where grid point (c, y) lies inside the panel.
    platform::Vector3 GridPosition(Point p) const;
    /// True while the cursor walks the path.
    bool walking() const { return walking_; }

private:
    platform::Image* MakeLine(const std::string& name, Point at, platform::Vector3 size);
    static void SetPressable(platform::Button& button, bool pressable);

    bool walking_ = false;
    float walked_ = 0;  // seconds into the current step
};

}  // namespace game
