#pragma once
// The Casino bonus wheel's prize table, as plain functions: the coins each
// segment name pays. The wheel pays by it, the configuration loader refuses a
// segment whose name is not in it, and the simulator values the round from it.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// The coins a segment name pays; none for a name outside the prize table.
std::optional<int32_t> CasinoWheelPrizeOf(const std::string& segment);
/// The segment names that pay, for messages ("100, 250, ... or Jackpot").
std::string CasinoWheelPrizeNames();

}  // namespace game
