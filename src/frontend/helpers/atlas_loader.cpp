/*
 * Answers the UI's atlas requests through a handler bound at creation, which stays silent when the
 * tag is not its own.
 */
#include "frontend/helpers/atlas_loader.h"

#include "platform/engine.h"

namespace cs {

void SpriteAtlasLoader::onCreate() {
    engine().ui().onAtlasRequested.bind(*this, &SpriteAtlasLoader::RequestAtlas);
}

void SpriteAtlasLoader::RequestAtlas(const std::string& tag, const Ui::AtlasCallback& callback) const {
    if (spriteAtlas && spriteAtlas->tag == tag) callback(spriteAtlas);
}

}  // namespace cs
