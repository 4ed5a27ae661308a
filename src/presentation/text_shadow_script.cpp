/*
 * Builds a second text as a child of the first and keeps its wording in step by a repeating named
 * call. Colour and style are copied once, when the shadow is made; later only the string follows
 * the front text.
 */
#include "presentation/text_shadow_script.h"

#include "platform/scene/world.h"

namespace game {

TextShadowScript::TextShadowScript() { Expose("UpdateFigure", [this] { UpdateFigure(); }); }

void TextShadowScript::Awake() {
    frontTextMesh = GetComponent<platform::Text>();
    if (frontTextMesh) frontTextMesh->color = frontColor;
}

void TextShadowScript::Start() {
    const platform::Vector3& s = shadowShift;
    // Compares squared length, so a shift shorter than about 0.00001 makes no shadow.
    if (s.x * s.x + s.y * s.y + s.z * s.z >= 1e-10f) GenerateBackText();
}

void TextShadowScript::GenerateBackText() {
    auto& world = platform::World::Current();
    platform::Text& front = *frontTextMesh;
    platform::GameObject* copy = world.CreateGameObject(gameObject()->name() + " Shadow", transform());
    copy->transform()->SetLocalScale(platform::Vector3::one());
    copy->transform()->SetEulerAngles(transform()->eulerAngles());
    platform::Vector3 at = transform()->position();
    // With a shift of {0.1, -0.1, 0} and the text at the origin, the copy lands at {0.1, -0.1,
    // -0.01}, or at {-0.1, 0.1, 0.01} when backToFornt is set.
    at = backToFornt ? at + platform::Vector3{0, 0, 0.01f} - shadowShift : at - platform::Vector3{0, 0, 0.01f} + shadowShift;
    copy->transform()->SetPosition(at);
    textBackObject = copy;

    auto* back = copy->AddComponent<platform::TextMesh>();
    back->color = backColor;
    back->text = front.text;
    back->alignment = front.alignment;
    back->fontSize = front.fontSize;
    back->size = front.size;
    back->bold = front.bold;
    back->sortingOrder = front.sortingOrder;
    backTextMesh = back;

    const float rate = fastUpdate ? 0.02f : 0.1f;
    // Runs once now, because the first repeat comes only after a full interval.
    CallByName("UpdateFigure");
    InvokeRepeating("UpdateFigure", rate, rate);
}

void TextShadowScript::UpdateFigure() {
    // Copied only when the text changed, so an unchanged text costs nothing.
    if (backTextMesh->text != frontTextMesh->text) backTextMesh->text = frontTextMesh->text;
}

}  // namespace game
