// A turning reel: how far its symbols fall in a frame however they hang, and
// a symbol that goes away while the reel turns.
#include <functional>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/time/frame_time.h"
#include "slots/column_script.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/machine_fixture.h"

namespace slots_test {
namespace {

using testing_support::MachineTest;

class ReelTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        WithoutLuckOrPanels();
        BuildMachine();
    }
    game::ColumnScript& reel(int c) { return *columns().columnScripts[static_cast<size_t>(c)]; }
    std::vector<float> Heights(int c) {
        std::vector<float> y;
        for (const auto& item : reel(c).slotItemList) y.push_back(item->transform()->position().y);
        return y;
    }
};

struct HangCase {
    const char* name;
    std::function<void(game::ColumnScript&)> arrange;
};

TEST_F(ReelTest, EverySymbolFallsOneFrameStepInTheWorldHoweverItHangs) {
    const HangCase cases[] = {
        {"symbols on a plain reel", [](game::ColumnScript&) {}},
        {"a stretched reel", [](game::ColumnScript& r) { r.transform()->SetLocalScale({1, 2, 1}); }},
        {"a turned reel", [](game::ColumnScript& r) { r.transform()->SetLocalEulerAngles({0, 0, 90}); }},
        {"a symbol taken off its reel",
         [](game::ColumnScript& r) { r.slotItemList[1]->transform()->SetParent(nullptr); }},
    };
    for (const HangCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RunUntil([&] { return slots().CanSpin(); }, 10));
        slots().SpinButtonClicked();
        Frames(2);
        ASSERT_TRUE(reel(0).isSpinning);
        c.arrange(reel(0));
        for (int frame = 0; frame < 20; ++frame) {
            const std::vector<game::SlotItem*> before = [&] {
                std::vector<game::SlotItem*> items;
                for (const auto& item : reel(0).slotItemList) items.push_back(item.get());
                return items;
            }();
            const std::vector<float> was = Heights(0);
            Frame();
            const float step = slots().ReelSpeed() * platform::Time::deltaTime();
            for (size_t i = 0; i < before.size(); ++i) {
                const float now = before[i]->transform()->position().y;
                if (now > was[i]) continue;  // wrapped to the top of the stack
                EXPECT_NEAR(was[i] - now, step, 1e-4f) << "frame " << frame << ", symbol " << i;
            }
        }
        // The spin ends whatever happened to the reel's symbols.
        ASSERT_TRUE(RunUntil([&] { return !slots().isSpinning; }, 10));
        reel(0).transform()->SetLocalScale({1, 1, 1});
        reel(0).transform()->SetLocalEulerAngles({0, 0, 0});
        for (const auto& item : reel(0).slotItemList) item->transform()->SetParent(reel(0).transform());
    }
}

TEST_F(ReelTest, ASymbolDestroyedWhileItsReelTurnsIsReportedAndTheRestKeepFalling) {
    slots().SpinButtonClicked();
    Frames(2);
    ASSERT_TRUE(reel(0).isSpinning);
    world.Destroy(reel(0).slotItemList[2]->gameObject());
    Frame();
    // The symbols above the gone one keep falling; the reel reports the gap
    // each frame instead of reaching into freed memory.
    const std::vector<float> was = {reel(0).slotItemList[0]->transform()->position().y,
                                    reel(0).slotItemList[1]->transform()->position().y};
    Frames(3);
    EXPECT_LT(reel(0).slotItemList[0]->transform()->position().y, was[0]);
    EXPECT_LT(reel(0).slotItemList[1]->transform()->position().y, was[1]);
    const std::vector<std::string> errors = harness.Errors();
    ASSERT_FALSE(errors.empty());
    for (const std::string& e : errors) EXPECT_NE(e.find("destroyed or unset"), std::string::npos) << e;
    expectedErrors = errors;
    // Closing the game plays out the reel's turn, which meets the gap once more.
    expectedErrors.push_back("OnApplicationQuit of SlotManager on 'Slot Manager': " + errors.back().substr(errors.back().find(": ") + 2));
}

}  // namespace
}  // namespace slots_test
