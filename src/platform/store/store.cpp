/*
 * Holds the values in memory and passes changes to a background writer at the end of a frame.
 * Reading and setting touch just the map; what changes has its name noted, and endFrame submits
 * those names with the map. A key set several times in a frame is therefore written once, in its
 * last state. Without a folder there is no writer, and nothing outlives the object.
 */
#include "platform/store/store.h"

#include <bit>
#include <utility>

#include "platform/core/math.h"
#include "platform/store/save_writer.h"

namespace cs {

namespace {

/// Unlike `==`, it takes a NaN to be itself.
bool identical(const Store::Value& a, const Store::Value& b) {
    // A NaN compared with `==` would look new at each put and be written again and again. By their
    // bits, 0.0 and -0.0 differ.
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    return x && y ? std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y) : a == b;
}

}  // namespace

Store::Store(Log& log, const std::filesystem::path& folder) {
    if (folder.empty()) return;
    SaveFolder saved(log, folder);
    // Copied first, because the folder is then moved into the writer.
    values_ = saved.values();
    writer_ = std::make_unique<SaveWriter>(std::move(saved));
}

Store::~Store() {
    // An exception may have cut the frame short.
    if (std::uncaught_exceptions() == 0) endFrame();
}

const Store::Value* Store::find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

int Store::getInt(std::string_view name, int fallback) const {
    // `get_if` takes a null pointer, so a missing key and one of another type both give the
    // fallback.
    const int* value = std::get_if<int>(find(name));
    return value ? *value : fallback;
}

float Store::getFloat(std::string_view name, float fallback) const {
    const float* value = std::get_if<float>(find(name));
    return value ? *value : fallback;
}

std::string Store::getString(std::string_view name, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(find(name));
    return value ? *value : std::string(fallback);
}

int Store::add(StoreKey<int> key, int amount) {
    const int sum = saturatingAdd(get(key), amount);
    set(key, sum);
    return sum;
}

void Store::put(std::string_view name, Value value) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        values_.emplace(name, std::move(value));
    } else if (identical(found->second, value)) {
        return;
    } else {
        found->second = std::move(value);
    }
    noteChange(name);
}

void Store::erase(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end()) return;
    // Copies the name before the entry goes, as the view may point into that entry's own key.
    noteChange(name);
    values_.erase(found);
}

void Store::eraseAll() {
    for (const auto& entry : values_) noteChange(entry.first);
    values_.clear();
}

void Store::noteChange(std::string_view name) {
    // Without a writer, endFrame returns before it clears the list, which would grow without end.
    if (writer_) changed_.emplace_back(name);
}

void Store::endFrame() {
    if (!writer_) return;
    // Erased names are no longer in the map, which is how the writer tells them from new values.
    if (!changed_.empty()) writer_->submit(changed_, values_);
    changed_.clear();
    // Follows the submit, so that a requested save includes this frame. It blocks until the write
    // is done or has failed.
    if (std::exchange(saveAsked_, false)) writer_->flush();
}

}  // namespace cs
