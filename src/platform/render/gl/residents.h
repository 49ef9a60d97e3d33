#pragma once

#include <unordered_map>

#include "platform/core/assets.h"

namespace cs::gl {

/// The device's copies of assets. A copy goes when its asset has died or has long not been drawn.
template <class Source, class Copy>
class Residents {
public:
    /// The copy of `asset`, which `make` returns if there is none.
    template <class Make>
    Copy& get(const Asset<Source>& asset, Make&& make) {
        auto found = entries_.find(asset.get());
        // A dead asset's address may have passed to a new one.
        if (found == entries_.end() || found->second.source.expired()) {
            found = entries_.insert_or_assign(asset.get(), Entry{asset, make()}).first;
        }
        found->second.idleFrames = 0;
        return found->second.copy;
    }

    void endFrame() {
        for (auto& [address, entry] : entries_) ++entry.idleFrames;
        std::erase_if(entries_, [](const auto& item) {
            return item.second.source.expired() || item.second.idleFrames > mostIdleFrames;
        });
    }

    std::size_t size() const { return entries_.size(); }

private:
    static constexpr int mostIdleFrames = 3600;

    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
        int idleFrames = 0;
    };

    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace cs::gl
