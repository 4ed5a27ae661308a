// Reading and evaluating all 25 paylines of one stopped window.
#include <benchmark/benchmark.h>

#include <string>

#include "core/game.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite_renderer.h"
#include "slots/line_colors.h"
#include "presentation/slot_item_effects.h"
#include "slots/column_manager.h"
#include "slots/column_script.h"
#include "slots/game_operations.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"

namespace {

using platform::GameObject;
using platform::World;

/// Five reels, 25 lines, a pay table: the parts of a machine that a line evaluation touches.
class PaylineMachine {
public:
    PaylineMachine() {
        // No theme scene is loaded: the pay table is built here.
        game::Game::currentTheme = static_cast<game::Themes>(-1);
        world_.BeginBatch();
        auto* sm = world_.CreateGameObject("Slot Manager")->AddComponent<game::SlotManager>();
        // Every cell's object comes from this factory. It captures nothing and reaches the world
        // through World::Current(), so that world must be current whenever the factory runs.
        sm->slotItemPrefab = {"Symbol", [] {
                                  GameObject* go = World::Current().CreateGameObject("Symbol");
                                  go->AddComponent<platform::SpriteRenderer>();
                                  auto* item = go->AddComponent<game::SlotItem>();
                                  for (int i = 0; i < 12; ++i) item->slotItemTextures.push_back("bench/" + std::to_string(i));
                                  auto* fx = go->AddComponent<game::SlotItemEffects>();
                                  // Item and effects component point at each other, so both links
                                  // are set before the object is handed out.
                                  fx->mySlotItemScript = item;
                                  item->myEffectScript = fx;
                                  return go;
                              }};
        auto* pt = world_.CreateGameObject("Pay Table")->AddComponent<game::PayTable>();
        // Nine symbols share one set of rows, so the pay found does not depend on which of them a
        // line shows. The wild table below has larger amounts and one more row, for 2.
        for (game::PayRows* t : {&pt->item1, &pt->item2, &pt->item3, &pt->item4, &pt->item5, &pt->item6, &pt->item7,
                                 &pt->item8, &pt->item9})
            *t = {{5, 100}, {4, 20}, {3, 5}};
        pt->WildInSequanceAmount = {{5, 1000}, {4, 200}, {3, 50}, {2, 10}};
        auto* colors = world_.CreateGameObject("Line Colors")->AddComponent<game::LineColors>();
        colors->lineColors.assign(25, platform::Color::white());
        auto* cm = world_.CreateGameObject("Reels")->AddComponent<game::ColumnManager>();
        for (int c = 0; c < 5; ++c) {
            GameObject* reel = world_.CreateGameObject("Reel", cm->transform());
            // The x positions are -4, -2, 0, 2 and 4, so the five reels are centred on zero.
            reel->transform()->SetPosition({2.0f * static_cast<float>(c) - 4, 1.7f, 0});
            cm->columnScripts.push_back(reel->AddComponent<game::ColumnScript>());
        }
        auto* lm = world_.CreateGameObject("Lines")->AddComponent<game::LineManager>();
        for (int n = 0; n < 25; ++n) {
            auto* line = world_.CreateGameObject("Line", lm->transform())->AddComponent<game::LineItem>();
            for (int i = 0, v = n * 7 + 3; i < 5; ++i, v /= 3) line->rowIndex[static_cast<size_t>(i)] = v % 3;
            line->lineGfx = world_.CreateGameObject("Line Gfx", line->transform());
            lm->lineItemScripts.push_back(line);
        }
        world_.CreateGameObject("Game Operations")->AddComponent<game::GameOperations>();
        world_.EndBatch();
        for (int i = 0; i < 3; ++i) world_.Frame(world_.fixedStep());
    }

    // Puts one symbol into all 20 cells. Lines read only rows 0 to 2, but row 3 is set as well.
    // Call it after the constructor, whose three frames have run by then.
    void Show(int index) {
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 4; ++r) game::ColumnManager::instance->GetSlotItemAt(c, r)->ShowSymbol(index);
    }

private:
    World world_;
};

// The lines are reached through the static instance, not through the machine argument. The
// caller's machine still has to outlive the call, because its world holds the objects.
void Evaluate(benchmark::State& state, PaylineMachine& machine) {
    game::LineManager& lines = *game::LineManager::instance;
    (void)machine;
    for (auto _ : state) {
        // The order matters: the window is read into the lines first, then the combinations are
        // traced on what was read.
        lines.SetLinesItems();
        lines.TraceForCombinations();
        benchmark::DoNotOptimize(lines.lineItemScripts[0]->totalWin);
    }
}

// The window the symbols drew for themselves.
void BM_EvaluateAllLines_DrawnWindow(benchmark::State& state) {
    PaylineMachine machine;
    Evaluate(state, machine);
}
BENCHMARK(BM_EvaluateAllLines_DrawnWindow);

// Every line a five-symbol run: every line looks up its pay and draws its highlight style.
void BM_EvaluateAllLines_AllLinesWin(benchmark::State& state) {
    PaylineMachine machine;
    machine.Show(0);
    Evaluate(state, machine);
}
BENCHMARK(BM_EvaluateAllLines_AllLinesWin);

}  // namespace
