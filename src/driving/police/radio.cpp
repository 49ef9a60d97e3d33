/*
 * Turns requests for a radio line into clips that play one after another. The line and the
 * language in force select a clip set from a table of member pointers, one clip of that set joins
 * the queue, and it starts at once if the radio is idle. When a clip has run its length and a
 * short gap, a routine clears `isPlaying` and starts the next.
 */
#include "driving/police/radio.h"

#include "common/language.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace cs {

namespace {

constexpr float gapBetweenClips = 0.25f;  // Seconds.

using Radio = DispetcherVoice;

// Ties the name by which `load` asks for a set to the member that holds it, so loading and lookup
// share one table.
struct NamedSet {
    std::string_view name;
    Radio::ClipSet Radio::*clips;
};

/// By `RadioLine`, and then by `Language`.
constexpr NamedSet sets[][2] = {
    {{"c_startCopsEng", &Radio::c_startCopsEng}, {"c_startCopsRus", &Radio::c_startCopsRus}},
    {{"c_NeedHelpEng", &Radio::c_NeedHelpEng}, {"c_NeedHelpRus", &Radio::c_NeedHelpRus}},
    {{"c_NeedRoadBlockEng", &Radio::c_NeedRoadBlockEng}, {"c_NeedRoadBlockRus", &Radio::c_NeedRoadBlockRus}},
    {{"c_ArrestEng", &Radio::c_ArrestEng}, {"c_ArrestRus", &Radio::c_ArrestRus}},
    {{"c_EscapedEng", &Radio::c_EscapedEng}, {"c_EscapedRus", &Radio::c_EscapedRus}},
    {{"c_StatusEng", &Radio::c_StatusEng}, {"c_StatusRus", &Radio::c_StatusRus}},
    {{"d_StartEng", &Radio::d_StartEng}, {"d_StartRus", &Radio::d_StartRus}},
    {{"d_SentHelpEng", &Radio::d_SentHelpEng}, {"d_SentHelpRus", &Radio::d_SentHelpRus}},
    {{"d_DontSentHelpEng", &Radio::d_DontSentHelpEng}, {"d_DontSentHelpRus", &Radio::d_DontSentHelpRus}},
    {{"d_RoadBlockedEng", &Radio::d_RoadBlockedEng}, {"d_RoadBlockedRus", &Radio::d_RoadBlockedRus}},
    {{"b_RoadBlockedEng", &Radio::b_RoadBlockedEng}, {"b_RoadBlockedRus", &Radio::b_RoadBlockedRus}},
};

}  // namespace

void DispetcherVoice::load(const std::function<ClipSet(std::string_view)>& clipsOf) {
    for (const auto& line : sets) {
        for (const auto& [name, clips] : line) this->*clips = clipsOf(name);
    }
}

void DispetcherVoice::onStart() {
    say(RadioLine::CopsStart);
    say(RadioLine::DispatcherStart);
}

const DispetcherVoice::ClipSet& DispetcherVoice::clipsFor(RadioLine line) const {
    // The enumerators serve as indices, so the rows of `sets` must follow `RadioLine`: Status is 5
    // and picks the sixth row.
    return this->*sets[static_cast<int>(line)][static_cast<int>(languageOf(store()))].clips;
}

void DispetcherVoice::say(RadioLine line) {
    AddToQueue(clipsFor(line));
}

void DispetcherVoice::reportStatus(int index) {
    queueStatus(clipsFor(RadioLine::Status), index);
}

void DispetcherVoice::queueStatus(const ClipSet& set, int index) {
    // Set first, because AddToQueue reads it to choose the clip.
    _cops_index = index;
    AddToQueue(set);
}

void DispetcherVoice::AddToQueue(const ClipSet& set) {
    if (Arrested || set.empty()) return;
    // Status sets are recognised by address, so the caller must pass the member itself; a copy
    // would get a random clip. The index must lie within the set: a report of 2 needs three clips.
    const bool status = &set == &c_StatusEng || &set == &c_StatusRus;
    audioQueue.push(set[status ? _cops_index : random().integer(0, set.count())]);
    PlayNextInQueue();
}

void DispetcherVoice::PlayNextInQueue() {
    // Returning while a clip plays loses nothing, since the end of that clip calls this again.
    if (audioQueue.empty() || isPlaying) return;
    const Asset<AudioClip> clip = audioQueue.front();
    audioQueue.pop();
    _audioSrc->playOneShot(clip);
    isPlaying = true;
    onTheAir = {clip, clock().now()};
    run(WaitForClipToEnd(clip->length));
}

Routine DispetcherVoice::WaitForClipToEnd(float clipLength) {
    co_await waitSeconds(clipLength + gapBetweenClips);
    // Must be cleared before the call below, which would otherwise return at once and leave the
    // queue waiting.
    isPlaying = false;
    PlayNextInQueue();
}

}  // namespace cs
