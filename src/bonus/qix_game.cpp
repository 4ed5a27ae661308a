/*
 * Runs an area-capture field in which the cursor moves at most one dot per frame. Stepping onto
 * empty ground lays a path; stepping from the path back onto captured ground makes Paint flood the
 * ground on both sides of it, and DoneFloodFill captures the smaller side. The dots' styles are
 * the whole state of the field. Update must store oldPoint before calling MoveCursor, which
 * detects a finished cut from it, and isFlooding with the three counts carries one capture through
 * Paint, FloodFill and DoneFloodFill.
 */
#include "bonus/qix_game.h"

#include <cmath>
#include <cstdlib>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/camera.h"

namespace game {

using platform::KeyCode;

void QixGame::Start() { InitGrid(); }

void QixGame::InitGrid() {
    // Stored column by column: with 70 rows, dot (2, 5) is slot 2 * 70 + 5 = 145.
    grid.assign(static_cast<size_t>(cols * rows), nullptr);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) {
            platform::GameObject* dot = platform::World::Current().Instantiate(dotTemplate, transform());
            dot->SetName("Dot");
            dot->transform()->SetLocalScale({10 * scale, 10 * scale, 10 * scale});
            dot->transform()->SetLocalPosition({(static_cast<float>(i) - static_cast<float>(cols) * 0.5f) * scale,
                                                (static_cast<float>(j) - static_cast<float>(rows) * 0.5f) * scale, 0});
            Pixel* pixel = dot->GetComponent<Pixel>();
            const bool border = i == 0 || j == 0 || i == cols - 1 || j == rows - 1;
            // The border counts as captured from the start. It gives the cursor ground to start
            // from and stops every flood at the edge.
            pixel->InitPixel(border ? PIXELSTYLE::FILL : PIXELSTYLE::EMPTY);
            if (border) pixel->SetColor(borderColor);
            grid[static_cast<size_t>(i * rows + j)] = pixel;
        }
    cursor = gameObject()->GetComponentInChildren<Cursor>(true);
    cursor->cols = cols;
    cursor->rows = rows;
    cursor->scale = scale;
    // Starts on the border, so the first step inwards leaves captured ground and is not taken for
    // a cut.
    cursor->MoveCursor(cols / 2, 0);
}

void QixGame::Update() {
    const auto& input = platform::World::Current().input();
    const int x = cursor->x, y = cursor->y;
    bool up = input.GetKey(KeyCode::UpArrow), down = input.GetKey(KeyCode::DownArrow);
    bool right = input.GetKey(KeyCode::RightArrow), left = input.GetKey(KeyCode::LeftArrow);
    // A held arrow key overrides the pointer.
    if (!up && !down && !right && !left)
        if (const std::optional<Point> aim = PointerDot()) {
            const int dx = aim->x - x, dy = aim->y - y;
            // The longer distance picks the axis and a tie goes sideways: 3 right and 5 up moves
            // up. On the aimed dot itself no direction is set and the cursor rests.
            if (std::abs(dx) >= std::abs(dy)) {
                right = dx > 0, left = dx < 0;
            } else {
                up = dy > 0, down = dy < 0;
            }
        }
    Point target;
    KeyCode key;
    // A direction blocked by the edge falls through to the next: up and right held together in the
    // top row move right.
    if (up && y < rows - 1) {
        target = {x, y + 1}, key = KeyCode::UpArrow;
    } else if (down && y >= 1) {
        target = {x, y - 1}, key = KeyCode::DownArrow;
    } else if (right && x < cols - 1) {
        target = {x + 1, y}, key = KeyCode::RightArrow;
    } else if (left && x >= 1) {
        target = {x - 1, y}, key = KeyCode::LeftArrow;
    } else {
        return;
    }
    oldPoint = {x, y};
    MoveCursor(target, key);
}

std::optional<Point> QixGame::PointerDot() const {
    platform::World& world = platform::World::Current();
    const auto& input = world.input();
    if (!input.GetMouseButton()) return std::nullopt;
    const platform::Vector3 screen = input.mousePosition();
    // The first camera whose view holds the pointer decides, even when the spot turns out to lie
    // off the grid.
    for (const platform::Camera* cam : world.Cameras()) {
        if (!cam->ScreenPointInView(screen.x, screen.y)) continue;
        const platform::Vector3 local = transform()->InverseTransformPoint(cam->ScreenToWorldPoint(screen));
        // Reverses the placement in InitGrid, rounded to the nearest dot: with 100 columns at
        // scale 8, local x -16 gives -2 + 50 = 48.
        const int i = static_cast<int>(std::lround(local.x / scale + static_cast<float>(cols) * 0.5f));
        const int j = static_cast<int>(std::lround(local.y / scale + static_cast<float>(rows) * 0.5f));
        if (i < 0 || j < 0 || i >= cols || j >= rows) return std::nullopt;
        return Point{i, j};
    }
    return std::nullopt;
}

