// Typing into input fields through the pointer and the keyboard: one field
// has the focus at a time, a password shows one mark per character, and
// Backspace takes back a whole character.
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include "platform/input/input_backend.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/camera.h"

namespace {

using namespace platform;

class InputFieldTest : public ::testing::Test {
protected:
    World world;
    // Each field gets a collider 4 wide and 1 high, so fields at y 1.5 and -1.5 leave a gap and a
    // click on one centre cannot land on the other. The Text is a child object that shows what the
    // field displays, while the field's own text holds what was typed.
    InputField* Make(const std::string& name, float y, InputField::ContentType type) {
        GameObject* go = world.CreateGameObject(name);
        go->transform()->SetPosition({0, y, 0});
        go->AddComponent<BoxCollider>()->size = {4, 1, 0};
        auto* field = go->AddComponent<InputField>();
        field->contentType = type;
        field->placeholder = "type here";
        field->textComponent = world.CreateGameObject(name + " Text", go->transform())->AddComponent<Text>();
        return field;
    }
    // Runs one fixed-step frame after the push, so the event has been handled when this returns
    // and a test can check the result at once.
    void Send(InputEvent e) {
        static_cast<HeadlessInput&>(world.inputBackend()).Push(e);
        world.Frame(world.fixedStep());
    }
    // The press is only queued; the frame run by Send for the release handles both.
    void Click(InputField* f) {
        float x = 0, y = 0;
        ASSERT_TRUE(world.WorldToScreen(f->transform()->position(), x, y));
        static_cast<HeadlessInput&>(world.inputBackend()).Push({InputEvent::Type::PointerDown, x, y});
        Send({InputEvent::Type::PointerUp, x, y});
    }
    void Typed(const std::string& s) {
        InputEvent e{InputEvent::Type::Text};
        e.text = s;
        Send(e);
    }
    void Key(KeyCode k) {
        InputEvent down{InputEvent::Type::KeyDown};
        down.key = k;
        Send(down);
        InputEvent up{InputEvent::Type::KeyUp};
        up.key = k;
        Send(up);
    }
};

TEST_F(InputFieldTest, TheClickedFieldAloneTakesTheTypingAndAPasswordIsMaskedPerCharacter) {
    auto* cam = world.CreateGameObject("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    InputField* name = Make("Name", 1.5f, InputField::ContentType::Standard);
    InputField* pass = Make("Pass", -1.5f, InputField::ContentType::Password);
    world.Frame(world.fixedStep());
    EXPECT_EQ(name->textComponent->text, "type here");

    Click(name);
    Typed("Jo");
    EXPECT_EQ(name->text, "Jo");
    EXPECT_EQ(name->textComponent->text, "Jo|");
    Click(pass);
    EXPECT_FALSE(name->focused());
    EXPECT_EQ(name->textComponent->text, "Jo");
    // In UTF-8 "sé" is three bytes but two characters, so with the "1" four bytes must show as
    // three marks.
    Typed("sé");
    Typed("1");
    EXPECT_EQ(name->text, "Jo");
    EXPECT_EQ(pass->text, "sé1");
    EXPECT_EQ(pass->textComponent->text, "***|");
    // The first Backspace removes "1", the second both bytes of "é"; removing a single byte would
    // leave a broken character after the "s".
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    EXPECT_EQ(pass->text, "s");
    // Return gives up the focus and keeps the text, so the caret goes and one mark stays.
    Key(KeyCode::Return);
    EXPECT_FALSE(pass->focused());
    EXPECT_EQ(pass->textComponent->text, "*");
}

}  // namespace
