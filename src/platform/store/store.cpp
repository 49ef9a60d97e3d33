#include "platform/store/store.h"

#include "platform/core/math.h"

namespace cs {

Store::Store(Log&, const std::filesystem::path&) {}

Store::~Store() = default;

const Store::Value* Store::find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

int Store::getInt(std::string_view name, int fallback) const {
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
    values_.insert_or_assign(std::string(name), std::move(value));
}

void Store::erase(std::string_view name) {
    values_.erase(std::string(name));
}

void Store::eraseAll() {
    values_.clear();
}

void Store::save() {}

void Store::endFrame() {}

}  // namespace cs
