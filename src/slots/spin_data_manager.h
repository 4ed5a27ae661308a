#pragma once
// SpinDataManager: the day's spin count, kept in the preference store (no
// copy in memory). One copy lives across scene loads; a copy created by a
// later scene removes itself.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class SpinDataManager : public platform::Component {
public:
    static inline thread_local platform::Ref<SpinDataManager> Instance;

    void Awake() override;

    /// The preference "SpinCount" (0 when absent).
    int SpinCount() const;
    /// Writes "SpinCount"; the store saves it by itself.
    void SetSpinCount(int value);
    void ResetSpinCount() { SetSpinCount(0); }
};

}  // namespace game
