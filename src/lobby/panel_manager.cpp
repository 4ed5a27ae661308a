/*
 * Both exposed controls go through Set, so the check for an unassigned panel lives in one place.
 */
#include "lobby/panel_manager.h"

#include "platform/log/log.h"

namespace game {

PanelManager::PanelManager() {
    Expose("ShowPanel", [this] { ShowPanel(); });
    Expose("HidePanel", [this] { HidePanel(); });
}

void PanelManager::ShowPanel() { Set(true); }

void PanelManager::HidePanel() { Set(false); }

void PanelManager::Set(bool shown) {
    if (!panel) {
        // Names the owning object, so the one with the empty setting can be found from the log.
        platform::Log::Error("PanelManager on '" + gameObject()->name() + "': the panel is not assigned");
        return;
    }
    panel->SetActive(shown);
}

}  // namespace game
