#include "platform/audio/audio.h"

#include "platform/audio/playback.h"
#include "platform/engine.h"

namespace cs {

Audio::Audio(Engine& engine, AudioOutput) : engine_(engine) {}

Audio::~Audio() = default;

void Audio::update() {
    for (const auto& playback : playbacks_) playback->advance(engine_.clock());
    std::erase_if(playbacks_, [](const auto& playback) { return !playback->playing(); });
}

std::shared_ptr<Playback> Audio::start(Playback playback) {
    playback.followSource();
    return playbacks_.emplace_back(std::make_shared<Playback>(std::move(playback)));
}

}  // namespace cs
