#pragma once
// KeyboardFocus: the keyboard's way to every control of every scene. Tab
// moves the focus to the next control a pointer press would reach now, in
// reading order (rows from the top, each row from the left); Shift+Tab goes
// back. While a dialog or a panel covers the screen, only its own controls
// take the focus. Enter, and Space where no component of the scene gives
// Space a meaning of its own, presses the focused control as a pointer press
// at its middle would: a disabled or covered control takes no press.
//
// The focus is hidden until the first Tab and again after a pointer press. A
// frame (the marker) is drawn round the focused control while a press would
// reach it. When a dialog opens the focus leaves the controls under it (Tab
// enters the dialog); when it closes the control focused before comes back.
// A control that goes away takes the marker with it; the next Tab goes on
// from where it was.
//
// The world calls OnKeyDown for every key press before game code reads the
// keys, and PlaceMarker once a frame before drawing.
#include <vector>

#include "platform/input/input_event.h"
#include "platform/scene/ref.h"

namespace platform {

class World;
class BoxCollider;
class Component;
class GameObject;

class KeyboardFocus {
public:
    explicit KeyboardFocus(World& world) : world_(world) {}
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    /// Moves the focus (Tab) or presses the focused control (Enter, Space).
    /// True when the key pressed a control: it then goes no further.
    bool OnKeyDown(const InputEvent& e);
    /// A pointer press by the player: the focus hides.
    void OnPointerPressed() { shown_ = false; }
    /// Follows dialogs that open and close and puts the marker round the
    /// focused control (or hides it). While the focus is hidden and no marker
    /// was ever made, there is nothing to follow or hide.
    void PlaceMarker() {
        if (shown_ || marker_) Place();
    }
    /// While `owner` lives and is enabled on an active object, Space keeps
    /// the meaning it gives it (a spin, a collect) and presses no focused control.
    void LeaveSpaceTo(Component* owner);

    /// The focused control's pick area; null when the focus is hidden or on nothing.
    BoxCollider* focused() const;
    /// True while the marker is drawn round the focused control.
    bool markerShown() const;
    /// The controls Tab moves through now, in order.
    std::vector<BoxCollider*> Controls() const;
    /// True while the player is typing into a field: its keys are its own.
    bool Typing() const;

private:
    struct ScreenBox {
        float cx = 0, cy = 0, hw = 0, hh = 0;  // screen pixels: centre and half sizes
    };
    struct Placed {
        BoxCollider* collider;  // null: where the focused control was last seen
        float cx, cy, hh;
    };
    struct Remembered {
        Ref<GameObject> cover;  // empty with `screen` set: the screen under every dialog
        bool screen = false;
        Ref<BoxCollider> control;
    };
    /// The topmost dialog or panel that covers the screen, or null.
    GameObject* Cover() const;
    bool InCover(const BoxCollider& c, const GameObject* cover) const;
    /// A control a press would reach now, within the cover; `box` takes where it is on screen.
    bool Focusable(const BoxCollider& c, const GameObject* cover, ScreenBox* box = nullptr) const;
    bool OnScreen(const BoxCollider& c, ScreenBox& box) const;
    /// Every control a press would reach now within the cover, where it is on screen.
    std::vector<Placed> Placeable(const GameObject* cover) const;
    /// Reading order: rows from the top, each from the left.
    static void ReadingOrder(std::vector<Placed>& list);
    void Move(bool back);
    /// Keeps the focus of the cover being left and takes up the one of the cover now on top.
    void FollowCover();
    void BuildMarker();
    void Place();

    World& world_;
    bool shown_ = false;
    Ref<BoxCollider> focused_;
    // Where the focused control was when last seen: Tab goes on from there once it has gone.
    bool hasLast_ = false;
    ScreenBox last_;
    Ref<GameObject> cover_;
    bool coverIsScreen_ = true;  // no dialog or panel covers the screen
    bool coverSeen_ = false;     // the cover was looked at once at least
    std::vector<Remembered> remembered_;
    std::vector<Ref<Component>> spaceOwners_;
    Ref<GameObject> marker_;
};

}  // namespace platform
