#pragma once

#include <cstdint>
#include <initializer_list>

namespace cs {

/// A group of objects that cameras and rays can include or leave out. The game names the ones it needs.
struct Layer {
    int index = 0;  ///< From 0 to 31.

    bool operator==(const Layer&) const = default;
};

inline constexpr Layer defaultLayer{0};
inline constexpr Layer uiLayer{1};
inline constexpr int firstGameLayer = 8;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits_ |= bit(layer);
    }

    static constexpr LayerMask all() { return allBut({}); }
    static constexpr LayerMask allBut(std::initializer_list<Layer> layers) {
        LayerMask mask(layers);
        mask.bits_ = ~mask.bits_;
        return mask;
    }

    constexpr bool has(Layer layer) const { return (bits_ & bit(layer)) != 0; }

private:
    static constexpr std::uint32_t bit(Layer layer) { return 1u << layer.index; }

    std::uint32_t bits_ = 0;
};

}  // namespace cs
