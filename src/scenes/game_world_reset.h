#pragma once
// ResetGameWorld: the game keeps its shared state in per-thread statics (the
// Parts' static fields and singletons: Game's balance and theme, the
// `instance` of every per-scene and long-lived component, the logged-in flag,
// the panel flags, the coin and jackpot events, a forced reel window). A new
// game world on a thread must not inherit any of it from the world that ran
// there before: the program, the simulator's workers and every test fixture
// call this once when they start a world, before its first scene is built.
namespace scenes {

/// Puts every per-thread game state back to its value at process start, and
/// empties the thread's log.
void ResetGameWorld();

}  // namespace scenes
