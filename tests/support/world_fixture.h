#pragma once
// A fresh headless world per test, with a recorder component for callback order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace testing_support {

/// Records every lifecycle callback it receives as "name:Callback".
class Recorder : public platform::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string label;
    void Note(const std::string& what) {
        if (log) log->push_back(label + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class WorldTest : public ::testing::Test {
protected:
    platform::World world;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(world.fixedStep());
    }
};

}  // namespace testing_support
