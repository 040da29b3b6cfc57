/*
 * Options sit in a vector in the order they were added, which is also the order of the help lines.
 * Parse walks the arguments once, looks each name up in that table and hands the value to the
 * option's setter as it goes, so when a later argument fails, the setters before it have already
 * run. A setter reports only the reason; Parse puts the option's name and the value in front of
 * it. The free functions at the end word their errors to fit that sentence.
 */
#include "engine/app/OptionParser.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace engine {

void OptionParser::AddFlag(std::string name, std::string help, std::function<void()> set) {
    options_.push_back(Option{std::move(name), "", std::move(help), std::move(set), {}});
}

void OptionParser::AddValue(std::string name, std::string valueName, std::string help, Setter set) {
    // valueName must not be empty, since Parse takes an option without one for a flag and would
    // call setFlag, which is left unset here.
    options_.push_back(Option{std::move(name), std::move(valueName), std::move(help), {}, std::move(set)});
}

void OptionParser::AddRepeatedValue(std::string name, std::string valueName, std::string help, Setter set) {
    AddValue(std::move(name), std::move(valueName), std::move(help), std::move(set));
    options_.back().repeatable = true;
}

const OptionParser::Option* OptionParser::Find(std::string_view name) const {
    for (const Option& o : options_) {
        if (o.name == name) return &o;
    }
    return nullptr;
}

bool OptionParser::Parse(std::span<const std::string_view> args, std::string& error) const {
    std::set<std::string_view> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // The size check turns away a bare "--", which has no name after the dashes.
        if (arg.size() < 3 || !arg.starts_with("--")) {
            error = "unexpected argument '" + std::string(arg) + "'";
            return false;
        }
        size_t equals = arg.find('=');
        // Without '=' the position is npos and substr takes the whole argument; "--seed=7" gives
        // "--seed".
        std::string_view name = arg.substr(0, equals);
        const Option* option = Find(name);
        if (!option) {
            error = "unknown option '" + std::string(name) + "'";
            return false;
        }
        // The set holds views of the table's own names, which stay valid because Parse is const
        // and adds no options.
        if (!seen.insert(option->name).second && !option->repeatable) {
            error = "option " + option->name + " is given twice";
            return false;
        }
        if (option->valueName.empty()) {
            if (equals != std::string_view::npos) {
                error = "option " + option->name + " takes no value";
                return false;
            }
            option->setFlag();
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            // Only the first '=' splits, so "--switch=a=true" passes on "a=true"; "--name=" passes
            // on an empty value, for the setter to judge.
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // Taking the value advances i, so the loop doesn't read it as an option. A following
            // "--" argument is never taken as a value, but "-5" is.
            value = args[++i];
        } else {
            error = "option " + option->name + " needs a value: " + option->name + " " + option->valueName;
            return false;
        }
        std::string why;
        if (!option->setValue(value, why)) {
            error = "option " + option->name + ": '" + std::string(value) + "' " + why;
            return false;
        }
    }
    return true;
}

std::string OptionParser::Help() const {
    size_t width = 0;
    for (const Option& o : options_) {
        // The extra 1 is the space between name and value name. With a width of 12, "--frames N"
        // (10 characters) is followed by 12 - 10 + 3 = 5 spaces.
        width = std::max(width, o.name.size() + (o.valueName.empty() ? 0 : o.valueName.size() + 1));
    }
    std::string out;
    for (const Option& o : options_) {
        std::string left = o.name + (o.valueName.empty() ? "" : " " + o.valueName);
        out += "  " + left + std::string(width - left.size() + 3, ' ') + o.help + "\n";
    }
    return out;
}

bool ParseWholeNumber(std::string_view text, int64_t min, int64_t max, int64_t& out, std::string& error) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads past all the digits even on overflow, so a number too long for 64 bits
    // passes this check and is reported as out of range below, while "12x" stops early and fails
    // here.
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size()) {
        error = "is not a whole number";
        return false;
    }
    if (ec == std::errc::result_out_of_range || value < min || value > max) {
        error = "is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
        return false;
    }
    out = value;
    return true;
}

bool ParseUnsigned64(std::string_view text, uint64_t& out, std::string& error) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For an unsigned type from_chars accepts no minus sign, so "-1" fails here instead of
    // wrapping round to a huge number.
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size()) {
        error = "is not a whole number from 0 to 18446744073709551615";
        return false;
    }
    if (ec == std::errc::result_out_of_range) {
        error = "is out of range (0 to 18446744073709551615)";
        return false;
    }
    out = value;
    return true;
}

bool ParseChoice(std::string_view text, std::span<const std::string_view> choices, int& out,
                 std::string& error) {
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == text) {
            out = static_cast<int>(i);
            return true;
        }
    }
    error = "is not one of";
    for (size_t i = 0; i < choices.size(); ++i) {
        // Three choices a, b and c read "is not one of a, b or c".
        error += (i == 0 ? " " : i + 1 == choices.size() ? " or " : ", ") + std::string(choices[i]);
    }
    return false;
}

}  // namespace engine
