/*
 * Checks keyframe sampling on a bare clip, then cross-fading on an object in a headless world. The
 * fade has to start from the object's current position, so the second test turns back midway
 * through a fade and steps the world to watch the motion.
 */
#include "platform/ui/animation.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace {

using namespace platform;

TEST(AnimationTest, ClipsSampleBetweenKeysAndHoldTheLast) {
    AnimationClip clip{"Slide", {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {10, 4, 0}}}};
    EXPECT_EQ(clip.Sample(-1), (Vector3{0, 0, 0}));
    EXPECT_EQ(clip.Sample(0.5f), (Vector3{5, 0, 0}));
    EXPECT_EQ(clip.Sample(1.5f), (Vector3{10, 2, 0}));
    EXPECT_EQ(clip.Sample(9), (Vector3{10, 4, 0}));
    clip.loop = true;
    // The clip lasts 2 s, so looping takes 2.5 back to 0.5, half-way between the first two keys.
    EXPECT_EQ(clip.Sample(2.5f), (Vector3{5, 0, 0}));
}

TEST(AnimationTest, CrossFadeBlendsFromWhereTheObjectStands) {
    World world;
    GameObject* go = world.CreateGameObject("Strip");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip({"Page1", {{0, {0, 0, 0}}}});
    anim->AddClip({"Page2", {{0, {-15, 0, 0}}}});
    anim->CrossFade("Page2", 0.5f);
    world.RunFor(0.25);
    // Half of a 0.5 s fade from 0 to -15 gives -7.5; the tolerance covers one 1/60 s step, which
    // moves 0.5.
    const float halfway = go->transform()->localPosition().x;
    EXPECT_NEAR(halfway, -7.5f, 0.6f);
    // Turned back half-way: it slides back from there, not from the far page.
    anim->CrossFade("Page1", 0.5f);
    world.RunFor(1.0 / 60);
    EXPECT_LT(go->transform()->localPosition().x, 0);
    EXPECT_GT(go->transform()->localPosition().x, halfway - 0.1f);
    world.RunFor(0.6);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(anim->isPlaying());
    Log::Clear();
    anim->CrossFade("Page3");
    EXPECT_EQ(anim->clip(), "Page1");
    ASSERT_FALSE(Log::All().empty());
    EXPECT_NE(Log::All().back().text.find("no clip named 'Page3'"), std::string::npos);
}

}  // namespace
