#pragma once
// QixGame: the area-capture field of cols x rows dots. The border starts as
// captured ground; the cursor runs on captured ground and cuts into the empty
// field with the arrow keys, leaving a path. When the cut reaches captured
// ground again, both sides of it are measured by flood fill and the smaller
// side is captured with the path; the larger one stays empty (equal sides: the
// second side is captured). The game touches neither coins nor saved values.
// Besides the arrow keys, a pointer held on the field steers the cursor: one
// dot a frame toward the dot under it, along the farther axis first, each step
// taken as the arrow key in its direction would take it.
#include <cstdint>
#include <optional>
#include <vector>

#include "bonus/cursor.h"
#include "bonus/pixel.h"
#include "bonus/point.h"
#include "platform/input/input_event.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"

namespace game {

class QixGame : public platform::Component {
public:
    platform::Color borderColor{1, 1, 1, 1};
    platform::Color cursorColor{1, 0, 0, 1};
    /// Builds one dot: an object with a SpriteRenderer and a Pixel.
    platform::Template dotTemplate;
    int32_t cols = 100;
    int32_t rows = 70;
    float scale = 8;
    /// The dots, column by column: grid[i * rows + j] is dot (i, j). The dots are
    /// children of the field and live as long as it does.
    std::vector<Pixel*> grid;
    platform::Ref<Cursor> cursor;
    bool isFlooding = false;
    int32_t countEmpty = 0, countType1 = 0, countType2 = 0;
    Point oldPoint;

    void Start() override;
    void Update() override;

    void InitGrid();
    void MoveCursor(Point p, platform::KeyCode k);
    void Paint(Point p, platform::KeyCode k);
    void FloodFill(Point p, PIXELSTYLE ps);
    void DoneFloodFill();
    /// Turns every dot of style ps1 that is not captured into ps2.
    void FillArea(PIXELSTYLE ps1, PIXELSTYLE ps2);
    int32_t CountArea(PIXELSTYLE ps) const;

    Pixel& At(Point p) const { return *grid[static_cast<size_t>(p.x * rows + p.y)]; }
    /// The share of the field inside the border that is captured, 0 to 1.
    float CapturedShare() const;

private:
    /// The dot under the pointer while it is held on the field.
    std::optional<Point> PointerDot() const;

    std::vector<Point> work_;  // the flood's work list, kept to reuse its room
};

}  // namespace game
