/*
 * Turns a TOML file into a tree of read-only nodes and reads typed values out of it. Each node
 * keeps its file, line and path from the root, so a failed check can say where the bad value
 * stands. A change copies the nodes along the changed path and shares the rest, so an existing
 * tree stays as it was. Resources loads files by name through the same code and keeps the results.
 */
#include "platform/core/data.h"

#include <charconv>
#include <variant>

#include <fmt/core.h>
#include <toml++/toml.h>

namespace cs {

struct Data::Node {
    using Table = std::vector<std::pair<std::string, Data>>;
    using Array = std::vector<Data>;

    std::shared_ptr<const std::string> file;
    unsigned line = 1;
    std::string name;  ///< The path from the root, such as "road.points[2]".
    std::variant<std::monostate, bool, double, std::string, Table, Array> value;

    static Data from(const toml::node& source, const std::shared_ptr<const std::string>& file,
                     const std::string& name);
};

Data Data::Node::from(const toml::node& source, const std::shared_ptr<const std::string>& file,
                      const std::string& name) {
    auto node = std::make_shared<Node>(Node{file, std::max(source.source().begin.line, 1u), name});
    if (const toml::table* table = source.as_table()) {
        Table entries;
        for (const auto& [key, child] : *table) {
            const std::string childName(key.str());
            entries.emplace_back(childName,
                                 from(child, file, name.empty() ? childName : name + '.' + childName));
        }
        // toml++ iterates a table by key, not by position, so the order of the file, which keys()
        // promises, is restored here.
        std::ranges::stable_sort(entries, {}, [&](const auto& entry) {
            const toml::source_position start = table->get(entry.first)->source().begin;
            return std::pair(start.line, start.column);
        });
        node->value = std::move(entries);
    } else if (const toml::array* array = source.as_array()) {
        Array items;
        for (const toml::node& item : *array) {
            items.push_back(from(item, file, fmt::format("{}[{}]", name, items.size())));
        }
        node->value = std::move(items);
    } else if (source.is_boolean()) {
        node->value = source.value_or(false);
    } else if (source.is_number()) {
        // A number that does not convert to a double becomes NaN, which integer() and number()
        // both refuse.
        node->value = source.value_or(std::nan(""));
    } else if (source.is_string()) {
        node->value = source.as_string()->get();
    }
    // A date or time fits no branch and keeps the empty alternative, so a typed read of it fails.
    return Data(std::move(node));
}

Data Data::load(const std::filesystem::path& file) {
    std::error_code ignored;
    const auto shown = std::make_shared<const std::string>(std::filesystem::weakly_canonical(file, ignored));
    if (!std::filesystem::is_regular_file(file, ignored)) throw DataError(*shown + ": the file is missing");
    try {
        return Node::from(toml::parse_file(file.string()), shown, "");
    } catch (const toml::parse_error& error) {
        throw DataError(fmt::format("{}:{}: {}", *shown, error.source().begin.line, error.description()));
    }
}

template <class T>
const T& Data::as(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&node_->value)) return *value;
    fail(fmt::format("must be {}", expected));
}

// Merges table by table and goes down only into keys that `overrides` has. Errors are raised on
// the overriding value, so the message points at its file and line.
Data Data::overlaid(const Data& overrides) const {
    if (node_->value.index() != overrides.node_->value.index()) overrides.fail("has the wrong type of value");
    // A list is replaced whole, not entry by entry: [4] over [1, 2, 3] gives [4].
    if (!std::holds_alternative<Node::Table>(node_->value)) return overrides;

    for (const std::string& key : overrides.keys()) {
        if (!has(key)) overrides[key].fail("is not a known setting");
    }
    // A shallow copy: its entries share their nodes with this table until they are replaced.
    auto merged = std::make_shared<Node>(*node_);
    for (auto& [key, value] : std::get<Node::Table>(merged->value)) {
        if (overrides.has(key)) value = value.overlaid(overrides[key]);
    }
    return Data(std::move(merged));
}

// Takes one key off the path per call: "input.touch" goes to "input" with "touch" left, then to
// "touch" with nothing left, where the text replaces the value whatever its type was.
Data Data::with(std::string_view path, const std::string& text) const {
    auto changed = std::make_shared<Node>(*node_);
    if (path.empty()) {
        changed->value = text;
    } else {
        const std::string_view key = path.substr(0, path.find('.'));
        // The last key has no dot after it: for "touch", size + 1 is 6, beyond the path's 5, and
        // substr would throw without the min. The lookup throws for a missing key, so the find
        // below always has a match.
        const Data child = (*this)[key].with(path.substr(std::min(key.size() + 1, path.size())), text);
        std::ranges::find(std::get<Node::Table>(changed->value), key, &Node::Table::value_type::first)
            ->second = child;
    }
    return Data(std::move(changed));
}

