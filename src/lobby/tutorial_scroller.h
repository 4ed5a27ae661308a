#pragma once
// TutorialScroller: a picture-by-picture guide with Next and Previous
// buttons; each button can be pressed only while there is a picture its way.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"

namespace game {

class TutorialScroller : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> tutorialImages;
    platform::Ref<platform::Button> nextButton, prevButton;
    int currentIndex = 0;

    void Start() override;
    void ShowNextImage();
    void ShowPrevImage();
    void UpdateButtonStates();

private:
    void Show(int index, bool shown);
};

}  // namespace game
