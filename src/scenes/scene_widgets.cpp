/*
 * Builds the scenes' widgets in layers: MakeObject creates an object in the current world, and the
 * other helpers start from it, directly or through MakeSprite. A pressable widget keeps its
 * picture, box collider and control component on one object, while captions, fills and knobs are
 * children at a slightly negative z, in front of the picture. Sizes go to the renderers and
 * colliders, and the transform's scale is left alone. World::Current() must already be the world
 * being built when a helper is called.
 */
#include "scenes/scene_widgets.h"

#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "presentation/my_button_script.h"

namespace scenes {

using namespace platform;

GameObject* MakeObject(const std::string& name, Transform* parent, Vector3 local) {
    GameObject* go = World::Current().CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

SpriteRenderer* MakeSprite(const std::string& name, Transform* parent, Vector3 local, Vector3 size,
                           const std::string& picture, int sortingOrder) {
    auto* sprite = MakeObject(name, parent, local)->AddComponent<SpriteRenderer>();
    sprite->material.mainTexture = picture;
    sprite->size = size;
    sprite->sortingOrder = sortingOrder;
    return sprite;
}

TextMesh* MakeText(const std::string& name, Transform* parent, Vector3 local, const std::string& text,
                   const TextStyle& style) {
    auto* t = MakeObject(name, parent, local)->AddComponent<TextMesh>();
    t->text = text;
    t->fontSize = style.fontSize;
    t->size = style.size;
    t->color = style.color;
    t->alignment = style.alignment;
    t->bold = style.bold;
    t->resizeTextForBestFit = style.bestFit;
    return t;
}

GameObject* MakeBlocker(const std::string& name, Transform* parent, float z) {
    // The view is 15 x 10 world units; the pick area reaches past its edges.
    GameObject* go = MakeObject(name, parent, {0, 0, z});
    // Half a unit reaches past each edge of the view, as long as the parent is centred on it and
    // not scaled.
    go->AddComponent<BoxCollider>()->size = {16, 11, 0};
    // What lies behind the panel is dimmed, as behind every dialog.
    auto* dim = go->AddComponent<SpriteRenderer>();
    dim->size = {16, 11, 0};
    dim->color = kDim;
    return go;
}

// Nothing is played here; the caller starts the source through the returned pointer.
AudioSource* MakeSound(const std::string& name, Transform* parent, const std::string& clip, bool loop) {
    auto* source = MakeObject(name, parent)->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = loop;
    return source;
}

GameObject* MakeButton(const std::string& name, Transform* parent, Vector3 local, Vector3 size,
                       const std::string& picture, Component* target, const std::string& method,
                       const std::string& caption, float captionSize) {
    SpriteRenderer* sprite = MakeSprite(name, parent, local, size, picture);
    GameObject* go = sprite->gameObject();
    go->AddComponent<BoxCollider>()->size = size;
    auto* press = go->AddComponent<game::MyButtonScript>();
    // The target and the method's name are stored as given, so the compiler cannot catch a
    // misspelt name.
    press->scriptToCall = target;
    press->methodToInvoke = method;
    // The whole material is copied, so the pressed look differs in its texture alone:
    // "mini/back_button" becomes "mini/back_button_pressed", and that picture has to exist too.
    Material pressed = sprite->material;
    pressed.mainTexture = picture + "_pressed";
    press->clickedMaterial = pressed;
    if (!caption.empty()) {
        TextStyle style;
        // By default the caption's glyphs are 0.4 of the button's height.
        style.fontSize = captionSize > 0 ? captionSize : size.y * 0.4f;
        // A button of 1.4 x 0.8 gets a caption box 1.288 wide and, by default, glyphs of 0.32.
        style.size = {size.x * 0.92f, size.y, 0};
        style.bold = true;
        style.bestFit = true;  // a caption keeps a margin inside its button, however long its word
        MakeText(name + " Caption", go->transform(), {0, 0, -0.01f}, caption, style);
    }
    return go;
}

// Unlike MakeButton, this sets no action and no pressed picture; the caller adds listeners to the
// returned Button.
Button* MakeUiButton(const std::string& name, Transform* parent, Vector3 local, Vector3 size, const std::string& picture,
                     const std::string& caption, const TextStyle* captionStyle) {
    SpriteRenderer* sprite = MakeSprite(name, parent, local, size, picture);
    GameObject* go = sprite->gameObject();
    go->AddComponent<BoxCollider>()->size = size;
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = sprite;
    if (!caption.empty()) {
        // The caller's style is copied, so forcing bestFit below leaves the original unchanged.
        TextStyle style = captionStyle ? *captionStyle : Style(size.y * 0.42f, {size.x * 0.92f, size.y, 0}, Color::white(), true);
        style.bestFit = true;  // a caption keeps a margin inside its button, however long its word
        MakeText(name + " Caption", go->transform(), {0, 0, -0.01f}, caption, style);
    }
    return button;
}

Toggle* MakeSwitch(const std::string& name, Transform* parent, Vector3 local, Vector3 size, const std::string& offPicture,
                   const std::string& onPicture) {
    SpriteRenderer* off = MakeSprite(name, parent, local, size, offPicture);
    GameObject* go = off->gameObject();
    go->AddComponent<BoxCollider>()->size = size;
    auto* toggle = go->AddComponent<Toggle>();
    // The off picture is the toggle's own object; the on picture is a child of the same size that
    // covers it, and it is the part handed to the toggle as its graphic.
    toggle->graphic = MakeSprite(name + " On", go->transform(), {0, 0, -0.01f}, size, onPicture);
    return toggle;
}

Slider* MakeSlider(const std::string& name, Transform* parent, Vector3 local, Vector3 size) {
    SpriteRenderer* track = MakeSprite(name, parent, local, size, "lobby/slider_track");
    GameObject* go = track->gameObject();
    // The knob is taller than the track: a track of 3 x 0.2 gets a knob of 0.44 and a pick area
    // 3.44 wide, 0.22 past each end.
    const float knob = size.y * 2.2f;
    // The pick area reaches past the ends by half a knob, so the ends are easy to hit.
    go->AddComponent<BoxCollider>()->size = {size.x + knob, knob, 0};
    auto* slider = go->AddComponent<Slider>();
    // This is the track's own width, without the half knobs added to the pick area.
    slider->width = size.x;
    slider->steps = 100;
    auto* fill = MakeObject(name + " Fill", go->transform(), {0, 0, -0.01f})->AddComponent<Image>();
    fill->sprite = "lobby/slider_fill";
    fill->size = size;
    fill->filled = true;
    slider->fill = fill;
    // The depths stack the parts: track at 0, fill at -0.01, knob at -0.02.
    slider->handle = MakeSprite(name + " Knob", go->transform(), {0, 0, -0.02f}, {knob, knob, 0}, "lobby/slider_knob")->transform();
    return slider;
}

InputField* MakeInputField(const std::string& name, Transform* parent, Vector3 local, Vector3 size,
                           const std::string& picture, const std::string& placeholder, InputField::ContentType type) {
    SpriteRenderer* box = MakeSprite(name, parent, local, size, picture);
    GameObject* go = box->gameObject();
    go->AddComponent<BoxCollider>()->size = size;
    auto* field = go->AddComponent<InputField>();
    field->placeholder = placeholder;
    field->contentType = type;
    TextStyle style = Style(size.y * 0.5f, {size.x * 0.94f, size.y, 0}, Color{0.92f, 0.88f, 1, 1});
    style.alignment = TextAlign::Left;
    // The text starts as the placeholder, so the box is not blank before the field first changes
    // it. Best fit stays off here, unlike in the button captions.
    field->textComponent = MakeText(name + " Text", go->transform(), {0, 0, -0.01f}, placeholder, style);
    // The order follows the box's, so the text stays one above it if the box's default order
    // changes.
    field->textComponent->sortingOrder = box->sortingOrder + 1;
    return field;
}

}  // namespace scenes
