#pragma once

#include "driving/police/radio.h"

namespace cs {

class RichText;
class Text;

/// Runs a chase. Each second it advances the pursuit's time, score and level, and counts the cars that are
/// chasing. Ten seconds with none is an escape. Neither result stops it.
class CentralDispetcher : public Component {
public:
    static constexpr int escapeTime = 10;  ///< Seconds.

    int pursuitLevel = 1;
    int MinPursuitLevel = 1;
    int MaxPursuitLevel = 3;
    List<int> _needForNextLevel;  ///< Ascending: the seconds after which level 1, 2... holds.
    int TimeInPursuit = 0;        ///< Seconds.
    int _usingCopsForChase = 0;
    int Ogranichitel = 5;  ///< With this many cars chasing, the trigger spawners add none.
    int _Scores = 0;
    Ref<Text> usingCopsForChase;
    Ref<Text> Scores;
    Ref<RichText> Time;
    Ref<Object> _escaping;  ///< Shown while no car chases.
    Ref<Object> _escaped;   ///< The result panel.
    Ref<DispetcherVoice> _Voices;
    bool _canSpawn = false;

    /// Counts a second and keeps ticking.
    void CheckTime();
    /// A level that is out of range gives level 1.
    void SetPursuitLevel(int index);
    void NextCheckLevel() { _canSpawn = _usingCopsForChase < Ogranichitel; }

private:
    void onEnable() override;

    void speak();
    void CheckCopsCount();
    void DisplayTime();
    void StartVoiceHelp();
    /// The player has got away.
    void EscapedChel();
};

}  // namespace cs
