/*
 * Builds a CLI11 parser from the table's entries on each Parse call and turns whatever goes wrong
 * into one message. Entries have to be added before Parse or Help, which read only what the table
 * holds at that moment. Callbacks made from the entries check for repeats and pass values to the
 * setters, noting the first complaint in a FirstError local to the call. Errors rank in a fixed
 * order: a CLI11 exception, then a left-over argument, then that first complaint.
 */
#include "game/cli/OptionTable.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>

namespace {

// The first error a setter reports; CLI11 runs the setters after it has read the whole line.
struct FirstError {
    std::string text;
    void Set(std::string message) {
        // Other options' setters still run after one has failed, so later messages are dropped
        // here.
        if (text.empty()) text = std::move(message);
    }
};

// An argument CLI11 left over: an option the table lacks, or a word where none belongs.
std::string LeftOverError(const std::string& arg) {
    // Cutting at '=' keeps the value out of the message: "--fps=60" is reported as '--fps'.
    if (arg.starts_with("--") && arg.size() > 2)
        return "unknown option '" + arg.substr(0, arg.find('=')) + "'";
    return "unexpected argument '" + arg + "'";
}

}  // namespace

void OptionTable::AddFlag(std::string name, std::string help, std::function<void()> set) {
    // The empty value name is what marks an entry as a flag in Parse, MismatchError and Help; its
    // setValue stays empty and must not be called.
    options_.push_back(Option{std::move(name), "", std::move(help), std::move(set), {}});
}

void OptionTable::AddValue(std::string name, std::string valueName, std::string help, Setter set) {
    options_.push_back(Option{std::move(name), std::move(valueName), std::move(help), {}, std::move(set)});
}

void OptionTable::AddRepeatedValue(std::string name, std::string valueName, std::string help, Setter set) {
    AddValue(std::move(name), std::move(valueName), std::move(help), std::move(set));
    options_.back().repeatable = true;
}

// Scans the raw arguments again, left to right, for the first one that explains the mismatch, so
// the message can use the table's own names and value names.
std::string OptionTable::MismatchError(std::span<const std::string_view> args) const {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view name = args[i].substr(0, args[i].find('='));
        const bool joined = name.size() < args[i].size();
        for (const Option& o : options_) {
            if (o.name != name) continue;
            if (o.valueName.empty() && joined) return "option " + o.name + " takes no value";
            const bool last = i + 1 == args.size();
            if (o.valueName.empty()) continue;
            // "--frames=" gives the empty value, which the setter judges, as any other.
            std::string why;
            // A setter that refuses "" supplies the reason here; one that accepts it falls through
            // to the "needs a value" message.
            if (joined && args[i].size() == name.size() + 1 && !o.setValue("", why))
                return "option " + o.name + ": '' " + why;
            // Without '=', the value is missing only when the option comes last, because CLI11
            // would take any following argument.
            if (joined ? args[i].size() == name.size() + 1 : last)
                return "option " + o.name + " needs a value: " + o.name + " " + o.valueName;
        }
    }
    return "the command line cannot be read";
}

bool OptionTable::Parse(std::span<const std::string_view> args, std::string& error) const {
    CLI::App app;
    app.set_help_flag();  // --help is an ordinary flag of the table
    app.allow_extras();   // left-over arguments are reported below, by name
    FirstError first;
    for (const Option& o : options_) {
        if (o.valueName.empty()) {
            // The callback gets the number of times the flag was given. With the override
            // disabled, a joined value such as "--help=no" raises ArgumentMismatch.
            app.add_flag_function(
                   o.name,
                   [&o, &first](int64_t count) {
                       if (count > 1) return first.Set("option " + o.name + " is given twice");
                       o.setFlag();
                   },
                   o.help)
                ->disable_flag_override();
            continue;
        }
        // The reference to `o` outlives the loop because it is bound to an element of options_,
        // which does not change during Parse.
        auto take = [&o, &first](const std::vector<std::string>& values) {
            if (values.size() > 1 && !o.repeatable) return first.Set("option " + o.name + " is given twice");
            for (const std::string& value : values) {
                // CLI11 takes the next argument as the value even when it is an option.
                if (value.starts_with("--"))
                    return first.Set("option " + o.name + " needs a value: " + o.name + " " + o.valueName);
                std::string why;
                if (!o.setValue(value, why))
                    return first.Set("option " + o.name + ": '" + value + "' " + why);
            }
        };
        // Each occurrence takes exactly one value, and TakeAll delivers them together: "--seed 1
        // --seed 2" reaches `take` as {"1", "2"}, which lets it judge repeats itself.
        app.add_option_function<std::vector<std::string>>(o.name, take, o.help)
            ->type_name(o.valueName)
            ->expected(1)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }

    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    try {
        app.parse(reversed);
    } catch (const CLI::ArgumentMismatch&) {
        // ArgumentMismatch is itself a ParseError, so its handler has to stand before the general
        // one.
        error = MismatchError(args);
        return false;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return false;
    }
    const std::vector<std::string> leftOver = app.remaining();
    if (!leftOver.empty()) {
        error = LeftOverError(leftOver.front());
        return false;
    }
    // Values stored by setters that succeeded are not undone, so after a false return the targets
    // may be partly filled.
    if (!first.text.empty()) {
        error = first.text;
        return false;
    }
    return true;
}

std::string OptionTable::Help() const {
    size_t width = 0;
    for (const Option& o : options_) {
        width = std::max(width, o.name.size() + (o.valueName.empty() ? 0 : o.valueName.size() + 1));
    }
    std::string out;
    for (const Option& o : options_) {
        std::string left = o.name + (o.valueName.empty() ? "" : " " + o.valueName);
        // With a widest entry of 10 characters, "--help" gets 10 - 6 + 3 = 7 spaces. The
        // subtraction cannot wrap, since width is the maximum over the same lengths.
        out += "  " + left + std::string(width - left.size() + 3, ' ') + o.help + "\n";
    }
    return out;
}
