/*
 * Builds a random ladder, then plays one pick on it. SetLane accepts a lane and has InitPath work
 * out the whole route at once, as grid points in tlist and one hidden red line per step in lines;
 * nothing is decided during the walk. A delayed MoveCursor starts the walk, Update advances it by
 * frame time, and DoneMoveCursor turns the last point into a prize. lineNo ties the two lists
 * together: lines[i] joins tlist[i] to tlist[i + 1], so both must come from the same InitPath
 * call.
 */
#include "bonus/ladder_game.h"

#include <cmath>
#include <string>

#include "core/format_thousands.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {

// A step down of 20 units takes 0.1 s, half a rung of 60 units 0.3 s.
constexpr float kStepSecondsPerUnit = 0.005f;
constexpr float kLineThickness = 4;
const platform::Color kPathColor{1, 0, 0, 1};

}  // namespace

LadderGame::LadderGame() {
    // SetLane starts the walk through Invoke by name, so the "MoveCursor" string has to match
    // there and here.
    Expose("SetLane", [this](int no) { SetLane(no); });
    Expose("Restart", [this] { Restart(); });
    Expose("MoveCursor", [this] { MoveCursor(); });
}

platform::Vector3 LadderGame::GridPosition(Point p) const {
    // Neighbouring columns lie half a width apart, so lanes are a full width apart. With the
    // default sizes column 0 is at x -330 and column 10 at 270; row 0 is at y 210 and row 21 at
    // -210.
    return {width * (static_cast<float>(p.x) / 2 - static_cast<float>(cols) / 4),
            height * (static_cast<float>(rows) / 2 - static_cast<float>(p.y) - 0.5f), 0};
}

void LadderGame::Start() {
    cursor->gameObject()->SetActive(false);
    InitLadder();
    InitButtons();
}

platform::Image* LadderGame::MakeLine(const std::string& name, Point at, platform::Vector3 size) {
    platform::GameObject* go = platform::World::Current().Instantiate(lineTemplate, transform());
    go->SetName(name);
    go->transform()->SetLocalScale(platform::Vector3::one());
    go->transform()->SetLocalPosition(GridPosition(at));
    auto* image = go->GetComponent<platform::Image>();
    image->size = size;
    return image;
}

void LadderGame::InitLadder() {
    grid.assign(static_cast<size_t>(cols), std::vector<bool>(static_cast<size_t>(rows), false));
    // Lanes are solid from top to bottom; only the odd columns are left to chance. The first and
    // last rows get no rungs.
    for (int c = 0; c < cols; c += 2) grid[static_cast<size_t>(c)].assign(static_cast<size_t>(rows), true);
    auto& random = platform::World::Current().random();
    for (int y = 1; y <= rows - 2; ++y)
        for (int c = 1; c < cols; c += 2) {
            // The draw gives even odds, then a rung to the left in the same row vetoes it; that
            // one is already decided because c rises. Column 1 has no such neighbour, and testing
            // c - 2 there would index -1.
            const float r = random.Range(0.0f, 2.0f);
            // Two rungs never meet at the lane between them.
            grid[static_cast<size_t>(c)][static_cast<size_t>(y)] =
                r < 1 && (c < 3 || !grid[static_cast<size_t>(c - 2)][static_cast<size_t>(y)]);
        }
    // From the first row to the last: 20 * 21 = 420 units. Row 0 and the last row lie equally far
    // from y 0, so each lane is moved there after MakeLine has put it at row 0.
    const float laneLength = std::floor(height * static_cast<float>(rows - 1));
    for (int c = 0; c < cols; c += 2) {
        platform::Image* lane = MakeLine("vLine" + std::to_string(c), {c, 0}, {kLineThickness, laneLength, 0});
        lane->transform()->SetLocalPosition({GridPosition({c, 0}).x, 0, 0});
    }
    for (int c = 1; c < cols; c += 2)
        for (int y = 0; y < rows; ++y)
            if (grid[static_cast<size_t>(c)][static_cast<size_t>(y)])
                MakeLine("hLine" + std::to_string(c) + "_" + std::to_string(y), {c, y},
                         {std::floor(width) + kLineThickness, kLineThickness, 0});
}

