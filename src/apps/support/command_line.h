#pragma once
// The command line of a program, read with CLI11: typed values in a range,
// options that need or exclude others, and a generated --help. Numbers are
// read strictly (plain decimal, finite, in range), so that "0x10", "nan" or
// "1e400" are refused rather than misread.
#include <CLI/CLI.hpp>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "apps/support/decimal.h"
#include "core/themes.h"

namespace app {

class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);

    /// The parser itself, for flags, texts and relations between options.
    CLI::App& cli() { return cli_; }

    /// Adds `name` with a number from min to max, stored in `target` (a T, whose value is the
    /// default, or an optional T).
    template <class T, class Target>
    CLI::Option* AddNumber(const std::string& name, Target& target, T min, T max, const std::string& help) {
        const std::string what = std::string(std::is_integral_v<T> ? "a whole number" : "a number") + " from " +
                                 Text(min) + " to " + Text(max);
        auto* option = cli_.add_option_function<std::string>(
            name,
            [&target, min, max, name, what](const std::string& text) {
                auto value = ParseDecimal<T>(text, min, max);
                if (!value) throw CLI::ValidationError(name, "needs " + what + ", got '" + text + "'");
                target = *value;
            },
            help + " (" + Text(min) + " to " + Text(max) + ")");
        option->type_name(std::is_integral_v<T> ? "N" : "NUMBER");
        if constexpr (std::is_same_v<Target, T>) option->default_str(Text(target));
        return option;
    }

    /// Adds `name` with a machine's name (any letter case), stored in `target`
    /// (a `game::Themes` or an optional one).
    template <class Target>
    CLI::Option* AddTheme(const std::string& name, Target& target, const std::string& help) {
        return cli_
            .add_option_function<std::string>(
                name, [&target](const std::string& text) { target = *game::ThemeFromName(text); }, help)
            ->check(ThemeName())
            ->type_name("NAME");
    }

    /// Parses the arguments (without the program name). False with a message on a bad option;
    /// true when they are good, or when help was asked for (then helpAsked()).
    bool Parse(const std::vector<std::string>& args, std::string& error);
    bool helpAsked() const { return helpAsked_; }
    /// The generated usage text.
    std::string Help() const { return cli_.help(); }

    /// Value checks: a non-empty text; the path of a file that can be read (not a folder).
    static CLI::Validator NonEmpty();
    static CLI::Validator ReadableFile();

private:
    static CLI::Validator ThemeName();
    template <class T>
    static std::string Text(T value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    CLI::App cli_;
    bool helpAsked_ = false;
};

}  // namespace app
