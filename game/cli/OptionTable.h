#pragma once
// OptionTable: the options one command of the ringfall program accepts ("--name" flags and "--name VALUE"
// options, the value also joined as "--name=VALUE"), each with its help line and a setter that checks and
// stores the value. CLI11 reads the command line; the table keeps the game's own rules on top of it:
// anything not in the table is an error, an option given twice is an error unless it is a repeated one,
// and every error message names the option it is about.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class OptionTable {
public:
    // Stores a value; returns false with a reason ("is not a number") when the value does not fit.
    using Setter = std::function<bool(std::string_view value, std::string& error)>;

    void AddFlag(std::string name, std::string help, std::function<void()> set);
    void AddValue(std::string name, std::string valueName, std::string help, Setter set);
    // A value option that may be given any number of times; the setter sees each value in turn.
    void AddRepeatedValue(std::string name, std::string valueName, std::string help, Setter set);

    // Parses the arguments after the program (and command) name. On an error returns false with `error`
    // naming the option or the argument.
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

    // The message for what CLI11 calls an argument mismatch: a flag given a value, or an option without one.
    std::string MismatchError(std::span<const std::string_view> args) const;

    std::vector<Option> options_;
};
