/*
 * Checks which parts of the output must be drawn again when the list of drawn items changes
 * between frames. Each Update compares its list with the one from the call before, so the calls in
 * a test build on each other. It returns false when the whole frame must be drawn, and true when
 * the rectangles it gives back are enough.
 */
#include "platform/render/frame_damage.h"

#include <gtest/gtest.h>

namespace {

using platform::FrameDamage;
using platform::PixelRect;

const PixelRect kOutput{0, 0, 1200, 800};

TEST(FrameDamage, OnlyWhatChangedIsDrawnAgain) {
    FrameDamage damage;
    std::vector<PixelRect> rects;
    const std::vector<FrameDamage::Drawn> still = {{1, {0, 0, 1200, 800}}, {2, {10, 10, 50, 50}}, {3, {500, 500, 40, 40}}};
    EXPECT_FALSE(damage.Update(7, still, kOutput, rects)) << "the first frame is drawn whole";
    EXPECT_TRUE(damage.Update(7, still, kOutput, rects));
    EXPECT_TRUE(rects.empty());
    // Item 3 moves: its old and new places, merged where they touch.
    auto moved = still;
    // The old place spans x 500 to 540 and the new one 520 to 560, so one box from 500 to 560
    // covers both.
    moved[2] = {4, {520, 500, 40, 40}};
    EXPECT_TRUE(damage.Update(7, moved, kOutput, rects));
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (PixelRect{500, 500, 60, 40}));
    // An item that goes away leaves its place to draw again; one that comes, its own.
    auto fewer = moved;
    fewer.pop_back();
    fewer.push_back({9, {1190, 790, 30, 30}});
    EXPECT_TRUE(damage.Update(7, fewer, kOutput, rects));
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1], (PixelRect{1190, 790, 10, 10})) << "clipped to the output";
}

TEST(FrameDamage, ALayoutChangeOrMuchChangedIsDrawnWhole) {
    FrameDamage damage;
    std::vector<PixelRect> rects;
    const std::vector<FrameDamage::Drawn> frame = {{1, {0, 0, 100, 100}}};
    damage.Update(7, frame, kOutput, rects);
    EXPECT_FALSE(damage.Update(8, frame, kOutput, rects)) << "another layout";
    EXPECT_FALSE(damage.Update(8, {{2, {0, 0, 1200, 800}}}, kOutput, rects)) << "the whole output changed";
    damage.Forget();
    // The list is the same as in the call before, so only Forget can make this a whole draw.
    EXPECT_FALSE(damage.Update(8, {{2, {0, 0, 1200, 800}}}, kOutput, rects)) << "the pixels were lost";
    // Many small changes far apart are drawn as a few boxes.
    std::vector<FrameDamage::Drawn> many, moved;
    for (int i = 0; i < 40; ++i) {
        many.push_back({static_cast<uint64_t>(100 + i), {i * 25, 0, 10, 10}});
        moved.push_back({static_cast<uint64_t>(200 + i), {i * 25, 20, 10, 10}});
    }
    damage.Update(8, many, kOutput, rects);
    // Forty items move down by 20, which leaves 80 small places, old and new, to be covered by at
    // most 8 boxes.
    EXPECT_TRUE(damage.Update(8, moved, kOutput, rects));
    EXPECT_LE(rects.size(), 8u);
}

}  // namespace