void LadderGame::InitButtons() {
    // The controls are found by path under the parent, so renaming those objects breaks the
    // lookup. Their order counts too: buttons[k] stands for column 2k and labels[i] shows
    // bonusList[i].
    platform::Transform* root = transform()->parent();
    betLabel = root->Find("Win/Label")->gameObject()->GetComponent<platform::Text>();
    buttons.clear();
    for (platform::Button* b : root->Find("Buttons/Choice")->gameObject()->GetComponentsInChildren<platform::Button>(true))
        buttons.emplace_back(b);
    takeButton = root->Find("Buttons/Take")->gameObject()->GetComponentInChildren<platform::Button>(true);
    SetPressable(*takeButton, false);
    labels.clear();
    for (platform::Text* t : root->Find("Results")->gameObject()->GetComponentsInChildren<platform::Text>(true))
        labels.emplace_back(t);
    for (size_t i = 0; i < labels.size() && i < bonusList.size(); ++i) labels[i]->text = FormatThousands(bonusList[i]);
}

void LadderGame::SetPressable(platform::Button& button, bool pressable) {
    button.interactable = pressable;
    // The colour is set by hand along with the flag; without a target graphic the button's own
    // graphic is tinted.
    if (auto* g = button.targetGraphic ? button.targetGraphic.get() : button.GetComponent<platform::Graphic>())
        g->color = pressable ? button.colors.normalColor : button.colors.disabledColor;
}

void LadderGame::SetLane(int no) {
    if (!isInput) return;
    // A rejected column returns before isInput is cleared, so the player can still pick. After a
    // valid pick further calls are ignored until the scene is reloaded.
    if (no < 0 || no >= cols || no % 2 != 0) {
        platform::Log::Error("SetLane: column " + std::to_string(no) + " is not a lane of the ladder");
        return;
    }
    isInput = false;
    if (hint) hint->SetActive(false);
    // The picked button keeps its normal look: for column 4 that is button 2.
    for (size_t k = 0; k < buttons.size(); ++k)
        if (static_cast<int>(k) * 2 != no) SetPressable(*buttons[k], false);
    // Has to come before the cursor is placed and MoveCursor is queued, since both read the route.
    InitPath(no, 0);
    cursor->SetLocalPosition(GridPosition(tlist.front()));
    cursor->gameObject()->SetActive(true);
    Invoke("MoveCursor", 0.1f);
    if (soundSpin) soundSpin->Play();
    platform::TweenOptions shrink;
    shrink.ease = platform::Ease::easeInQuad;
    platform::World::Current().tweens().ScaleTo(cover->gameObject(), platform::Vector3::zero(), 0.5f, std::move(shrink));
}

void LadderGame::InitPath(int px, int py) {
    tlist = {{px, py}};
    int x = px, y = py;
    // The range test lets the outer lanes ask about columns beyond the grid and get no for an
    // answer.
    auto rung = [&](int c, int row) {
        return c >= 0 && c < cols && row >= 0 && row < rows && grid[static_cast<size_t>(c)][static_cast<size_t>(row)];
    };
    while (y + 1 < rows) {
        // Each pass crosses at most one rung and then drops a row, so the walk cannot turn back
        // along the rung it just used. From lane 4 in row 3, a rung in column 3 adds (3,3), (2,3)
        // and (2,4). Testing left first favours no side, because a lane never has rungs on both
        // sides in one row.
        if (x >= 2 && rung(x - 1, y)) {
            tlist.insert(tlist.end(), {{x - 1, y}, {x - 2, y}, {x - 2, y + 1}});
            x -= 2;
        } else if (x + 1 < cols - 1 && rung(x + 1, y)) {
            tlist.insert(tlist.end(), {{x + 1, y}, {x + 2, y}, {x + 2, y + 1}});
            x += 2;
        } else {
            tlist.push_back({x, y + 1});
        }
        ++y;
    }
    for (auto& old : lines)
        if (old) platform::Destroy(old->gameObject());
    lines.clear();
    for (size_t i = 1; i < tlist.size(); ++i) {
        const Point a = tlist[i - 1], b = tlist[i];
        const platform::Vector3 pa = GridPosition(a), pb = GridPosition(b);
        // The length fits either direction, as each step runs along one axis: 20 units down or 60
        // across.
        const float length = std::floor(std::hypot(pb.x - pa.x, pb.y - pa.y));
        const bool vertical = a.x == b.x;
        platform::Image* line = MakeLine("path" + std::to_string(b.x) + "_" + std::to_string(b.y), b,
                                         vertical ? platform::Vector3{kLineThickness, length, 0}
                                                  : platform::Vector3{length, kLineThickness, 0});
        line->transform()->SetLocalPosition((pa + pb) * 0.5f + platform::Vector3{0, 0, -1});
        line->color = kPathColor;
        line->gameObject()->SetActive(false);
        lines.emplace_back(line);
    }
    lineNo = 0;
}

