/*
 * Wraps the CLI11 parser so that programs get a result and a message instead of exceptions, and
 * supplies the value checks their options share. A check returns an empty text to accept a value
 * and the complaint to refuse it; Parse hands a refusal back through error.
 */
#include "apps/support/command_line.h"

#include <filesystem>
#include <fstream>

namespace app {

CommandLine::CommandLine(const std::string& program, const std::string& description) : cli_(description, program) {}

bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli_.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a kind of ParseError, so it has to be caught first or a request
        // for help would be reported as a bad option.
        helpAsked_ = true;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return false;
    }
    return true;
}

CLI::Validator CommandLine::NonEmpty() {
    return CLI::Validator([](std::string& text) { return text.empty() ? std::string("must not be empty") : std::string(); },
                          "");
}

CLI::Validator CommandLine::ReadableFile() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            namespace fs = std::filesystem;
            // With an error code the status query reports trouble through its result instead of
            // throwing, so the tests below can give their own messages.
            std::error_code ec;
            const auto status = fs::status(path, ec);
            if (path.empty()) return "must name a file";
            if (!fs::exists(status)) return "there is no file '" + path + "'";
            if (fs::is_directory(status)) return "'" + path + "' is a folder, not a file";
            // Existing is not enough: opening the file also shows whether this user may read it.
            if (!std::ifstream(path)) return "cannot read '" + path + "'";
            return {};
        },
        "");
}

CLI::Validator CommandLine::ThemeName() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // AddTheme dereferences the same lookup without testing it, so this check must refuse
            // any name the lookup does not know.
            if (game::ThemeFromName(text)) return {};
            return "no machine named '" + text + "' (Casino, Farm, Egypt, Retro, Vegas, Witch or Zombie)";
        },
        "");
}

}  // namespace app
