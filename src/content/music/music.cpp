/*
 * Makes stereo clips whose samples are synthesised on demand. Within the asset store's callback a
 * score file is read and written out as notes, and the clip's stream function then gives each
 * stream a sequencer of its own over that one shared score.
 */
#include "content/music/music.h"

#include "content/music/sequencer.h"
#include "platform/engine.h"

namespace cs {

using namespace music;

namespace {

Asset<AudioClip> piece(Engine& engine, const std::string& file, int tailSteps) {
    return engine.assets().get<AudioClip>(file, [&] {
        Resources& files = engine.resources();
        const Asset<Score> score = makeAsset(readScore(files.data(file), files.data("music/common")));
        return AudioClip{.length = static_cast<float>(score->steps + tailSteps) * score->stepSeconds(),
                         .stereo = true,
                         .stream = [score](float startTime, bool loop) -> AudioStream {
                             // The sequencer moves into the callable, so its place, voices and
                             // desk last from beat to beat.
                             return std::bind_front(&Sequencer::nextBeat, Sequencer(score, startTime, loop));
                         }};
    });
}

}  // namespace

List<Asset<AudioClip>> playlist(Engine& engine, std::string_view name) {
    List<Asset<AudioClip>> tracks;
    for (const std::string& file : engine.resources().dataIn(fmt::format("music/{}", name))) {
        tracks.push_back(piece(engine, file, Sequencer::tail));
    }
    return tracks;
}

Asset<AudioClip> placeMusic(Engine& engine, std::string_view place) {
    return piece(engine, fmt::format("music/places/{}", place), 0);
}

}  // namespace cs
