#include "apps/support/machine_model_builder.h"

#include "apps/support/reel_probe.h"

namespace app {

game::MachineModel BuildMachineModel(std::shared_ptr<const scenes::GameData> data, game::Themes theme, int lines,
                                     int bet) {
    game::MachineModel m;
    m.reels = ReelProbe::Measure(data, theme);
    const scenes::GameData::Theme& t = data->themes.at(static_cast<size_t>(theme));
    m.pays.items = t.items;
    m.pays.WildInSequanceAmount = t.WildInSequanceAmount;
    m.autoSpinActive = t.autoSpinActive;
    for (int i = 0; i < lines && i < scenes::GameData::kLines; ++i) m.lines.push_back(data->lines[static_cast<size_t>(i)].rowIndex);
    m.betPerLine = bet;
    m.probality = data->machine.probality;
    m.restartMin = data->machine.restartMin;
    m.minForGambling = data->machine.minForGambling;
    m.minForWheel = data->machine.minForWheel;
    m.minForTeasure = data->machine.minForTeasure;
    for (const auto& s : data->wheel.slices) m.wheelSlices.push_back({s.probability, s.multiPlexer});
    m.treasureChests = data->treasure.chests;
    for (const auto& r : data->treasure.rewards) m.treasureRewards.push_back({r.probability, r.multiPlexer});
    return m;
}

}  // namespace app
