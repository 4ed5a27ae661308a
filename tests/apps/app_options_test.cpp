// The game program's options: every option read, bad values and options that
// would do nothing refused, and exit status 2 from the program itself.
#include "apps/support/app_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "apps/run_program.h"

#ifdef SLOTS_HAVE_SDL
#include <SDL2/SDL_image.h>
#endif

namespace {

namespace fs = std::filesystem;

// Parse refuses a script path that does not lead to a file, so the tests need a real one. The
// stream is a temporary, closed at the end of its statement, so the text is written out before the
// path is returned.
fs::path WriteScript() {
    const fs::path script = fs::path(::testing::TempDir()) / "app_options_script.txt";
    std::ofstream(script) << "wait 0.1\n";
    return script;
}

TEST(AppOptions, ReadsEveryOption) {
    const std::string script = WriteScript().string();
    app::AppOptions o;
    std::string error;
    // The seed is 2^64 - 1, the largest value 64 unsigned bits can hold, and the theme is in lower
    // case to check that such a spelling finds Egypt. The delay comes with a screenshot because it
    // is refused without one.
    ASSERT_TRUE(o.Parse({"--headless", "--data-dir", "/tmp/d", "--seed", "18446744073709551615", "--script", script,
                         "--theme", "egypt", "--screenshot", "s.png", "--after", "2.5", "--verbose", "--server", "https://slots.example.org:8443"},
                        error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 18446744073709551615u);
    EXPECT_EQ(o.script, script);
    EXPECT_EQ(o.theme, game::Themes::Egypt);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_DOUBLE_EQ(o.after, 2.5);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.server, "https://slots.example.org:8443");
    EXPECT_FALSE(o.help);
    // A fresh object shows the default server, which the parse above has replaced in o.
    EXPECT_EQ(app::AppOptions{}.server, "http://127.0.0.1:8470");

    app::AppOptions h;
    ASSERT_TRUE(h.Parse({"--help"}, error));
    EXPECT_TRUE(h.help);
    EXPECT_NE(app::AppOptions::Usage().find("--screenshot"), std::string::npos);
}

TEST(AppOptions, RefusesBadValuesAndOptionsThatDoNothing) {
    const fs::path folder = fs::path(::testing::TempDir());
    // Each row is a whole command line with a part of the message it must give. The rows with a
    // bad delay also name a screenshot; otherwise the missing option could be reported instead of
    // the value. Several values sit just past a limit: 3600.5 against 3600 seconds,
    // 18446744073709551616 against 2^64 - 1, and ports 0 and 99999 against 1 to 65535.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--script", folder.string()}, "is a folder, not a file"},
        {{"--script", (folder / "no_such_scenario.txt").string()}, "there is no file"},
        {{"--after", "nan", "--screenshot", "s.png"}, "--after: needs a number from 0 to 3600, got 'nan'"},
        {{"--after", "inf", "--screenshot", "s.png"}, "got 'inf'"},
        {{"--after", "1e400", "--screenshot", "s.png"}, "got '1e400'"},
        {{"--after", "0x10", "--screenshot", "s.png"}, "got '0x10'"},
        {{"--after", "-0.5", "--screenshot", "s.png"}, "got '-0.5'"},
        {{"--after", "3600.5", "--screenshot", "s.png"}, "got '3600.5'"},
        {{"--after", "3"}, "--after requires --screenshot"},
        {{"--data-dir", ""}, "--data-dir: must not be empty"},
        {{"--screenshot", ""}, "--screenshot: must not be empty"},
        {{"--seed", "0x10"}, "--seed: needs a whole number"},
        {{"--seed", "-1"}, "--seed: needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed: needs a whole number"},
        {{"--theme", "Pinball"}, "no machine named 'Pinball'"},
        {{"--seed", "1", "--seed", "2"}, "--seed"},
        {{"--frobnicate"}, "--frobnicate"},
        {{"stray"}, "stray"},
        {{"--server", "127.0.0.1:8470"}, "--server: needs an address such as http://127.0.0.1:8470"},
        {{"--server", "ftp://host"}, "got 'ftp://host'"},
        {{"--server", "http://"}, "got 'http://': the host is missing"},
        {{"--server", "http://[::1"}, "got 'http://[::1': the IPv6 address has no closing ']'"},
        {{"--server", "http://[]:80"}, "'' is not an IPv6 address"},
        {{"--server", "http://127.0.0.1:99999"}, "the port '99999' is not a number from 1 to 65535"},
        {{"--server", "http://127.0.0.1:0"}, "the port '0' is not"},
        {{"--server", "http://127.0.0.1:"}, "the port '' is not"},
        {{"--server", "http://127.0.0.1:80x"}, "the port '80x' is not"},
        {{"--server", "http://127.0.0.1:8470/"}, "has no path ('/')"},
        {{"--server", "https://slots.example.org/api"}, "has no path ('/api')"},
        {{"--server", "http://user@host"}, "the host 'user@host' holds a character"},
        {{"--server", "http://slots example.org"}, "holds a character"},
    };
    for (const auto& c : cases) {
        // New options for each row, so that nothing parsed before, such as a seed, counts as given
        // twice.
        app::AppOptions o;
        std::string error;
        EXPECT_FALSE(o.Parse(c.args, error)) << c.args[0];
        // Looks for a part of the text only, so a row can name just the telling piece, such as the
        // refused value.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Every form of a service address the client can reach is accepted.
    for (const char* server : {"http://[::1]:8470", "https://slots.example.org", "http://localhost:65535",
                               "http://127.0.0.1:1", "http://[fe80::1]"}) {
        // The addresses cover both port limits, 1 and 65535, a missing port, and IPv6 hosts in
        // brackets with and without one.
        app::AppOptions o;
        std::string error;
        EXPECT_TRUE(o.Parse({"--server", server}, error)) << server << ": " << error;
    }
    // The bounds themselves are accepted.
    for (const char* edge : {"0", "3600", "0.0"}) {
        app::AppOptions o;
        std::string error;
        EXPECT_TRUE(o.Parse({"--screenshot", "s.png", "--after", edge}, error)) << edge << ": " << error;
    }
}

// Runs the built program to check that a refused option reaches the caller as exit status 2, with
// a message that names the program and the option. Without a built program the test is skipped.
TEST(SlotsProgram, ABadOptionStopsItWithStatus2) {
    const fs::path slots = testing_support::BuiltProgram("slots");
    if (slots.empty()) GTEST_SKIP() << "slots is not built";
    // The first command line gives a folder as the script. The quotes keep a path with spaces, or
    // an address with a bracket, together as one argument.
    for (const std::string& args : {"--script '" + ::testing::TempDir() + "'", std::string("--after nan --screenshot x.png"),
                                    std::string("--server 'http://[::1'"), std::string("--server http://127.0.0.1:99999")}) {
        const auto run = testing_support::RunProgram("'" + slots.string() + "' " + args);
        EXPECT_EQ(run.status, 2) << args << ": " << run.output;
        EXPECT_NE(run.output.find("slots: --"), std::string::npos) << run.output;
    }
}

#ifdef SLOTS_HAVE_SDL
TEST(SlotsProgram, AScreenshotTakenAtOnceShowsTheMachine) {
    const fs::path slots = testing_support::BuiltProgram("slots");
    if (slots.empty()) GTEST_SKIP() << "slots is not built";
    const fs::path dir = fs::path(::testing::TempDir()) / "screenshot-at-once";
    // A failed assertion leaves the test before the cleanup at its end, so a folder from an
    // earlier run may still be here with its saved data and picture.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path shot = dir / "farm.png";
    // A delay of 0 takes the picture at the earliest moment, when symbols that are not yet drawn
    // would show as empty reels.
    const auto run = testing_support::RunProgram("'" + slots.string() + "' --data-dir '" + dir.string() +
                                                 "' --theme Farm --screenshot '" + shot.string() + "' --after 0");
    ASSERT_EQ(run.status, 0) << run.output;
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    // The file's pixel format is not fixed, so the picture is converted to three bytes a pixel,
    // which the offsets below depend on.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(image);
    ASSERT_NE(rgb, nullptr);
    // The machine is drawn with its symbols: the reels' window (the middle of
    // the picture) is mostly far from black, not empty reels behind the lines.
    ASSERT_EQ(rgb->w, 1200);
    ASSERT_EQ(rgb->h, 800);
    long lit = 0, all = 0;
    for (int y = 220; y < 540; ++y)
        for (int x = 140; x < 1060; ++x, ++all) {
            // Rows are stepped by pitch and not by width times 3, because a surface may pad its
            // rows.
            const auto* p = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
            // The three channels add up to at most 765, so a pixel counts as lit from a sum of 91,
            // about 30 a channel.
            if (p[0] + p[1] + p[2] > 90) ++lit;
        }
    // The window is 920 by 320 pixels, 294400 in all, so at least 196267 of them must be lit.
    EXPECT_GT(lit, all * 2 / 3);
    SDL_FreeSurface(rgb);
    fs::remove_all(dir);
}
#endif

}  // namespace
