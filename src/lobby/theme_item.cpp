/*
 * Passes a tap on a theme button to the main screen, together with the button itself.
 */
#include "lobby/theme_item.h"

#include "core/sound_fx_manager.h"
#include "lobby/main_screen.h"
#include "lobby/reskin_ui.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace game {

void ThemeItem::OnButtonClicked() {
    platform::World& world = platform::World::Current();
    ReskinUI* overlay = world.FindObjectOfType<ReskinUI>();
    // A missing overlay or an unassigned settings panel lets the tap through.
    if (overlay && overlay->settingsPanel && overlay->settingsPanel->activeSelf()) return;
    PlaySound(&SoundFxManager::buttonTapSound);
    world.tweens().PunchScale(gameObject(), {0.2f, 0.2f, 0.2f}, 1.0f);
    MainScreen::instance->OnPlayButtonClicked(myTheme, this);
}

}  // namespace game
