// The settings' volume sliders, the mute key and full screen, played through
// scenarios as the player plays them, across restarts of the game.
#include "lobby/sound_and_screen_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "apps/support/scenario_runner.h"
#include "core/sound_fx_manager.h"
#include "platform/audio/audio_backend.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/window_mode.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/scene_harness.h"

namespace {

using testing_support::SceneHarness;
platform::HeadlessAudio& Audio(SceneHarness& h) { return static_cast<platform::HeadlessAudio&>(h.world.audioBackend()); }

constexpr const char* kOpenOptions =
    "scene \"Main Menu\"\nwait 0.3\npress \"Settings Button\"\npress \"Options Tab\"\n";

class SoundAndScreenSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("slots-sound-screen-" + std::to_string(::getpid()));
    SceneHarness::Options options;

    SoundAndScreenSettingsTest() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        options.prefsPath = (dir / "prefs.sqlite").string();
    }
    ~SoundAndScreenSettingsTest() override { std::filesystem::remove_all(dir); }

    /// One start of the game on the same store: a scenario, then the checks, then the quit.
    void Session(const std::string& scenario, const std::function<void(SceneHarness&)>& check) {
        SceneHarness h(options);
        // Reminders were allowed at an earlier start: no question covers the lobby.
        h.world.prefs().SetInt("NotificationPermissionAsked", 1);
        h.world.prefs().SetInt("NotificationPermissionGranted", 1);
        std::ostringstream out, err;
        app::ScenarioRunner runner(h.world, out, err);
        ASSERT_EQ(runner.RunText(scenario, "settings.txt"), 0) << err.str();
        check(h);
        h.world.Quit();
    }
};



/// The loudness the last start of a clip was asked for.
float LastPlayed(SceneHarness& h, const std::string& clip) {
    const auto& played = Audio(h).played();
    for (auto it = played.rbegin(); it != played.rend(); ++it)
        if (it->clip() == clip) return it->muted ? 0.0f : it->volume;
    ADD_FAILURE() << clip << " was not played";
    return -1;
}

/// The menu music as it sounds now.
float MusicNow(SceneHarness& h) {
    float loudness = -1;
    EXPECT_TRUE(Audio(h).Hearing("music/menu", loudness)) << "the menu music is not playing";
    return loudness;
}

float TapVolume() { return game::SoundFxManager::instance->buttonTapSound->volume; }
float MusicVolume(SceneHarness& h) { return h.Object("MenuMusic").GetComponent<platform::AudioSource>()->volume; }
float SliderValue(SceneHarness& h, const char* name) { return h.Object(name).GetComponent<platform::Slider>()->value(); }

TEST_F(SoundAndScreenSettingsTest, AFreshGameSoundsAndShowsAsBefore) {
    Session(kOpenOptions, [](SceneHarness& h) {
        EXPECT_FLOAT_EQ(SliderValue(h, "Music Volume Slider"), 1);
        EXPECT_FLOAT_EQ(SliderValue(h, "Effects Volume Slider"), 1);
        EXPECT_FLOAT_EQ(MusicNow(h), MusicVolume(h));
        EXPECT_FLOAT_EQ(LastPlayed(h, "sfx/buttonTapSound"), TapVolume());
        EXPECT_FALSE(h.Object("Full Screen Switch").GetComponent<platform::Toggle>()->isOn());
        EXPECT_FALSE(h.world.services().Get<platform::WindowMode>().fullScreen());
        for (const char* key : {"MusicVolume", "EffectsVolume", "AllSoundMuted", "FullScreen"})
            EXPECT_FALSE(h.world.prefs().HasKey(key)) << key;
    });
}

TEST_F(SoundAndScreenSettingsTest, ADraggedVolumeIsHeardAtOnceAndAfterARestart) {
    Session(std::string(kOpenOptions) + "drag \"Effects Volume Slider\" 0.3\ndrag \"Music Volume Slider\" 0.5\n"
                                        "press \"Options Tab\"\n",
            [](SceneHarness& h) {
                EXPECT_FLOAT_EQ(LastPlayed(h, "sfx/buttonTapSound"), 0.3f * TapVolume());
                EXPECT_FLOAT_EQ(MusicNow(h), 0.5f * MusicVolume(h));  // the music already playing
                EXPECT_FLOAT_EQ(h.world.prefs().GetFloat("EffectsVolume", -1), 0.3f);
            });
    // The next start: the machine's effects and the lobby's music keep the volumes.
    Session("scene \"Game Play\" Casino\nwait 0.5\npress \"Spin Button\"\nwait 0.5\n", [](SceneHarness& h) {
        EXPECT_FLOAT_EQ(LastPlayed(h, "sfx/spinSound"), 0.3f * game::SoundFxManager::instance->spinSound->volume);
    });
    Session(kOpenOptions, [](SceneHarness& h) {
        EXPECT_FLOAT_EQ(MusicNow(h), 0.5f * MusicVolume(h));
        EXPECT_FLOAT_EQ(SliderValue(h, "Effects Volume Slider"), 0.3f);
        EXPECT_FLOAT_EQ(SliderValue(h, "Music Volume Slider"), 0.5f);
    });
}