float QixGame::CapturedShare() const {
    const int inside = (cols - 2) * (rows - 2);
    if (inside <= 0 || grid.empty()) return 0;
    // The 4 corners would otherwise count twice. A field of 100 by 70 has 336 border dots, which
    // are taken off so that a fresh field yields 0.
    const int border = 2 * cols + 2 * rows - 4;
    return static_cast<float>(CountArea(PIXELSTYLE::FILL) - border) / static_cast<float>(inside);
}

void QixGame::MoveCursor(Point p, KeyCode k) {
    Pixel& dot = At(p);
    if (dot.Load() == PIXELSTYLE::FILL) {
        cursor->MoveCursor(p.x, p.y);
        // Back on captured ground after a cut.
        if (At(oldPoint).Load() != PIXELSTYLE::FILL) Paint(oldPoint, k);
    } else if (dot.Load() == PIXELSTYLE::EMPTY) {
        cursor->MoveCursor(p.x, p.y);
        dot.Save(PIXELSTYLE::PATH);
    }
    // Onto its own path (or a side being measured) the cursor does not move.
}

void QixGame::Paint(Point p, KeyCode k) {
    if (isFlooding) return;
    isFlooding = true;
    countType1 = countType2 = 0;
    // Counted before the floods, which use up the empty dots; the measure is complete when both
    // sides add up to this number.
    countEmpty = CountArea(PIXELSTYLE::EMPTY);
    const bool vertical = k == KeyCode::UpArrow || k == KeyCode::DownArrow;
    // p is the last path dot, so its neighbours across the direction of travel lie on opposite
    // sides of the cut. It is never a border dot, which keeps both neighbours inside the grid.
    FloodFill(vertical ? Point{p.x - 1, p.y} : Point{p.x, p.y - 1}, PIXELSTYLE::TYPE1);
    FloodFill(vertical ? Point{p.x + 1, p.y} : Point{p.x, p.y + 1}, PIXELSTYLE::TYPE2);
    // Empty dots that neither side reached (a pocket the path closed off by
    // running along itself) would keep the measure from ever adding up and
    // leave the field stuck: the capture ends with the two sides as measured,
    // and such a pocket stays empty.
    if (isFlooding) {
        isFlooding = false;
        DoneFloodFill();
    }
}

void QixGame::FloodFill(Point start, PIXELSTYLE ps) {
    // An explicit work list instead of the recursion: a side can hold every
    // empty dot of the field.
    work_.clear();
    work_.push_back(start);
    // When the first side already holds every empty dot, isFlooding is cleared there and the
    // second call does nothing.
    while (isFlooding && !work_.empty()) {
        const Point p = work_.back();
        work_.pop_back();
        Pixel& dot = At(p);
        if (dot.Load() != PIXELSTYLE::EMPTY) {
            // Testing only on a non-empty dot is enough: the last dot filled still queues its
            // neighbours, none of them empty by then.
            if (countEmpty == countType1 + countType2) {
                isFlooding = false;
                DoneFloodFill();
            }
            continue;
        }
        dot.Save(ps);
        ++(ps == PIXELSTYLE::TYPE1 ? countType1 : countType2);
        // The border is never empty, so the neighbours stay inside the grid.
        work_.push_back({p.x, p.y + 1});
        work_.push_back({p.x, p.y - 1});
        work_.push_back({p.x + 1, p.y});
        work_.push_back({p.x - 1, p.y});
    }
}

void QixGame::DoneFloodFill() {
    platform::Log::Info("DoneFloodFill");
    // With 40 and 25 dots the 25 are captured and the 40 become empty again; equal sides capture
    // TYPE2. The path itself is captured either way.
    if (countType1 >= countType2) {
        FillArea(PIXELSTYLE::TYPE2, PIXELSTYLE::FILL);
        FillArea(PIXELSTYLE::TYPE1, PIXELSTYLE::EMPTY);
    } else {
        FillArea(PIXELSTYLE::TYPE1, PIXELSTYLE::FILL);
        FillArea(PIXELSTYLE::TYPE2, PIXELSTYLE::EMPTY);
    }
    FillArea(PIXELSTYLE::PATH, PIXELSTYLE::FILL);
}

void QixGame::FillArea(PIXELSTYLE ps1, PIXELSTYLE ps2) {
    for (Pixel* dot : grid)
        if (dot->Load() == ps1) dot->SafeSave(ps2);
}

int32_t QixGame::CountArea(PIXELSTYLE ps) const {
    int32_t n = 0;
    for (const Pixel* dot : grid) n += dot->Load() == ps ? 1 : 0;
    return n;
}

}  // namespace game
