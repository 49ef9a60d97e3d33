/*
 * Takes a script's line apart from the front: reading a word, a number or a choice removes it and
 * the blanks after it, so calls must follow the order of the line. Only a view is kept, so the
 * text behind it has to outlive the object.
 */
#pragma once

#include <charconv>
#include <initializer_list>

#include "playtest/player.h"

namespace cs::playtest {

/// What is left of a script's line. Whatever is not as asked throws `Failure`.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { trim(); }

    bool empty() const { return rest_.empty(); }

    std::string word() {
        if (empty()) throw Failure("the line is incomplete");
        std::string word(rest_.substr(0, rest_.find_first_of(blanks)));
        rest_.remove_prefix(word.size());
        trim();
        return word;
    }

    /// Everything up to the end of the line, which may be nothing.
    std::string rest() { return std::string(std::exchange(rest_, {})); }

    template <class Number>
    Number number() {
        const std::string text = word();
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Parsing stops at the first character that does not fit, so `12x` would pass as 12
        // without the check on `end`.
        if (error != std::errc() || end != text.data() + text.size())
            throw Failure("'{}' is no such number", text);
        return value;
    }

    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string text = word();
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == text) return value;
            names.append(" ").append(name);
        }
        throw Failure("'{}' is not one of:{}", text, names);
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    void trim() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
        // If there were only blanks, the view is empty by now: `find_last_not_of` gives `npos`,
        // and adding 1 wraps to 0.
        rest_ = rest_.substr(0, rest_.find_last_not_of(blanks) + 1);
    }

    std::string_view rest_;
};

}  // namespace cs::playtest
