/*
 * Two exposed controls switch the confirmation on and off; neither touches the saved progress.
 */
#include "lobby/reset_panel.h"

namespace game {

ResetPanel::ResetPanel() {
    Expose("ShowReset", [this] { ShowReset(); });
    Expose("NO", [this] { NO(); });
}

void ResetPanel::ShowReset() { ResetPannelGO->SetActive(true); }

void ResetPanel::NO() { ResetPannelGO->SetActive(false); }

}  // namespace game
