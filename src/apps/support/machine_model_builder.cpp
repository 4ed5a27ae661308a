#include "apps/support/machine_model_builder.h"

#include "apps/support/reel_probe.h"
#include "bonus/casino_wheel_prizes.h"
#include "bonus/egipt_bonus_controller.h"

namespace app {

game::MachineModel BuildMachineModel(std::shared_ptr<const scenes::GameData> data, game::Themes theme, int lines,
                                     int bet) {
    game::MachineModel m;
    const ReelProbe::Measured measured = ReelProbe::Measure(data, theme);
    m.reels = measured.reels;
    m.secondsPerSpin = measured.secondsPerSpin;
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
    // The bonus rounds as the simulator plays them: the Egypt round's first
    // prize taken at once; the Casino wheel spun once, stopping anywhere on
    // its turn with equal chance, so each segment pays by its share of it.
    if (theme == game::Themes::Egypt) m.bonusRoundValue = game::EgiptBonusController::ExpectedPrize(bet);
    if (theme == game::Themes::Casino) {
        double degrees = 0, value = 0;
        for (const auto& segment : data->casinoWheel) {
            degrees += segment.degrees;
            value += segment.degrees * game::CasinoWheelPrizeOf(segment.name).value_or(0);
        }
        m.bonusRoundValue = degrees > 0 ? value / degrees : 0;
    }
    return m;
}

}  // namespace app
