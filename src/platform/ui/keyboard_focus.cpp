#include "platform/ui/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/camera.h"
#include "platform/ui/dialog.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"

namespace platform {
namespace {

// The marker: a light frame between two dark ones, so that it stands out on
// light and dark art alike. Sizes in screen pixels, outward from the edge
// of the control's pick area.
constexpr Color kDark{0.02f, 0.02f, 0.05f, 1};
constexpr Color kLight{0.35f, 0.95f, 1.0f, 1};
struct Ring {
    float out, width;  // the ring's outer edge past the pick area's edge, and its width
    Color color;
    int order;
};
constexpr Ring kRings[] = {{7, 11, kDark, 30000}, {5, 7, kLight, 30001}};
// Just in front of the control, so that its own picture does not hide the frame.
constexpr float kInFront = 0.01f;

constexpr float kRadians = 3.14159265358979323846f / 180.0f;

}  // namespace

void KeyboardFocus::LeaveSpaceTo(Component* owner) {
    std::erase_if(spaceOwners_, [owner](const Ref<Component>& c) { return !c || c.get() == owner; });
    spaceOwners_.emplace_back(owner);
}

BoxCollider* KeyboardFocus::focused() const { return shown_ ? focused_.get() : nullptr; }

bool KeyboardFocus::markerShown() const { return marker_ && marker_->activeSelf(); }

bool KeyboardFocus::OnKeyDown(const InputEvent& e) {
    if (e.key == KeyCode::Tab) {
        FollowCover();
        Move(e.shift);
        return false;  // a field being typed into also ends its edit on Tab
    }
    if (!shown_) return false;
    // A field being typed into keeps its keys: Enter ends its edit, Space is a typed space.
    if (Typing()) return false;
    FollowCover();
    if (BoxCollider* c = focused_.get(); c && Focusable(*c, cover_.get())) {
        std::vector<Component*> parts;
        for (auto& comp : c->gameObject()->components()) parts.push_back(comp.get());
        for (Component* comp : parts)
            if (comp->isActiveAndEnabled() && comp->OnFocusedKey(e.key)) return true;
    }
    if (e.key != KeyCode::Return && e.key != KeyCode::Space) return false;
    if (e.key == KeyCode::Space &&
        std::any_of(spaceOwners_.begin(), spaceOwners_.end(), [](const Ref<Component>& c) { return c && c->isActiveAndEnabled(); }))
        return false;
    BoxCollider* c = focused_.get();
    if (!c || !Focusable(*c, cover_.get())) return false;
    return world_.PressAsPointer(*c);
}

GameObject* KeyboardFocus::Cover() const {
    if (Dialog* dialog = Dialog::Topmost(world_)) return dialog->gameObject();
    // A panel without a dialog of its own covers the screen with one pick area
    // (its blocker): the panel is what holds that pick area.
    const float w = static_cast<float>(world_.screenWidth()), h = static_cast<float>(world_.screenHeight());
    BoxCollider* hit = world_.PickCollider(1, 1);
    if (!hit || world_.PickCollider(w - 1, 1) != hit || world_.PickCollider(1, h - 1) != hit ||
        world_.PickCollider(w - 1, h - 1) != hit)
        return nullptr;
    GameObject* blocker = hit->gameObject();
    GameObject* panel = blocker->parentObject();
    return panel ? panel : blocker;
}

bool KeyboardFocus::InCover(const BoxCollider& c, const GameObject* cover) const {
    if (!cover) return true;
    for (const GameObject* g = c.gameObject(); g; g = g->parentObject())
        if (g == cover) return true;
    return false;
}

bool KeyboardFocus::OnScreen(const BoxCollider& c, ScreenBox& box) const {
    float sx = 0, sy = 0;
    const Camera* cam = world_.PressPoint(c, sx, sy);
    if (!cam) return false;
    const BoxCollider::Box b = c.WorldBox();
    const float pixelsPerUnit = cam->viewH * static_cast<float>(world_.screenHeight()) / (2 * cam->orthographicSize);
    const float cs = std::fabs(std::cos(b.angle * kRadians)), sn = std::fabs(std::sin(b.angle * kRadians));
    box = {sx, sy, (b.hx * cs + b.hy * sn) * pixelsPerUnit, (b.hx * sn + b.hy * cs) * pixelsPerUnit};
    return true;
}

bool KeyboardFocus::Focusable(const BoxCollider& c, const GameObject* cover, ScreenBox* box) const {
    if (c.IsDestroying() || c.isTrigger() || !c.isActiveAndEnabled() || !InCover(c, cover)) return false;
    const auto& components = c.gameObject()->components();
    if (std::none_of(components.begin(), components.end(),
                     [](const auto& comp) { return comp->isActiveAndEnabled() && comp->TakesPress(); }))
        return false;
    ScreenBox ignored;
    return OnScreen(c, box ? *box : ignored);
}

bool KeyboardFocus::Typing() const {
    for (InputField* field : world_.FindObjectsOfType<InputField>())
        if (field->focused()) return true;
    return false;
}

// Two places share a row when their middles lie within half the height of the lower one.
void KeyboardFocus::ReadingOrder(std::vector<Placed>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Placed& a, const Placed& b) { return a.cy < b.cy; });
    std::vector<int> row(list.size());
    for (size_t i = 1, first = 0; i < list.size(); ++i) {
        if (list[i].cy - list[first].cy >= std::min(list[i].hh, list[first].hh)) first = i;
        row[i] = static_cast<int>(first);
    }
    std::vector<size_t> index(list.size());
    for (size_t i = 0; i < index.size(); ++i) index[i] = i;
    std::stable_sort(index.begin(), index.end(), [&](size_t a, size_t b) {
        return row[a] != row[b] ? row[a] < row[b] : list[a].cx < list[b].cx;
    });
    std::vector<Placed> sorted;
    for (size_t i : index) sorted.push_back(list[i]);
    list = std::move(sorted);
}

