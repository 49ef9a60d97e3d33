#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace cs {

/// Something made once and then only read: a mesh, a sound, a map.
template <class T>
using Asset = std::shared_ptr<const T>;

template <class T>
Asset<T> makeAsset(T value) {
    return std::make_shared<const T>(std::move(value));
}

/// Keeps what is costly to make, across scenes, by type and name.
class Assets {
public:
    /// The asset called `name`. The first call makes it with `make`, which returns a `T`.
    template <class T, class Make>
    Asset<T> get(std::string name, Make&& make) {
        Key key{typeid(T), std::move(name)};
        auto found = kept_.find(key);
        if (found == kept_.end()) found = kept_.emplace(std::move(key), makeAsset<T>(make())).first;
        return std::static_pointer_cast<const T>(found->second);
    }

    /// Forgets every asset that nothing else refers to.
    void unloadUnused() {
        // Dropping one asset can release another.
        while (std::erase_if(kept_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
        }
    }

    /// The same for the assets of one type.
    template <class T>
    void unloadUnused() {
        std::erase_if(kept_, [](const auto& entry) {
            return entry.first.first == typeid(T) && entry.second.use_count() == 1;
        });
    }

private:
    using Key = std::pair<std::type_index, std::string>;

    std::map<Key, Asset<void>> kept_;
};

}  // namespace cs
