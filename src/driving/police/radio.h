#pragma once

#include <queue>

#include "platform/audio/audio_source.h"

namespace cs {

/// What can be said on the radio. Each has a set of clips in either language.
enum class RadioLine {
    CopsStart,
    NeedHelp,
    NeedRoadBlock,
    Arrest,
    Escaped,
    Status,
    DispatcherStart,
    HelpSent,
    HelpRefused,
    RoadBlocked,
    CrewsInPlace,
};

/// The police radio. It plays clips one at a time, in the order they were queued.
class DispetcherVoice : public Component {
public:
    using ClipSet = List<Asset<AudioClip>>;

    std::queue<Asset<AudioClip>> audioQueue;
    bool isPlaying = false;
    bool Arrested = false;  ///< The radio is closed, by either result.

    // c_ is the cops, d_ the dispatcher and b_ the blocking crews.
    ClipSet c_startCopsEng, c_NeedHelpEng, c_NeedRoadBlockEng, c_ArrestEng, c_EscapedEng, c_StatusEng;
    ClipSet d_StartEng, d_SentHelpEng, d_DontSentHelpEng, d_RoadBlockedEng, b_RoadBlockedEng;
    ClipSet c_startCopsRus, c_NeedHelpRus, c_NeedRoadBlockRus, c_ArrestRus, c_EscapedRus, c_StatusRus;
    ClipSet d_StartRus, d_SentHelpRus, d_DontSentHelpRus, d_RoadBlockedRus, b_RoadBlockedRus;

    Ref<AudioSource> _audioSrc;
    int _cops_index = 0;  ///< The entry of a status set that is played next.
    /// The clip played last, and the game time at which it began: for captions.
    struct Transmission {
        Asset<AudioClip> clip;
        double since = 0;  ///< Seconds.
    } onTheAir;

    /// Fills every set with what `clipsOf` gives for its name.
    void load(const std::function<ClipSet(std::string_view)>& clipsOf);

    /// Queues a clip drawn from `set`, or a status set's entry `_cops_index`.
    void AddToQueue(const ClipSet& set);
    /// A clip that is playing plays on.
    void CleanQueue() { audioQueue = {}; }
    /// Closes the radio for good. What is queued still plays.
    void CloseContora() { Arrested = true; }

    // These speak the language in force.
    void say(RadioLine line);
    void reportStatus(int index);
    void _Start() { say(RadioLine::CopsStart); }

    void _Play_Start_Cops_ENG() { AddToQueue(c_startCopsEng); }
    void _Play_NeedHelp_Cops_ENG() { AddToQueue(c_NeedHelpEng); }
    void _Play_NeedRoadBlock_Cops_ENG() { AddToQueue(c_NeedRoadBlockEng); }
    void _Play_Arrest_Cops_ENG() { AddToQueue(c_ArrestEng); }
    void _Play_Escaped_Cops_ENG() { AddToQueue(c_EscapedEng); }
    void _Play_Status_Cops_ENG(int index) { queueStatus(c_StatusEng, index); }
    void _Play_Start_Disp_ENG() { AddToQueue(d_StartEng); }
    void _Play_SentHelp_Disp_ENG() { AddToQueue(d_SentHelpEng); }
    void _Play_NotSentHelp_Disp_ENG() { AddToQueue(d_DontSentHelpEng); }
    void _Play_RoadBlocked_Disp_ENG() { AddToQueue(d_RoadBlockedEng); }
    void _Play_RoadBlocked_BlockingCrews_ENG() { AddToQueue(b_RoadBlockedEng); }

    void _Play_Start_Cops_RUS() { AddToQueue(c_startCopsRus); }
    void _Play_NeedHelp_Cops_RUS() { AddToQueue(c_NeedHelpRus); }
    void _Play_NeedRoadBlock_Cops_RUS() { AddToQueue(c_NeedRoadBlockRus); }
    void _Play_Arrest_Cops_RUS() { AddToQueue(c_ArrestRus); }
    void _Play_Escaped_Cops_RUS() { AddToQueue(c_EscapedRus); }
    void _Play_Status_Cops_RUS(int index) { queueStatus(c_StatusRus, index); }
    void _Play_Start_Disp_RUS() { AddToQueue(d_StartRus); }
    void _Play_SentHelp_Disp_RUS() { AddToQueue(d_SentHelpRus); }
    void _Play_NotSentHelp_Disp_RUS() { AddToQueue(d_DontSentHelpRus); }
    void _Play_RoadBlocked_Disp_RUS() { AddToQueue(d_RoadBlockedRus); }
    void _Play_RoadBlocked_BlockingCrews_RUS() { AddToQueue(b_RoadBlockedRus); }

private:
    void onStart() override;

    const ClipSet& clipsFor(RadioLine line) const;
    void queueStatus(const ClipSet& set, int index);
    void PlayNextInQueue();
    Routine WaitForClipToEnd(float clipLength);
};

}  // namespace cs
