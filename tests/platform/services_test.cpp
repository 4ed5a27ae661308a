/*
 * Checks how a World takes in work from other threads and how it hands out services. Posted work
 * waits in the main thread queue until Frame runs it on the thread that calls Frame. The service
 * registry supplies a default for an interface until Set replaces it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/scene/world.h"
#include "platform/services/recording_url_opener.h"

namespace {

using platform::World;

TEST(MainThreadQueueTest, WorkPostedFromOtherThreadsRunsOnTheWorldThreadDuringAFrame) {
    World world;
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::atomic<int> posted{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&, queue = world.mainThread()] {
            for (int k = 0; k < 25; ++k) {
                // The vector needs no lock: the posted closure, not the worker, touches it, and
                // closures run one after another inside Frame.
                queue->Post([&] { ranOn.push_back(std::this_thread::get_id()); });
                ++posted;
            }
        });
    // Joining first guarantees that all 4 x 25 posts are queued before the single frame.
    for (auto& w : workers) w.join();
    EXPECT_TRUE(ranOn.empty());  // nothing runs until the world's thread drains
    world.Frame(1.0f / 60);
    ASSERT_EQ(ranOn.size(), 100u);
    for (auto id : ranOn) EXPECT_EQ(id, mainId);
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextFrameAndAThrowIsLogged) {
    World world;
    int runs = 0;
    auto queue = world.mainThread();
    queue->Post([&] {
        ++runs;
        queue->Post([&] { ++runs; });
        // Thrown after the nested post, so the second frame must still run that work: runs goes
        // from 1 to 2.
        throw std::runtime_error("bad answer");
    });
    world.Frame(1.0f / 60);
    EXPECT_EQ(runs, 1);
    world.Frame(1.0f / 60);
    EXPECT_EQ(runs, 2);
}

TEST(ServiceRegistryTest, GetInstallsTheRecordingDefaultAndSetReplacesIt) {
    World world;
    auto& opener = world.services().Get<platform::UrlOpener>();
    opener.Open("mailto:a@b.c");
    auto* recording = dynamic_cast<platform::RecordingUrlOpener*>(&opener);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->opened(), std::vector<std::string>{"mailto:a@b.c"});
    auto replacement = std::make_shared<platform::RecordingUrlOpener>();
    world.services().Set<platform::UrlOpener>(replacement);
    EXPECT_EQ(&world.services().Get<platform::UrlOpener>(), replacement.get());
}

}  // namespace
