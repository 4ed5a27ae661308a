/*
 * Shows and hides one assigned panel, with both handlers exposed by name. Without a panel, opening
 * and closing do nothing, and Start logs an error that names the object.
 */
#include "lobby/ui_panel_controller.h"

#include "platform/log/log.h"

namespace game {

UIPanelController::UIPanelController() {
    Expose("OpenPanel", [this] { OpenPanel(); });
    Expose("ClosePanel", [this] { ClosePanel(); });
}

void UIPanelController::Start() {
    if (!panel) {
        platform::Log::Error("UIPanelController on '" + gameObject()->name() + "': the panel is not assigned");
        return;
    }
    panel->SetActive(false);
}

void UIPanelController::OpenPanel() {
    if (panel) panel->SetActive(true);
}

void UIPanelController::ClosePanel() {
    if (panel) panel->SetActive(false);
}

}  // namespace game
