#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cs {

class Log;
class SaveWriter;

/// A stored value's name and type, and what it reads as when it is absent.
template <class T>
struct StoreKey {
    std::string_view name;
    T fallback{};
};

/// A key of which only the presence counts, whatever it holds.
struct StoreFlag {
    std::string_view name;
};

/// The saved game: names mapped to an int, a float or a text, read and written in memory.
/// A key that holds another type than the one asked for reads as absent.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Loads and keeps the save in `folder`. With an empty path, nothing reaches the disk.
    Store(Log& log, const std::filesystem::path& folder);
    ~Store();

    int getInt(std::string_view name, int fallback = 0) const;
    float getFloat(std::string_view name, float fallback = 0) const;
    std::string getString(std::string_view name, std::string_view fallback = {}) const;
    /// The value whatever its type, or null.
    const Value* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    void setInt(std::string_view name, int value) { put(name, value); }
    void setFloat(std::string_view name, float value) { put(name, value); }
    void setString(std::string_view name, std::string_view value) { put(name, std::string(value)); }
    void erase(std::string_view name);
    void eraseAll();

    int get(StoreKey<int> key) const { return getInt(key.name, key.fallback); }
    float get(StoreKey<float> key) const { return getFloat(key.name, key.fallback); }
    std::string get(StoreKey<std::string_view> key) const { return getString(key.name, key.fallback); }
    void set(StoreKey<int> key, int value) { setInt(key.name, value); }
    void set(StoreKey<float> key, float value) { setFloat(key.name, value); }
    void set(StoreKey<std::string_view> key, std::string_view value) { setString(key.name, value); }
    /// Adds to a stored number and returns the sum, which saturates.
    int add(StoreKey<int> key, int amount);

    bool has(StoreFlag flag) const { return has(flag.name); }
    void set(StoreFlag flag, std::string_view marker) { setString(flag.name, marker); }
    void erase(StoreFlag flag) { erase(flag.name); }

    /// Has this frame's writes, and all before them, on the disk before the next frame begins.
    void save() { saveAsked_ = true; }
    /// Between frames: returns when every write so far is on the disk.
    void saveNow() {
        save();
        endFrame();
    }

    /// Called by the engine. What a frame wrote reaches the disk whole or not at all.
    void endFrame();

private:
    void put(std::string_view name, Value value);
    void noteChange(std::string_view name);

    Values values_;
    std::vector<std::string> changed_;  ///< In this frame.
    bool saveAsked_ = false;
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace cs