TEST_F(SoundAndScreenSettingsTest, ASliderHoldsAtItsEnds) {
    // Dragged to the very ends: silent at the left, the sound's own volume at the right.
    Session(std::string(kOpenOptions) + "drag \"Music Volume Slider\" 0\n", [](SceneHarness& h) {
        EXPECT_FLOAT_EQ(MusicNow(h), 0);
        EXPECT_FLOAT_EQ(h.Object("Music Volume Slider Fill").GetComponent<platform::Image>()->fillAmount, 0);
    });
    Session(std::string(kOpenOptions) + "drag \"Music Volume Slider\" 1\n",
            [](SceneHarness& h) { EXPECT_FLOAT_EQ(MusicNow(h), MusicVolume(h)); });
}

TEST_F(SoundAndScreenSettingsTest, TheMuteKeySilencesBothAndASecondPressRestoresTheVolumes) {
    Session(std::string(kOpenOptions) + "drag \"Effects Volume Slider\" 0.4\nkey N\npress \"Options Tab\"\n",
            [](SceneHarness& h) {
                EXPECT_FLOAT_EQ(MusicNow(h), 0);
                EXPECT_FLOAT_EQ(LastPlayed(h, "sfx/buttonTapSound"), 0);
                // The sliders keep the volumes the key brings back.
                EXPECT_FLOAT_EQ(SliderValue(h, "Effects Volume Slider"), 0.4f);
            });
    // Still muted after a restart, also on a machine; N there brings the sound back.
    Session("scene \"Game Play\" Casino\nwait 0.5\nkey DownArrow\nwait 0.3\nkey N\npress \"Spin Button\"\nwait 0.3\n",
            [](SceneHarness& h) {
                EXPECT_FLOAT_EQ(LastPlayed(h, "sfx/buttonTapSound"), 0);
                EXPECT_FLOAT_EQ(LastPlayed(h, "sfx/spinSound"), 0.4f * game::SoundFxManager::instance->spinSound->volume);
            });
    Session(kOpenOptions, [](SceneHarness& h) { EXPECT_FLOAT_EQ(MusicNow(h), MusicVolume(h)); });
}

TEST_F(SoundAndScreenSettingsTest, TheMuteKeyIsALetterWhileTheAccountFormTakesTyping) {
    Session("scene \"Main Menu\"\nwait 0.3\npress \"Account Button\"\npress \"Email Input\"\nkey N\n",
            [](SceneHarness& h) {
                ASSERT_TRUE(h.Active("Email Input"));
                EXPECT_FLOAT_EQ(MusicNow(h), MusicVolume(h));
                EXPECT_FALSE(h.world.prefs().HasKey("AllSoundMuted"));
            });
}

TEST_F(SoundAndScreenSettingsTest, TheFullScreenSwitchAndF11Agree) {
    auto full = [](SceneHarness& h) { return h.world.services().Get<platform::WindowMode>().fullScreen(); };
    auto shown = [](SceneHarness& h) { return h.Object("Full Screen Switch").GetComponent<platform::Toggle>()->isOn(); };
    Session(std::string(kOpenOptions) + "press \"Full Screen Switch\"\n", [&](SceneHarness& h) {
        EXPECT_TRUE(full(h));
        EXPECT_TRUE(shown(h));
        EXPECT_EQ(h.world.prefs().GetInt("FullScreen", -1), 1);
    });
    // The next start opens full screen; F11 with the settings open leaves it, and the switch follows.
    Session(std::string(kOpenOptions) + "key F11\n", [&](SceneHarness& h) {
        EXPECT_FALSE(full(h));
        EXPECT_FALSE(shown(h));
        EXPECT_EQ(h.world.prefs().GetInt("FullScreen", -1), 0);
    });
    // Switched from outside the game (the window manager): the switch and the saved choice follow.
    Session(kOpenOptions, [&](SceneHarness& h) {
        h.world.services().Get<platform::WindowMode>().SetFullScreen(true);
        h.Frames(2);
        EXPECT_TRUE(shown(h));
        EXPECT_EQ(h.world.prefs().GetInt("FullScreen", -1), 1);
        // The saved choice changed behind the window's back is brought back in step.
        for (auto change : {+[](platform::PrefsStore& p) { p.SetInt("FullScreen", 0); },
                            +[](platform::PrefsStore& p) { p.DeleteKey("FullScreen"); },
                            +[](platform::PrefsStore& p) { p.DeleteAll(); }}) {
            change(h.world.prefs());
            h.Frames(1);
            EXPECT_EQ(h.world.prefs().GetInt("FullScreen", -1), 1);
        }
    });
    // F11 on a machine and in a mini game; the lobby's switch shows where it stands.
    Session("scene \"Game Play\" Casino\nwait 0.3\nkey F11\nscene \"Ladder Game\"\nwait 0.3\nkey F11\n" +
                std::string(kOpenOptions),
            [&](SceneHarness& h) {
                EXPECT_TRUE(full(h));
                EXPECT_TRUE(shown(h));
                EXPECT_EQ(h.world.prefs().GetInt("FullScreen", -1), 1);
            });
}

}  // namespace