void LadderGame::MoveCursor() {
    cursor->SetLocalPosition(GridPosition(tlist.front()));
    // A ladder of a single row gives a route of one point and no lines, so the result follows at
    // once.
    if (lines.empty()) {
        DoneMoveCursor();
        return;
    }
    lines[0]->gameObject()->SetActive(true);
    lines[0]->size = {kLineThickness, kLineThickness, 0};
    walked_ = 0;
    walking_ = true;
}

void LadderGame::Update() {
    if (!walking_) return;
    walked_ += platform::Time::deltaTime();
    // One linear move per path step, 0.005 s for each unit of its length; a long
    // frame may finish more than one step.
    while (walking_) {
        const auto from = GridPosition(tlist[static_cast<size_t>(lineNo)]);
        const auto to = GridPosition(tlist[static_cast<size_t>(lineNo) + 1]);
        const float duration = kStepSecondsPerUnit * std::hypot(to.x - from.x, to.y - from.y);
        // A step without length counts as finished, which avoids dividing by zero.
        const float t = duration > 0 ? std::min(walked_ / duration, 1.0f) : 1.0f;
        cursor->SetLocalPosition(from + (to - from) * t);
        // Runs before lineNo moves on, so a finished step's line is drawn at its full length.
        OnMoveCoursorBit();
        if (t < 1) return;
        // The time left over goes to the next step: 0.25 s spent on steps of 0.1 s finishes two
        // and leaves 0.05 s for the third.
        walked_ -= duration;
        DoneMoveCursorBit();
        // DoneMoveCursorBit has already raised lineNo, so this asks whether a point follows the
        // one just reached.
        if (static_cast<size_t>(lineNo) + 1 >= tlist.size()) {
            walking_ = false;
            DoneMoveCursor();
        }
    }
}

void LadderGame::OnMoveCoursorBit() {
    if (static_cast<size_t>(lineNo) >= lines.size()) return;
    platform::Image& line = *lines[static_cast<size_t>(lineNo)];
    const platform::Vector3 start = GridPosition(tlist[static_cast<size_t>(lineNo)]);
    const platform::Vector3 at = cursor->localPosition();
    const float length = std::floor(std::hypot(at.x - start.x, at.y - start.y));
    // Direction comes from the route rather than from the cursor, which still sits on the start
    // point when a step begins.
    const bool vertical = tlist[static_cast<size_t>(lineNo)].x == tlist[static_cast<size_t>(lineNo) + 1].x;
    line.size = vertical ? platform::Vector3{kLineThickness, length, 0} : platform::Vector3{length, kLineThickness, 0};
    // The line grows from its start point towards the cursor.
    line.transform()->SetLocalPosition((start + at) * 0.5f + platform::Vector3{0, 0, -1});
}

void LadderGame::DoneMoveCursorBit() {
    ++lineNo;
    if (static_cast<size_t>(lineNo) < lines.size()) {
        platform::Image& line = *lines[static_cast<size_t>(lineNo)];
        // The next line starts as a small square at its start point and is stretched from there by
        // OnMoveCoursorBit.
        line.size = {kLineThickness, kLineThickness, 0};
        line.transform()->SetLocalPosition(GridPosition(tlist[static_cast<size_t>(lineNo)]) + platform::Vector3{0, 0, -1});
        line.gameObject()->SetActive(true);
    }
}

void LadderGame::DoneMoveCursor() {
    cursor->gameObject()->SetActive(false);
    if (soundSpin) soundSpin->Stop();
    if (soundStop) soundStop->Play();
    if (soundCash) soundCash->Play();
    SetPressable(*takeButton, true);
    // The route ends in an even column, and half of it is the prize index: column 6 gives
    // bonusList[3], 200.
    TweenBet(bonusList[static_cast<size_t>(tlist.back().x / 2)]);
}

void LadderGame::TweenBet(int32_t val) {
    // The callbacks may run after this component is gone, so they hold a checked reference instead
    // of a bare pointer.
    platform::Ref<LadderGame> self(this);
    platform::TweenOptions options;
    options.ease = platform::Ease::linear;
    options.onComplete = [self, val] {
        if (!self) return;
        // Sets the exact prize at the end, whatever the last rounded step showed.
        self->bet = val;
        self->OnUpdateBet();
    };
    platform::World::Current().tweens().Value(
        gameObject(), "bet", static_cast<float>(bet), static_cast<float>(val), 0.5f,
        [self](float v) {
            if (!self) return;
            self->bet = static_cast<int32_t>(std::lround(v));
            self->OnUpdateBet();
        },
        std::move(options));
}

void LadderGame::OnUpdateBet() { betLabel->text = FormatThousands(bet); }

void LadderGame::Restart() {
    auto& scenes = platform::World::Current().scenes();
    scenes.LoadScene(scenes.GetActiveScene().name);
}

}  // namespace game
