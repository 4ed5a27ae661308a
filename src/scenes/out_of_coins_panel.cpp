/*
 * Assembles a dialog with two buttons, one calling LoadMain and the other HidePanel, and returns
 * it switched off. Both handlers are components of the panel itself and the buttons are its
 * children, so the raw pointers captured by the lambdas belong to the same object tree.
 */
#include "scenes/out_of_coins_panel.h"

#include "lobby/load_s_cene.h"
#include "lobby/panel_manager.h"
#include "scenes/hud_layout.h"
#include "scenes/lobby_widgets.h"

namespace scenes {

using namespace platform;

GameObject* BuildOutOfCoinsPanel() {
    GameObject* panel = MakeDialog("Out Of Coins Panel", nullptr, -7, "OUT OF COINS",
                                   "Your balance is spent. The lobby has free coins: the gift, a video "
                                   "and your level bonus when one is waiting.");
    // SetPosition replaces all three coordinates, so the -7 is given again here.
    panel->transform()->SetPosition({layout::kPopupX, 0, -7});
    Transform* t = panel->transform();
    auto* lobby = panel->AddComponent<game::LoadSCene>();
    TapButton("Out Of Coins Lobby Button", t, {-1.9f, -1.5f, -0.1f}, {2.8f, 0.85f, 0}, "lobby/button_green", "LOBBY",
              [lobby] { lobby->LoadMain(); });
    auto* closer = panel->AddComponent<game::PanelManager>();
    closer->panel = panel;
    TapButton("Out Of Coins Close Button", t, {1.9f, -1.5f, -0.1f}, {2.8f, 0.85f, 0}, "lobby/button_blue", "CLOSE",
              [closer] { closer->HidePanel(); });
    panel->SetActive(false);
    return panel;
}

}  // namespace scenes
