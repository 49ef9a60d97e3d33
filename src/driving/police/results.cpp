/*
 * Settles a chase when a result panel is enabled, turning the dispatcher's time and score into
 * reputation and, on one of the two panels, a fine, and adding them to the store.
 */
#include "driving/police/results.h"

#include "common/keys.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr int escapeReputation = 3;  // A second.
constexpr int finePerPoint = 5;

// The panel's own words say what each figure is.
void showReputation(Text& label, int reputation) {
    label.setText(fmt::format("+{}", reputation));
}

}  // namespace

void EscapedPanel::onEnable() {
    _voice->CleanQueue();
    // A pursuit of 90 seconds earns 270.
    reputation = _script->TimeInPursuit * escapeReputation;
    showReputation(*_text, reputation);
    // Queued after the clean-up, which would drop it, and before the closing, which would refuse
    // it.
    _voice->say(RadioLine::Escaped);
    _voice->CloseContora();
    SaveReputation();
}

void EscapedPanel::SaveReputation() {
    store().add(keys::reputation, reputation);
}

void MOYASHIZAMENYAODOLEVAYET::onEnable() {
    reputation = _script->TimeInPursuit;
    // Kept positive here and negated when shown and stored: a score of 9 costs 45.
    penalty = _script->_Scores * finePerPoint;
    _textFine->setText(fmt::format("-{}", penalty));
    showReputation(*_text, reputation);
    SaveReputation();
}

void MOYASHIZAMENYAODOLEVAYET::SaveReputation() {
    store().add(keys::reputation, reputation);
    store().add(keys::cash, -penalty);
}

}  // namespace cs