Data Data::operator[](std::string_view key) const {
    for (const auto& [name, value] : as<Node::Table>("a table")) {
        if (name == key) return value;
    }
    fail(fmt::format("lacks '{}'", key));
}

bool Data::has(std::string_view key) const {
    return std::ranges::any_of(as<Node::Table>("a table"),
                               [&](const auto& entry) { return entry.first == key; });
}

std::vector<std::string> Data::keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : as<Node::Table>("a table")) keys.push_back(entry.first);
    return keys;
}

std::vector<Data> Data::items(std::size_t atLeast) const {
    const auto& items = as<Node::Array>("a list");
    if (items.size() < atLeast) fail(fmt::format("needs at least {} entries", atLeast));
    return items;
}

bool Data::boolean() const {
    return as<bool>("true or false");
}

int Data::integer(int low, int high) const {
    const double value = as<double>("a whole number");
    // Whole and fractional TOML numbers are both held as doubles, so 3.0 passes as 3. NaN equals
    // nothing and fails here, before the cast.
    if (value != std::floor(value)) fail("must be a whole number");
    if (value < low || value > high) fail(fmt::format("must be from {} to {}", low, high));
    return static_cast<int>(value);
}

float Data::number(float low, float high) const {
    // Narrowed before the comparison, so that a bound includes itself: 0.1 as a double lies below
    // 0.1f and would fail a lower bound of 0.1f.
    const auto value = static_cast<float>(as<double>("a number"));
    if (!(value >= low && value <= high)) fail(fmt::format("must be from {} to {}", low, high));
    return value;
}

std::string Data::text() const {
    return as<std::string>("a text in quotes");
}

Vec2 Data::vec2() const {
    const auto& parts = as<Node::Array>("[x, y]");
    if (parts.size() != 2) fail("must be [x, y]");
    return {parts[0].number(), parts[1].number()};
}

Vec3 Data::vec3() const {
    const auto& parts = as<Node::Array>("[x, y, z]");
    if (parts.size() != 3) fail("must be [x, y, z]");
    return {parts[0].number(), parts[1].number(), parts[2].number()};
}

Color Data::color() const {
    constexpr std::string_view expected = "a colour such as \"#ff8800\"";
    const auto& code = as<std::string>(expected);
    const char* end = code.data() + code.size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused. The length check keeps the digits to 8, which fit 32 bits.
    const bool valid = (code.size() == 7 || code.size() == 9) && code[0] == '#' &&
                       std::from_chars(code.data() + 1, end, bits, 16).ptr == end;
    if (!valid) fail(fmt::format("must be {}", expected));
    // "#ff880080" splits into 0xff8800 and an alpha of 128 / 255, about 0.5.
    return code.size() == 7 ? Color::hex(bits) : Color::hex(bits >> 8, (bits & 255) / 255.0f);
}

void Data::fail(std::string_view problem) const {
    const std::string subject = node_->name.empty() ? "the file" : '\'' + node_->name + '\'';
    throw DataError(fmt::format("{}:{}: {} {}", *node_->file, node_->line, subject, problem));
}

std::filesystem::path Resources::defaultFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Data Resources::data(std::string_view name) {
    auto found = loaded_.find(name);
    if (found == loaded_.end()) {
        // Data::load throws before anything is stored, so a file that failed is read again on the
        // next call.
        found = loaded_.emplace(name, Data::load(folder_ / "data" / fmt::format("{}.toml", name))).first;
    }
    return found->second;
}

void Resources::readAll() {
    const std::filesystem::path root = folder_ / "data";
    for (std::filesystem::path file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.extension() == ".toml") data(file.replace_extension().lexically_relative(root).string());
    }
}

std::vector<std::string> Resources::dataIn(std::string_view folder) const {
    const std::filesystem::path path = folder_ / "data" / folder;
    std::error_code error;
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty loop and sets `error`, which is reported
    // below.
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        if (entry.path().extension() == ".toml") names.push_back(folder / entry.path().stem());
    }
    if (error) throw DataError(fmt::format("{}: {}", path.string(), error.message()));
    std::ranges::sort(names);
    return names;
}

}  // namespace cs
