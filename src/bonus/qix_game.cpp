#include "bonus/qix_game.h"

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace game {

using platform::KeyCode;

void QixGame::Start() { InitGrid(); }

void QixGame::InitGrid() {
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
            pixel->InitPixel(border ? PIXELSTYLE::FILL : PIXELSTYLE::EMPTY);
            if (border) pixel->SetColor(borderColor);
            grid[static_cast<size_t>(i * rows + j)] = pixel;
        }
    cursor = gameObject()->GetComponentInChildren<Cursor>(true);
    cursor->cols = cols;
    cursor->rows = rows;
    cursor->scale = scale;
    cursor->MoveCursor(cols / 2, 0);
}

void QixGame::Update() {
    const auto& input = platform::World::Current().input();
    const int x = cursor->x, y = cursor->y;
    Point target;
    KeyCode key;
    if (input.GetKey(KeyCode::UpArrow) && y < rows - 1) {
        target = {x, y + 1}, key = KeyCode::UpArrow;
    } else if (input.GetKey(KeyCode::DownArrow) && y >= 1) {
        target = {x, y - 1}, key = KeyCode::DownArrow;
    } else if (input.GetKey(KeyCode::RightArrow) && x < cols - 1) {
        target = {x + 1, y}, key = KeyCode::RightArrow;
    } else if (input.GetKey(KeyCode::LeftArrow) && x >= 1) {
        target = {x - 1, y}, key = KeyCode::LeftArrow;
    } else {
        return;
    }
    oldPoint = {x, y};
    MoveCursor(target, key);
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
    countEmpty = CountArea(PIXELSTYLE::EMPTY);
    const bool vertical = k == KeyCode::UpArrow || k == KeyCode::DownArrow;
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
    while (isFlooding && !work_.empty()) {
        const Point p = work_.back();
        work_.pop_back();
        Pixel& dot = At(p);
        if (dot.Load() != PIXELSTYLE::EMPTY) {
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