std::vector<KeyboardFocus::Placed> KeyboardFocus::Placeable(const GameObject* cover) const {
    std::vector<Placed> placed;
    for (BoxCollider* c : world_.colliders()) {
        ScreenBox box;
        if (Focusable(*c, cover, &box)) placed.push_back({c, box.cx, box.cy, box.hh});
    }
    return placed;
}

std::vector<BoxCollider*> KeyboardFocus::Controls() const {
    std::vector<Placed> placed = Placeable(Cover());
    ReadingOrder(placed);
    std::vector<BoxCollider*> out;
    for (const Placed& p : placed) out.push_back(p.collider);
    return out;
}

void KeyboardFocus::Move(bool back) {
    shown_ = true;
    std::vector<Placed> placed = Placeable(cover_.get());
    if (placed.empty()) return;
    BoxCollider* current = focused_.get();
    const bool currentListed =
        std::any_of(placed.begin(), placed.end(), [current](const Placed& p) { return p.collider == current; });
    // A focused control that cannot be pressed now, or one that went away,
    // still marks the place Tab goes on from.
    const bool fromPlace = !currentListed && hasLast_;
    if (fromPlace) placed.push_back({nullptr, last_.cx, last_.cy, last_.hh});
    ReadingOrder(placed);
    const auto n = static_cast<long>(placed.size());
    long at = -1;
    for (long i = 0; i < n; ++i)
        if (fromPlace ? placed[static_cast<size_t>(i)].collider == nullptr
                      : currentListed && placed[static_cast<size_t>(i)].collider == current)
            at = i;
    long next = at < 0 ? (back ? n - 1 : 0) : ((at + (back ? -1 : 1)) % n + n) % n;
    if (!placed[static_cast<size_t>(next)].collider) next = ((next + (back ? -1 : 1)) % n + n) % n;
    const Placed& p = placed[static_cast<size_t>(next)];
    focused_ = p.collider;
    last_ = {p.cx, p.cy, 0, p.hh};
    hasLast_ = true;
}

void KeyboardFocus::FollowCover() {
    GameObject* now = Cover();
    const bool screen = now == nullptr;
    if (coverSeen_ && screen == coverIsScreen_ && (screen || now == cover_.get())) return;
    // The cover left stays open under the new one: its focus comes back when
    // the new one closes. One that closed takes its focus with it.
    const bool leftOpen = coverIsScreen_ || (cover_ && cover_->activeInHierarchy());
    if (coverSeen_ && leftOpen && focused_) remembered_.push_back({cover_, coverIsScreen_, focused_});
    coverSeen_ = true;
    cover_ = now;
    coverIsScreen_ = screen;
    focused_.reset();
    hasLast_ = false;
    std::erase_if(remembered_, [](const Remembered& r) {
        return !r.control || (!r.screen && (!r.cover || !r.cover->activeInHierarchy()));
    });
    for (auto it = remembered_.rbegin(); it != remembered_.rend(); ++it) {
        if (it->screen != coverIsScreen_ || (!it->screen && it->cover.get() != now)) continue;
        focused_ = it->control;
        remembered_.erase(std::next(it).base());
        break;
    }
}

void KeyboardFocus::BuildMarker() {
    GameObject* root = world_.CreateGameObject("Keyboard Focus");
    world_.DontDestroyOnLoad(root);
    for (const Ring& ring : kRings)
        for (int side = 0; side < 4; ++side) {
            auto* edge = world_.CreateGameObject("Keyboard Focus Edge", root->transform())->AddComponent<Image>();
            edge->color = ring.color;
            edge->sortingOrder = ring.order;
        }
    marker_ = root;
}

void KeyboardFocus::Place() {
    if (shown_) FollowCover();
    BoxCollider* c = focused_.get();
    if (!c) hasLast_ = false;  // gone with its scene or its panel: Tab starts again
    ScreenBox box;
    const bool show = shown_ && c && Focusable(*c, cover_.get(), &box);
    if (show) {
        last_ = box;
        hasLast_ = true;
    }
    if (!show) {
        if (marker_) marker_->SetActive(false);
        return;
    }
    if (!marker_) BuildMarker();
    GameObject* root = marker_.get();
    root->SetActive(true);
    const BoxCollider::Box b = c->WorldBox();
    float sx = 0, sy = 0;
    const Camera* cam = world_.PressPoint(*c, sx, sy);
    const float unitsPerPixel = 2 * cam->orthographicSize / (cam->viewH * static_cast<float>(world_.screenHeight()));
    const int layer = c->gameObject()->layer();
    root->SetLayer(layer);
    Transform* t = root->transform();
    t->SetPosition({b.cx, b.cy, b.z - kInFront});
    t->SetLocalEulerAngles({0, 0, b.angle});
    const auto& edges = t->children();
    size_t i = 0;
    for (const Ring& ring : kRings) {
        const float hx = b.hx + ring.out * unitsPerPixel, hy = b.hy + ring.out * unitsPerPixel;
        const float w = ring.width * unitsPerPixel;
        const Vector3 at[4] = {{0, hy - w / 2}, {0, -hy + w / 2}, {-hx + w / 2, 0}, {hx - w / 2, 0}};
        const Vector3 size[4] = {{2 * hx, w}, {2 * hx, w}, {w, 2 * hy}, {w, 2 * hy}};
        for (int side = 0; side < 4; ++side, ++i) {
            GameObject* edge = edges[i]->gameObject();
            edge->SetLayer(layer);
            edge->transform()->SetLocalPosition(at[side]);
            edge->GetComponent<Image>()->size = size[side];
        }
    }
}

}  // namespace platform
