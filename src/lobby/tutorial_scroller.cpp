/*
 * Steps through a list of pictures by hiding the one at currentIndex, moving the index and showing
 * the next. The index stops at both ends instead of wrapping round.
 */
#include "lobby/tutorial_scroller.h"

#include "platform/log/log.h"

namespace game {

void TutorialScroller::Start() {
    if (tutorialImages.empty()) {
        platform::Log::Error("Tutorial images not assigned.");
        return;
    }
    // Starts at 1 because picture 0 matches the initial currentIndex and keeps its state from the
    // scene.
    for (size_t i = 1; i < tutorialImages.size(); ++i) Show(static_cast<int>(i), false);
    nextButton->AddListener([this] { ShowNextImage(); });
    prevButton->AddListener([this] { ShowPrevImage(); });
    UpdateButtonStates();
}

void TutorialScroller::Show(int index, bool shown) {
    // An unassigned entry is skipped, yet still takes up a step.
    if (auto& image = tutorialImages[static_cast<size_t>(index)]) image->SetActive(shown);
}

void TutorialScroller::ShowNextImage() {
    if (currentIndex < static_cast<int>(tutorialImages.size()) - 1) {
        Show(currentIndex, false);
        ++currentIndex;
        Show(currentIndex, true);
    }
    UpdateButtonStates();
}

void TutorialScroller::ShowPrevImage() {
    if (currentIndex > 0) {
        Show(currentIndex, false);
        --currentIndex;
        Show(currentIndex, true);
    }
    UpdateButtonStates();
}

void TutorialScroller::UpdateButtonStates() {
    // The cast comes before the subtraction: an empty list gives -1, not a huge unsigned number.
    nextButton->interactable = currentIndex < static_cast<int>(tutorialImages.size()) - 1;
    prevButton->interactable = currentIndex > 0;
}

}  // namespace game
