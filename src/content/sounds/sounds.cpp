#include "content/sounds/sounds.h"

namespace cs {

Asset<AudioClip> sound(Assets& assets, Sound which) {
    return assets.get<AudioClip>("sound " + std::to_string(static_cast<int>(which)),
                                 [] { return AudioClip{.length = 1}; });
}

}  // namespace cs
