/*
 * Drives a pursuit from a tick that rearms itself every second. Each tick advances the time, lets
 * the radio speak, adds to the score, recounts the chasing cars and redraws the figures, and only
 * then updates the level, so a tick scores at the level set before it. The recount also governs
 * the escape: a count of zero schedules it, and a single chaser cancels it.
 */
#include "driving/police/dispatcher.h"

#include "common/tags.h"
#include "driving/ai/police_driver.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

// Seconds.
constexpr int firstReportAt = 5;
constexpr int firstHelpCallAt = 10;
constexpr float helpCallPeriod = 20;

constexpr int baseScore = 2;  // A second, on top of the level.

// A car that carries no driver counts as not chasing.
bool isChasing(const Ref<Object>& car) {
    const Ref<PoliceAIControl> driver = car->get<PoliceAIControl>();
    return driver && !driver->m_StopChasing;
}

}  // namespace

void CentralDispetcher::onEnable() {
    SetPursuitLevel(pursuitLevel);
    // The first tick runs at once, so a new pursuit already stands at second 1 when it is enabled.
    CheckTime();
}

void CentralDispetcher::SetPursuitLevel(int index) {
    // Falls back to 1 instead of clamping: with a maximum of 3, asking for 4 gives 1.
    pursuitLevel = index >= MinPursuitLevel && index <= MaxPursuitLevel ? index : 1;
}

void CentralDispetcher::CheckTime() {
    // First, so that nothing below that goes wrong can stop the clock.
    after("CheckTime", 1, [this] { CheckTime(); });
    ++TimeInPursuit;
    // A radio that is badly set up must not stop the clock.
    guarded([this] { speak(); });
    // Level 1 adds 3 points a tick, and level 3 adds 5.
    _Scores += pursuitLevel + baseScore;
    CheckCopsCount();
    DisplayTime();
    log().info("ABOBUS");

    // The last threshold passed wins, hence the ascending order. With 30 and 90, second 90 still
    // gives level 1, and second 91 sets 1 and then 2.
    for (int i = 0; i < _needForNextLevel.count(); ++i) {
        if (_needForNextLevel[i] < TimeInPursuit) SetPursuitLevel(i + 1);
    }
}

// One report a tick at most, and the first match wins: a threshold of 5 or 10 seconds would go
// unannounced.
void CentralDispetcher::speak() {
    if (TimeInPursuit == firstReportAt) return _Voices->reportStatus(0);
    if (TimeInPursuit == firstHelpCallAt) return StartVoiceHelp();
    if (TimeInPursuit == _needForNextLevel[0]) return _Voices->reportStatus(1);
    if (TimeInPursuit == _needForNextLevel[1]) return _Voices->reportStatus(2);
}

void CentralDispetcher::CheckCopsCount() {
    _usingCopsForChase =
        static_cast<int>(std::ranges::count_if(scene().findAllWithTag(tags::policeCar), isChasing));
    _escaping->setActive(_usingCopsForChase == 0);
    if (_usingCopsForChase > 0) {
        cancel("EscapedChel");
    } else {
        after("EscapedChel", escapeTime, [this] { EscapedChel(); });
    }
    NextCheckLevel();
}

void CentralDispetcher::DisplayTime() {
    if (!Time || !Scores || !usingCopsForChase) return;
    Time->setText(fmt::format("{:02}:{:02}", TimeInPursuit / 60, TimeInPursuit % 60));
    Scores->setText(std::to_string(_Scores));
    usingCopsForChase->setText(std::to_string(_usingCopsForChase));
}

void CentralDispetcher::StartVoiceHelp() {
    // Rearms itself, so the calls come at about seconds 10, 30, 50 and so on.
    after("StartVoiceHelp", helpCallPeriod, [this] { StartVoiceHelp(); });
    _Voices->say(RadioLine::NeedHelp);
    _Voices->say(RadioLine::HelpSent);
}

void CentralDispetcher::EscapedChel() {
    _escaped->setActive(true);
}

}  // namespace cs
