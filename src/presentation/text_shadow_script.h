#pragma once
// TextShadowScript: gives a 3D text a drop shadow by keeping a coloured copy
// of it slightly offset behind (or in front of) it.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

class TextShadowScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> textBackObject;
    platform::Ref<platform::Text> backTextMesh;
    platform::Ref<platform::Text> frontTextMesh;
    platform::Color frontColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    platform::Color backColor{0, 0, 0, 1};
    bool backToFornt = false;
    bool fastUpdate = false;
    platform::Vector3 shadowShift;

    TextShadowScript();

    void Awake() override;
    void Start() override;
    void GenerateBackText();
    /// Copies the text into the shadow (repeated by name).
    void UpdateFigure();
};

}  // namespace game
