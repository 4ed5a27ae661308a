/*
 * Steps a tween service by hand, mostly in frames of 1/60 s, and checks where the objects stand
 * after a known number of steps. The fixture holds a world that makes and destroys the objects and
 * a separate service that moves them, so tween time and object lifetime advance independently. The
 * earlier tests cover start and end values, delays, replacement, callbacks and stopping. The later
 * ones run many tweens side by side and compare them, bit for bit, with the curve itself or with a
 * twin object moved by a service of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

// Sixty of these steps must finish a tween of 1 s and fifty-nine must not; the frame counts in the
// tests rest on that.
constexpr float kFrame = 1.0f / 60.0f;

// A world for the objects, and a service of our own so each test decides when
// tweens advance.
class TweenServiceTest : public ::testing::Test {
protected:
    // Drains what was logged before the test, including anything the fixture's members logged
    // while being built, so a test that counts log lines sees its own.
    void SetUp() override { Log::TakeNew(); }

    /// Advances the service frame by frame.
    void Frames(int n) {
        // Steps the service alone: the world gets no frame here, so an object marked for
        // destruction would stay until DestroyNow or a direct world.Frame.
        for (int i = 0; i < n; ++i) tweens.Update(kFrame);
    }
    /// Destroys an object or component the way the world does: at the end of a frame.
    void DestroyNow(Object* target) {
        // Destroy needs the following world frame to take effect. That frame does not reach the
        // fixture's service, so no tween time passes and frame counts around this call stay exact.
        world.Destroy(target);
        world.Frame(kFrame);
    }
    Graphic* AddGraphic(GameObject* owner, float alpha) {
        auto* g = owner->AddComponent<Graphic>();
        g->color.a = alpha;
        return g;
    }

    // The order of these members matters: go is made from world, so world must be built first, and
    // on teardown the service goes before the world whose objects it refers to.
    World world;
    TweenService tweens;
    GameObject* go = world.CreateGameObject("target");
};

// The move is begun before the default changes and must keep easeOutExpo to its end. At half time
// the linear value is 10 * 0.5 = 5, and the one that names easeInQuad is 10 * 0.5 * 0.5 = 2.5, so
// a named ease wins over the new default.
TEST_F(TweenServiceTest, DefaultEaseIsCapturedWhenATweenStarts) {
    EXPECT_EQ(tweens.defaultEase(), Ease::easeOutExpo);
    tweens.MoveTo(go, {10, 0, 0}, 1);
    tweens.SetDefaultEase(Ease::linear);
    // Starts outside the 0 to 10 range, so a callback that did not run cannot pass for a result.
    float plain = -1, named = -1;
    tweens.Value(0, 10, 1, [&](float v) { plain = v; });
    tweens.Value(0, 10, 1, [&](float v) { named = v; }, {.ease = Ease::easeInQuad});

    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->position().x, Evaluate(Ease::easeOutExpo, 0, 10, 0.5f));
    EXPECT_FLOAT_EQ(plain, 5);
    EXPECT_FLOAT_EQ(named, 2.5f);
    EXPECT_EQ(tweens.defaultEase(), Ease::linear) << "the default stays until changed";
}

// One case per animated property: start it, then read whether the object sits
// on the start or the target value.
struct PropertyCase {
    const char* name;
    // Takes the options by value, so a case can add to them, as the local move does, and hand the
    // test's onComplete on to the service.
    std::function<void(TweenService&, GameObject*, TweenOptions)> start;
    std::function<bool(GameObject*)> atStart;
    std::function<bool(GameObject*)> atTarget;
};

// Needs a first child that carries a Graphic, which the To test builds for each root before it
// starts a case.
Graphic* ChildGraphic(GameObject* go) { return go->transform()->GetChild(0)->gameObject()->GetComponent<Graphic>(); }

// Targets are compared with ==, so the end value has to be the given one and not the last
// interpolated result. The rotation shows this best: 270 degrees is a quarter turn backwards by
// the short way, yet must read as 270 at the end.
std::vector<PropertyCase> ToCases() {
    const Vector3 p{5.25f, -3.5f, 0.75f};
    return {
        {"MoveTo", [=](TweenService& s, GameObject* g, TweenOptions o) { s.MoveTo(g, p, 1, std::move(o)); },
         [](GameObject* g) { return g->transform()->position() == Vector3{1, 2, 0}; },
         [=](GameObject* g) { return g->transform()->position() == p; }},
        {"MoveTo local",
         [=](TweenService& s, GameObject* g, TweenOptions o) {
             // The root stands at (1, 2, 0), which tells the two spaces apart: taken as a world
             // position, the target (5.25, -3.5, 0.75) would leave the child at local (4.25, -5.5,
             // 0.75) and the case would fail.
             o.local = true;
             s.MoveTo(g->transform()->GetChild(0)->gameObject(), p, 1, std::move(o));
         },
         [](GameObject* g) { return g->transform()->GetChild(0)->localPosition() == Vector3{}; },
         [=](GameObject* g) { return g->transform()->GetChild(0)->localPosition() == p; }},
        {"ScaleTo", [=](TweenService& s, GameObject* g, TweenOptions o) { s.ScaleTo(g, p, 1, std::move(o)); },
         [](GameObject* g) { return g->transform()->localScale() == Vector3::one(); },
         [=](GameObject* g) { return g->transform()->localScale() == p; }},
        {"RotateTo",
         [](TweenService& s, GameObject* g, TweenOptions o) { s.RotateTo(g, {0, 90, 270}, 1, std::move(o)); },
         [](GameObject* g) { return g->transform()->eulerAngles() == Vector3{}; },
         [](GameObject* g) { return g->transform()->eulerAngles() == Vector3{0, 90, 270}; }},
        {"FadeTo", [](TweenService& s, GameObject* g, TweenOptions o) { s.FadeTo(g, 0.25f, 1, std::move(o)); },
         [](GameObject* g) { return g->GetComponent<Graphic>()->color.a == 1 && ChildGraphic(g)->color.a == 0.5f; },
         [](GameObject* g) {
             // Root and child begin at alphas 1 and 0.5 and must both end on 0.25: a fade sets the
             // same target for the whole subtree.
             return g->GetComponent<Graphic>()->color.a == 0.25f && ChildGraphic(g)->color.a == 0.25f;
         }},
    };
}

TEST_F(TweenServiceTest, ToTweensEndExactlyOnTargetAfterTheirDuration) {
    for (const PropertyCase& c : ToCases()) {
        SCOPED_TRACE(c.name);
        // A fresh root for each case, since the previous case has left its own at the target.
        GameObject* root = world.CreateGameObject("root");
        root->transform()->SetPosition({1, 2, 0});
        AddGraphic(root, 1);
        GameObject* child = world.CreateGameObject("child", root->transform());
        AddGraphic(child, 0.5f);
        child->SetActive(false);  // fades reach inactive children too

        // The target is checked inside the callback and kept in a flag; a check after the frame
        // could not tell whether the value or the callback came first.
        bool completed = false, targetWhenCompleted = false;
        c.start(tweens, root, {.onComplete = [&] {
                                   completed = true;
                                   targetWhenCompleted = c.atTarget(root);
                               }});
        EXPECT_TRUE(c.atStart(root)) << "a To tween changes nothing before its first step";

        // Stops one frame short, at 59/60 s, to show that the tween neither completes early nor
        // touches the target too soon.
        Frames(59);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(c.atTarget(root));
        Frames(1);
        EXPECT_TRUE(completed) << "60 frames of 1/60 s finish a 1 s tween";
        EXPECT_TRUE(targetWhenCompleted) << "the end value is applied before onComplete";
        EXPECT_EQ(tweens.Count(), 0u);
    }
}

TEST_F(TweenServiceTest, FromTweensJumpToTheGivenValueAndReturn) {
    go->transform()->SetPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 2, 2});
    go->transform()->SetEulerAngles({0, 0, 30});
    Graphic* own = AddGraphic(go, 0.8f);
    Graphic* child = AddGraphic(world.CreateGameObject("child", go->transform()), 0.4f);

    tweens.MoveFrom(go, {1, 12, 3}, 1);
    tweens.ScaleFrom(go, {0, 0, 0}, 1);
    tweens.RotateFrom(go, {0, 90, 0}, 1);
    tweens.FadeFrom(go, 0, 1);
    Transform* t = go->transform();
    EXPECT_EQ(t->position(), (Vector3{1, 12, 3}));
    EXPECT_EQ(t->localScale(), Vector3::zero());
    EXPECT_EQ(t->eulerAngles(), (Vector3{0, 90, 0}));
    EXPECT_EQ(own->color.a, 0);
    EXPECT_EQ(child->color.a, 0);

    Frames(30);
    EXPECT_GT(t->position().y, 2);
    EXPECT_LT(t->position().y, 12);
    EXPECT_GT(child->color.a, 0);
    EXPECT_LT(child->color.a, 0.4f);

    Frames(30);
    EXPECT_EQ(t->position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(t->eulerAngles(), (Vector3{0, 0, 30}));
    EXPECT_EQ(own->color.a, 0.8f) << "each graphic returns to its own alpha";
    EXPECT_EQ(child->color.a, 0.4f);
}

// With no duration and no delay the value is set and onComplete runs before the call returns, and
// no tween is left behind. A delay holds back even a zero-length tween.
TEST_F(TweenServiceTest, ZeroDurationJumpsAtOnceAndDelaysWait) {
    bool completed = false;
    tweens.MoveTo(go, {0, 3, 0}, 0, {.onComplete = [&] { completed = true; }});
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 3, 0}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.Count(), 0u);
    EXPECT_FALSE(tweens.IsTweening(go));

    float value = 0;
    tweens.Value(0, 7, 0, [&](float v) { value = v; });
    EXPECT_EQ(value, 7);

    // A delayed tween reads its start value when the delay has passed.
    tweens.MoveTo(go, {10, 3, 0}, 1, {.ease = Ease::linear, .delay = 0.5f});
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.Update(0.25f);
    // Moved while the delay still runs. The tween must start from x = 4, so half a second later
    // the linear move stands at 4 + (10 - 4) * 0.5 = 7; a start read at the call would give 5.
    go->transform()->SetPosition({4, 3, 0});
    tweens.Update(0.25f);
    EXPECT_EQ(go->transform()->position().x, 4);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 7);

    // Still waiting after 0.25 s; the update that brings the wait to 0.5 s makes the whole jump.
    tweens.ScaleTo(go, {3, 3, 3}, 0, {.delay = 0.5f});
    tweens.Update(0.25f);
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());
    tweens.Update(0.25f);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenServiceTest, TweensOfADestroyedObjectAreDroppedSilently) {
    bool completed = false;
    int steps = 0;
    tweens.MoveTo(go, {5, 0, 0}, 1, {.onComplete = [&] { completed = true; }});
    tweens.Value(go, "coins", 0, 100, 1, [&](float) { ++steps; });
    // This one ends by itself within the 70 frames, so the final count of 0 covers both the
    // dropped tweens and the finished one.
    tweens.Value(0, 1, 1, [](float) {});  // unowned: unaffected
    Frames(10);
    EXPECT_EQ(steps, 10);

    DestroyNow(go);
    EXPECT_NO_THROW(Frames(60));
    EXPECT_FALSE(completed);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(tweens.Count(), 0u);
}

// One fade drives both graphics. Losing the child's halfway must neither throw nor end the fade
// for the root's, which still has to reach exactly 0.
TEST_F(TweenServiceTest, AFadeSkipsAGraphicDestroyedOnTheWay) {
    Graphic* own = AddGraphic(go, 1);
    Graphic* doomed = AddGraphic(world.CreateGameObject("child", go->transform()), 1);
    tweens.FadeTo(go, 0, 1);
    Frames(30);
    DestroyNow(doomed);
    EXPECT_NO_THROW(Frames(30));
    EXPECT_EQ(own->color.a, 0);
}

// Replacement goes by object and property: the second move takes the first one's place, whose
// onComplete is then not called, while the scale counts as a tween of its own.
TEST_F(TweenServiceTest, ATweenOfTheSamePropertyReplacesTheRunningOne) {
    bool firstDone = false, secondDone = false;
    tweens.MoveTo(go, {10, 0, 0}, 1, {.onComplete = [&] { firstDone = true; }});
    Frames(30);
    tweens.MoveTo(go, {-4, 0, 0}, 1, {.onComplete = [&] { secondDone = true; }});
    tweens.ScaleTo(go, {2, 2, 2}, 1);  // another property runs alongside
    EXPECT_EQ(tweens.Count(), 2u);

    Frames(60);
    EXPECT_EQ(go->transform()->position(), (Vector3{-4, 0, 0}));
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);

    // A delayed tween replaces the running one only when it begins.
    tweens.MoveTo(go, {1, 0, 0}, 1);
    // Waits 2 s and runs 0.5 s, 150 frames in all: the first 60 let the earlier move finish at (1,
    // 0, 0), the other 90 complete this one.
    tweens.MoveTo(go, {0, 6, 0}, 0.5f, {.delay = 2});
    Frames(60);
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 0, 0}));
    Frames(90);
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 6, 0}));
}

TEST_F(TweenServiceTest, PunchScaleShakesAroundTheScaleAndReturnsToIt) {
    tweens.SetDefaultEase(Ease::linear);  // punch keeps its own curve
    go->transform()->SetLocalScale({2, 2, 2});
    bool completed = false;
    tweens.PunchScale(go, {0.2f, 0.2f, 0.2f}, 1, {.onComplete = [&] { completed = true; }});
    // Both start at the resting scale, so the shake has to pass it on either side to move them.
    // The upper bound is the rest plus the punch, 2 + 0.2 = 2.2. The sixtieth frame, left out of
    // the loop, puts back exactly 2.
    float lo = 2, hi = 2;
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        lo = std::min(lo, go->transform()->localScale().x);
        hi = std::max(hi, go->transform()->localScale().x);
    }
    EXPECT_GT(hi, 2.1f);
    EXPECT_LE(hi, 2.2f);
    EXPECT_LT(lo, 1.97f);
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenServiceTest, ValueTweenReportsEveryStepThenCompletes) {
    std::vector<float> values;
    int completedAfter = -1;
    // The callback stores how many values had arrived by then, so 30 proves that it ran after the
    // last step. Half a second is 30 frames, and the fifteenth, values[14], is halfway: 100 - 60 *
    // 0.5 = 70.
    tweens.Value(100, 40, 0.5f, [&](float v) { values.push_back(v); },
                 {.ease = Ease::linear, .onComplete = [&] { completedAfter = static_cast<int>(values.size()); }});
    Frames(30);
    ASSERT_EQ(values.size(), 30u);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i], values[i - 1]);
    EXPECT_FLOAT_EQ(values[14], 70);
    EXPECT_EQ(values.back(), 40);
    EXPECT_EQ(completedAfter, 30) << "onComplete runs once, after the last step";
    Frames(5);
    EXPECT_EQ(values.size(), 30u);
}

// A value tween is identified by owner and name together. Of the four started here just the first
// is replaced: the same owner with another name, or another owner with the same name, runs
// alongside.
TEST_F(TweenServiceTest, ValueTweenIsReplacedBySameOwnerAndName) {
    GameObject* other = world.CreateGameObject("other");
    float coins = -1, win = -1, otherCoins = -1;
    int firstSteps = 0;
    bool firstDone = false;
    tweens.Value(go, "coins", 0, 100, 1, [&](float) { ++firstSteps; }, {.onComplete = [&] { firstDone = true; }});
    Frames(30);
    tweens.Value(go, "coins", 50, 0, 1, [&](float v) { coins = v; });
    tweens.Value(go, "currentWin", 0, 8, 1, [&](float v) { win = v; });
    tweens.Value(other, "coins", 0, 9, 1, [&](float v) { otherCoins = v; });
    EXPECT_EQ(tweens.Count(), 3u);

    Frames(60);
    EXPECT_EQ(firstSteps, 30);
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(win, 8);
    EXPECT_EQ(otherCoins, 9);
}

// The second tween is added while Update is still running. It counts at once but gets no step from
// that update, so a chain of tweens does not use the same frame time twice.
TEST_F(TweenServiceTest, TweensStartedFromACallbackTakeTheirFirstStepNextUpdate) {
    int secondSteps = 0;
    tweens.Value(0, 1, 0.5f, [](float) {},
                 {.onComplete = [&] { tweens.Value(0, 1, 0.5f, [&](float) { ++secondSteps; }); }});
    tweens.Update(0.5f);
    EXPECT_EQ(secondSteps, 0);
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.Update(0.25f);
    EXPECT_EQ(secondSteps, 1);

    // A callback may stop its own tween: it then does not complete.
    bool completed = false;
    TweenId self = 0;
    // The callback reads self by reference, which works because a tween with a duration calls back
    // from Update, after the id has been assigned. Update(1) overshoots the 0.1 s, so the step
    // that stops the tween is also the one that would have completed it.
    self = tweens.Value(0, 1, 0.1f, [&](float) { tweens.Stop(self); }, {.onComplete = [&] { completed = true; }});
    tweens.Update(1);
    EXPECT_FALSE(completed);
}

TEST_F(TweenServiceTest, ACallbackThatThrowsIsLoggedAndTheTweenCarriesOn) {
    Log::SetQuiet(true);
    // Left unset on purpose: using it throws, which gives both callbacks an error to raise.
    Ref<GameObject> missing;
    float last = 0;
    tweens.Value(0, 1, 0.5f,
                 [&](float v) {
                     // Stored before the throw, so the test can see that the steps went on up to
                     // the end value 1.
                     last = v;
                     missing->SetName("x");
                 },
                 {.onComplete = [&] { missing->SetName("y"); }});
    EXPECT_NO_THROW(Frames(30));
    Log::SetQuiet(false);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(tweens.Count(), 0u);
    auto lines = Log::TakeNew();
    // Thirty steps and one onComplete each throw once and log one line: 30 + 1 = 31.
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines.back().level, Log::Level::Error);
    EXPECT_NE(lines.back().text.find("destroyed or unset"), std::string::npos);
}

TEST_F(TweenServiceTest, StopStopAllAndIsTweening) {
    GameObject* other = world.CreateGameObject("other");
    bool completed = false;
    TweenId move = tweens.MoveTo(go, {5, 0, 0}, 1, {.onComplete = [&] { completed = true; }});
    tweens.ScaleTo(go, {2, 2, 2}, 1);
    tweens.Value(go, "coins", 0, 1, 1, [](float) {});
    // Five seconds outlast the 60 frames run below, so this is the one tween still counted at the
    // end.
    tweens.MoveTo(other, {5, 0, 0}, 5);
    EXPECT_TRUE(tweens.IsTweening(go));
    EXPECT_EQ(tweens.Count(), 4u);

    Frames(30);
    float x = go->transform()->position().x;
    tweens.Stop(move);
    tweens.Stop(12345);  // unknown: nothing happens
    Frames(30);
    EXPECT_EQ(go->transform()->position().x, x) << "a stopped tween stays where it stood";
    EXPECT_FALSE(completed);

    tweens.StopAll(go);
    EXPECT_FALSE(tweens.IsTweening(go));
    EXPECT_TRUE(tweens.IsTweening(other));
    EXPECT_EQ(tweens.Count(), 1u);

    // A null target is refused by the call itself, not by a later update.
    EXPECT_THROW(tweens.MoveTo(nullptr, {1, 1, 1}, 1), MissingReference);
}

// Every step of a move lands exactly on the curve's value at the step's
// progress, for every curve, whether the tween leads its run or follows it.
TEST_F(TweenServiceTest, EveryStepLandsExactlyOnTheCurve) {
    const Vector3 from{1, 2, 3}, to{-4, 5.5f, 0.25f};
    const float seconds = 0.7f;  // not a whole number of frames
    // Walks the curves by number from 0 through punch; a curve numbered after punch would not be
    // covered.
    for (int e = 0; e <= static_cast<int>(Ease::punch); ++e) {
        const Ease ease = static_cast<Ease>(e);
        SCOPED_TRACE(EaseName(ease));
        GameObject* lead = world.CreateGameObject("lead");
        GameObject* follower = world.CreateGameObject("follower");
        // Both begin between the same two updates, with the same curve and length, so the second
        // can follow the first one's reading of the curve. Positions are compared exactly, so any
        // rounding difference between the two paths shows.
        for (GameObject* g : {lead, follower}) {
            g->transform()->SetPosition(from);
            tweens.MoveTo(g, to, seconds, {.ease = ease});
        }
        double elapsed = 0;
        // The 0.7 s are used up by the 42nd update; the frames after it check that a finished move
        // stays where its curve ends.
        for (int frame = 0; frame < 45; ++frame) {
            tweens.Update(kFrame);
            elapsed += kFrame;
            // Summed and divided in double, then narrowed to float: with an exact comparison, a
            // float sum could drift to a slightly different t. The margin of 1e-6 lets a sum that
            // falls just short of the end count as finished.
            const float t = elapsed >= seconds - 1e-6 ? 1 : static_cast<float>(elapsed / seconds);
            const Vector3 expected = Evaluate(ease, from, to, t);
            ASSERT_EQ(lead->transform()->position(), expected) << "frame " << frame;
            ASSERT_EQ(follower->transform()->position(), expected) << "frame " << frame;
        }
        EXPECT_EQ(tweens.Count(), 0u);
    }
}

// Tweens begun together on one curve share one reading of it. Each must still
// move exactly as it would alone, whatever happens to the tweens around it:
// stopped, replaced, their object destroyed, or begun a few frames later.
TEST_F(TweenServiceTest, TweensBegunTogetherMoveExactlyAsTheyWouldAlone) {
    constexpr int kObjects = 7;
    struct Pair {
        GameObject* together;
        GameObject* alone;
        TweenService solo;  // the lone object's own service
        TweenId ids[2] = {0, 0};
    };
    // Sized once and not grown, so the references to its elements taken below stay valid.
    std::vector<Pair> pairs(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        Pair& p = pairs[i];
        p.together = world.CreateGameObject("together");
        p.alone = world.CreateGameObject("alone");
        // Different starting points, so a curve reading may be shared but each object's start and
        // target may not.
        for (GameObject* g : {p.together, p.alone}) g->transform()->SetPosition({0.5f * i, -1.25f * i, 0});
    }
    auto move = [&](int i, const Vector3& to, float seconds = 1) {
        Pair& p = pairs[i];
        // Ids belong to the service that gave them, so the shared and the lone tween each keep
        // their own for stop.
        p.ids[0] = tweens.MoveTo(p.together, to, seconds, {.ease = Ease::elastic});
        p.ids[1] = p.solo.MoveTo(p.alone, to, seconds, {.ease = Ease::elastic});
    };
    auto stop = [&](int i) {
        tweens.Stop(pairs[i].ids[0]);
        pairs[i].solo.Stop(pairs[i].ids[1]);
    };
    // Steps the shared service and the lone ones in lockstep and compares after each frame. A
    // failed ASSERT here leaves the lambda, not the test.
    auto frames = [&](int n) {
        for (int f = 0; f < n; ++f) {
            tweens.Update(kFrame);
            for (Pair& p : pairs) p.solo.Update(kFrame);
            for (int i = 0; i < kObjects; ++i) {
                Pair& p = pairs[i];
                if (!p.together) continue;
                ASSERT_EQ(p.together->transform()->position(), p.alone->transform()->position())
                    << "object " << i << " scale " << p.together->transform()->localScale().x;
                ASSERT_EQ(p.together->transform()->localScale(), p.alone->transform()->localScale()) << "object " << i;
            }
        }
    };

    // Objects 0 to 2 form the first group. The calls below remove or restart its members one at a
    // time, with frames in between, so that a wrong clock or a skipped neighbour shows in the next
    // comparison.
    for (int i = 0; i < 3; ++i) move(i, {1.0f * i, 4, 0});
    frames(10);
    move(3, {-2, 1, 0});  // a second group, ten frames behind the first
    move(4, {-3, 1, 0});
    move(6, {-4, 1, 0}, 0.5f);  // begun with them, over another time
    frames(5);
    stop(3);  // the second group's first: the next keeps its own clock
    frames(5);
    stop(1);  // inside the first group
    frames(3);
    world.Destroy(pairs[0].together);  // the first group's first
    world.Destroy(pairs[0].alone);
    world.Frame(kFrame);
    // The world's frame has destroyed both objects; clearing the pointer makes the comparison loop
    // skip this pair instead of reading them.
    pairs[0].together = nullptr;
    frames(3);
    move(2, {7, 7, 0});  // replaces its running tween, on a new clock
    move(5, {0, -6, 0});
    for (int i : {4, 5}) {  // a scale begun in the same frame: another property
        tweens.ScaleTo(pairs[i].together, {2, 3, 1}, 1, {.ease = Ease::elastic});
        pairs[i].solo.ScaleTo(pairs[i].alone, {2, 3, 1}, 1, {.ease = Ease::elastic});
    }
    // Longer than the 1 s of the tweens begun last, so all of them have ended when the count is
    // read.
    frames(70);
    EXPECT_EQ(tweens.Count(), 0u);
    // Checks against a fixed value as well, since two objects that both stood still would also
    // agree with each other.
    EXPECT_EQ(pairs[5].together->transform()->position(), (Vector3{0, -6, 0}));
}

// A run of moves whose objects hang from different parents (a plain offset,
// a scaled one, a turned child, none) lands each where it would land alone,
// and skips a member whose object is destroyed in the middle of the run.
TEST_F(TweenServiceTest, ARunOfMovesUnderMixedParentsMovesEachAsAlone) {
    // Makes a new parent on each call, so the two objects of a pair hang from equal but separate
    // parents.
    auto parent = [&](int kind) -> Transform* {
        if (kind == 3) return nullptr;
        Transform* p = world.CreateGameObject("parent")->transform();
        p->SetPosition({1.5f, -2.25f, 0});
        if (kind == 1) p->SetLocalScale({2, 0.5f, 1});
        if (kind == 2) {
            p->SetParent(world.CreateGameObject("grand")->transform());
            p->SetLocalEulerAngles({0, 0, 30});
        }
        return p;
    };
    constexpr int kMembers = 6;
    // Neighbours differ in kind, so the run has to work out each member's parent anew. Member 3,
    // destroyed on the way, sits between the scaled parent and the turned one.
    const int kinds[kMembers] = {0, 0, 1, 0, 2, 3};
    GameObject* together[kMembers];
    GameObject* alone[kMembers];
    TweenService solo[kMembers];
    for (int i = 0; i < kMembers; ++i) {
        together[i] = world.CreateGameObject("together");
        alone[i] = world.CreateGameObject("alone");
        together[i]->transform()->SetParent(parent(kinds[i]));
        alone[i]->transform()->SetParent(parent(kinds[i]));
    }
    for (int i = 0; i < kMembers; ++i) {
        // A world position, which each parent turns into another local one. Member 2 goes to (1.5,
        // 0, 0) under a parent at (1.5, -2.25, 0) scaled by (2, 0.5, 1), which is local (0, 4.5,
        // 0).
        const Vector3 to{0.75f * i, 3 - 1.5f * i, 0};
        tweens.MoveTo(together[i], to, 1, {.ease = Ease::elastic});
        solo[i].MoveTo(alone[i], to, 1, {.ease = Ease::elastic});
    }
    for (int f = 0; f < 65; ++f) {
        if (f == 20) {
            // Happens between two updates and costs neither side any tween time, so the other
            // members stay in step with their twins.
            DestroyNow(together[3]);
            together[3] = nullptr;
        }
        tweens.Update(kFrame);
        for (TweenService& s : solo) s.Update(kFrame);
        for (int i = 0; i < kMembers; ++i)
            if (together[i])
                ASSERT_EQ(together[i]->transform()->position(), alone[i]->transform()->position())
                    << "member " << i << " frame " << f;
    }
    EXPECT_EQ(tweens.Count(), 0u);
}

// From 350 to 10 the short way is 20 degrees forward, so halfway reads 360, not the 180 of a plain
// blend, and the last step writes 10 as given, not 370.
TEST_F(TweenServiceTest, RotationsTurnTheShortWayRound) {
    go->transform()->SetEulerAngles({0, 0, 350});
    tweens.RotateTo(go, {0, 0, 10}, 1, {.ease = Ease::linear});
    Frames(30);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 360, 1e-3);
    Frames(30);
    EXPECT_EQ(go->transform()->eulerAngles().z, 10);

    // One damped step toward 270 degrees: a sixtieth of the quarter turn back, and no tween.
    go->transform()->SetEulerAngles({});
    // RotateUpdate is given no frame time, so the test sets the shared one by hand. The short way
    // to 270 is -90 degrees, and a sixtieth of that is -1.5.
    Time::State().deltaTime = kFrame;
    tweens.RotateUpdate(go, {0, 0, 270}, 1);
    EXPECT_NEAR(go->transform()->eulerAngles().z, -1.5f, 1e-4);
    EXPECT_EQ(tweens.Count(), 0u);
}

}  // namespace
}  // namespace platform
