#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace cs {

/// A data or settings file is missing or wrong. The message names the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a TOML file. Whatever is not as asked throws a `DataError`.
///
///     const float width = file["road"]["width"].number(4, 40);
class Data {
public:
    static Data load(const std::filesystem::path& file);
    /// This table with the values of `overrides` laid over it. Those must exist here, with the same type.
    Data overlaid(const Data& overrides) const;
    /// This table with the value at `path`, such as "input.touch", replaced by a text.
    Data with(std::string_view path, const std::string& text) const;

    Data operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    /// A table's keys, in the order of the file.
    std::vector<std::string> keys() const;
    /// An array's values; at least `atLeast` of them.
    std::vector<Data> items(std::size_t atLeast = 0) const;

    bool boolean() const;
    int integer(int low = -1'000'000'000, int high = 1'000'000'000) const;
    float number(float low = -1e9f, float high = 1e9f) const;
    std::string text() const;
    Vec2 vec2() const;    ///< [x, y]
    Vec3 vec3() const;    ///< [x, y, z]
    Color color() const;  ///< "#rrggbb" or "#rrggbbaa"

    /// The value that this text names among `choices`.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == text()) return value;
            names.append(names.empty() ? "" : ", ").append(name);
        }
        fail("must be one of: " + names);
    }

    /// Throws a `DataError` that points at this value. `problem` continues a sentence that starts with its
    /// name.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Node;

    explicit Data(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

    template <class T>
    const T& as(std::string_view expected) const;

    std::shared_ptr<const Node> node_;
};

/// The files that ship with the game: `data/` and `fonts/`.
class Resources {
public:
    /// The ones beside the running program.
    static std::filesystem::path defaultFolder();

    explicit Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `data/<name>.toml`, read once.
    Data data(std::string_view name);
    /// Reads every file in `data/` now, so that a broken one shows at the start and not in the middle of a
    /// game.
    void readAll();
    /// The names, as `data` takes them, of the files in `data/<folder>/`, sorted.
    std::vector<std::string> dataIn(std::string_view folder) const;
    std::filesystem::path font(std::string_view file) const { return folder_ / "fonts" / file; }

private:
    std::filesystem::path folder_;
    std::map<std::string, Data, std::less<>> loaded_;
};

}  // namespace cs
