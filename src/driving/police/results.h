#pragma once

#include "driving/police/dispatcher.h"

// The two ends of a chase. Each pays whenever it is switched on.

namespace cs {

/// Pays three points of reputation for each second of the pursuit, and has the radio sign off.
class EscapedPanel : public Component {
public:
    Ref<CentralDispetcher> _script;
    Ref<DispetcherVoice> _voice;
    Ref<Text> _text;
    int reputation = 0;

    void SaveReputation();

private:
    void onEnable() override;
};

/// The arrest: a point of reputation for each second, and a fine that may leave the player in debt.
class MOYASHIZAMENYAODOLEVAYET : public Component {
public:
    Ref<CentralDispetcher> _script;
    Ref<Text> _text, _textFine;
    int reputation = 0;
    int penalty = 0;

    /// Takes the fine too.
    void SaveReputation();

private:
    void onEnable() override;
};

}  // namespace cs
