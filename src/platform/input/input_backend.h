#pragma once
// Where input comes from: a window, or a queue that tests and scenarios fill.
#include <deque>
#include <vector>

#include "platform/input/input_event.h"

namespace platform {

class InputBackend {
public:
    virtual ~InputBackend() = default;
    /// Appends the events that arrived since the last poll.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    /// False while the backend knows nothing has arrived since the last poll:
    /// the world then skips the poll.
    bool mayHaveEvents() const { return mayHaveEvents_; }

protected:
    bool mayHaveEvents_ = true;
};

/// Headless input: events pushed by the scenario runner or a test, delivered at the next poll.
class HeadlessInput : public InputBackend {
public:
    HeadlessInput() { mayHaveEvents_ = false; }
    void Push(const InputEvent& e) {
        queue_.push_back(e);
        mayHaveEvents_ = true;
    }
    void Poll(std::vector<InputEvent>& out) override {
        mayHaveEvents_ = false;
        if (queue_.empty()) return;
        out.insert(out.end(), queue_.begin(), queue_.end());
        queue_.clear();
    }

private:
    std::deque<InputEvent> queue_;
};

}  // namespace platform
