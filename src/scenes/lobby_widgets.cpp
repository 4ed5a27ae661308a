/*
 * Layers the lobby's dialogs under a single root: a dimming sprite at the back, then panel, ribbon
 * and texts, each a small z step nearer the camera. Button captions get a font size worked out
 * from their length before the button is made. MakeDialog has to run before EscapePresses, which
 * writes to the Dialog component that MakeDialog adds.
 */
#include "scenes/lobby_widgets.h"

#include "platform/ui/dialog.h"

#include <algorithm>

#include "core/sound_fx_manager.h"
#include "platform/ui/box_collider.h"

namespace scenes {

using namespace platform;

GameObject* MakeOverlay(const std::string& name, Transform* parent, float z) {
    GameObject* root = MakeObject(name, parent, {0, 0, z});
    SpriteRenderer* dim = MakeSprite(name + " Blocker", root->transform(), {0, 0, 0.1f}, {15.2f, 10.2f, 0}, "lobby/dim");
    // The collider copies the sprite's size, so the area that catches presses equals the dimmed
    // area.
    dim->gameObject()->AddComponent<BoxCollider>()->size = dim->size;
    return root;
}

GameObject* MakeDialog(const std::string& name, Transform* parent, float z, const std::string& title,
                       const std::string& message, Vector3 size) {
    GameObject* root = MakeOverlay(name, parent, z);
    root->AddComponent<Dialog>();
    Transform* t = root->transform();
    MakeSprite(name + " Backing", t, {0, 0, 0}, size, "lobby/panel");
    MakeSprite(name + " Ribbon", t, {0, size.y / 2 - 0.1f, -0.05f}, {6.4f, 1.05f, 0}, "lobby/ribbon");
    MakeText(name + " Title", t, {0, size.y / 2 - 0.05f, -0.1f}, title, Style(0.46f, {5.2f, 0.7f, 0}, Color::white(), true));
    if (!message.empty())
        MakeText(name + " Message", t, {0, 0.55f, -0.05f}, message, Fitted(Style(0.34f, {size.x - 1.2f, 2.0f, 0}, kSoftWhite)));
    return root;
}

Button* EscapePresses(GameObject* dialog, Button* control) {
    // Holds a Ref and tests it, so Escape does nothing once the control is gone.
    dialog->GetComponent<Dialog>()->close = [control = Ref<Button>(control)] {
        if (control) control->Press();
    };
    return control;
}

Button* CaptionedButton(const std::string& name, Transform* parent, Vector3 at, Vector3 size, const std::string& picture,
                        const std::string& caption) {
    // Capital letters of the bold face are about 0.72 of their height wide.
    const float byWidth = size.x * 0.92f / (0.72f * static_cast<float>(std::max<size_t>(caption.size(), 1)));
    // The smaller limit wins. "COLLECT 000,000" (15 characters) on a 3.6 by 0.85 button gets 0.357
    // from height and about 0.307 from width, so 0.307. An empty caption counts as one character,
    // which avoids a division by zero.
    const TextStyle style = Style(std::min(size.y * 0.42f, byWidth), {size.x * 0.92f, size.y, 0}, Color::white(), true);
    return MakeUiButton(name, parent, at, size, picture, caption, &style);
}

Button* TapButton(const std::string& name, Transform* parent, Vector3 at, Vector3 size, const std::string& picture,
                  const std::string& caption, std::function<void()> fn) {
    Button* b = CaptionedButton(name, parent, at, size, picture, caption);
    b->AddListener([fn = std::move(fn)] {
        game::PlaySound(&game::SoundFxManager::buttonTapSound);
        fn();
    });
    return b;
}

}  // namespace scenes
