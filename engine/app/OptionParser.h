#pragma once
// OptionParser: a small table of command-line options ("--name" flags and "--name VALUE" options, the value
// also as "--name=VALUE"), each with its help line and a setter that checks and stores the value. Anything
// not in the table is an error, so a mistyped option never passes silently. A command adds its own
// options to the table before parsing.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class OptionParser {
public:
    // Stores a value; returns false with a reason ("is not a number") when the value does not fit.
    using Setter = std::function<bool(std::string_view value, std::string& error)>;

    void AddFlag(std::string name, std::string help, std::function<void()> set);
    void AddValue(std::string name, std::string valueName, std::string help, Setter set);
    // A value option that may be given any number of times; the setter sees each value in turn.
    void AddRepeatedValue(std::string name, std::string valueName, std::string help, Setter set);

    // Parses the arguments after the program (and command) name. Stops at the first error, which names
    // the option. Giving an option twice is an error too, unless it is a repeated one.
    bool Parse(std::span<const std::string_view> args, std::string& error) const;
    // One line per option: "  --frames N     help".
    std::string Help() const;

private:
    struct Option {
        std::string name;       // with its leading "--"
        std::string valueName;  // empty for a flag
        std::string help;
        std::function<void()> setFlag;
        Setter setValue;
        bool repeatable = false;
    };
    const Option* Find(std::string_view name) const;

    std::vector<Option> options_;
};

// Value readers for setters. Each names what it expected in `error`.
bool ParseWholeNumber(std::string_view text, int64_t min, int64_t max, int64_t& out, std::string& error);
bool ParseUnsigned64(std::string_view text, uint64_t& out, std::string& error);
// `text` must be one of `choices`; `out` gets its index.
bool ParseChoice(std::string_view text, std::span<const std::string_view> choices, int& out,
                 std::string& error);

}  // namespace engine
