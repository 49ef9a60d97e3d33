#pragma once

#include "platform/ui/ui.h"

namespace cs {

/// Hands its atlas over when a widget first asks for a picture in it.
class SpriteAtlasLoader : public Component {
public:
    Asset<SpriteAtlas> spriteAtlas;

    void RequestAtlas(const std::string& tag, const Ui::AtlasCallback& callback) const;

private:
    void onCreate() override;
};

}  // namespace cs
