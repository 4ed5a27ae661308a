#pragma once
// The tag of a win popup on screen; the spin controller looks for it to
// lengthen its pauses while a celebration is showing.
namespace game {

inline constexpr const char* kEffectPopTag = "EffectPop";

}  // namespace game
