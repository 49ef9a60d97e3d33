#include "scenes/chase/chase_results.h"

#include "driving/ai/police_driver.h"
#include "driving/police/results.h"
#include "driving/races/clocks.h"
#include "frontend/helpers/destroyers.h"
#include "frontend/helpers/switches.h"

namespace cs {

namespace {

const ResultFigure timeFigure{"time", Icon::Clock, "police.chase_time"};
const ResultFigure reputationFigure{"reputation", Icon::Reputation, "police.reputation", {}, theme::gold};
const ResultFigure fineFigure{"fine", Icon::Cash, "police.fine", {}, theme::accent};

/// Shows how long the chase went on, as it is switched on.
class ShowsPursuitTime : public Component {
public:
    ShowsPursuitTime(Ref<CentralDispetcher> dispatcher, Ref<Text> label)
        : dispatcher_(dispatcher), label_(label) {}

private:
    void onEnable() override { label_->setText(minutesAndSeconds(dispatcher_->TimeInPursuit)); }

    Ref<CentralDispetcher> dispatcher_;
    Ref<Text> label_;
};

/// Has every police car pull up as its object is switched on: the chase is over either way.
class CallsOffThePolice : public Component {
private:
    void onEnable() override {
        for (const Ref<PoliceAIControl>& driver : scene().findAll<PoliceAIControl>()) {
            driver->setEnabled(false);
            if (const Ref<CarController> car = driver->object().get<CarController>()) car->Move(0, 0, -1, 1);
        }
    }
};

/// Keeps the other result from paying, should it come in the same frame; and, if the other came first,
/// puts its own panel away unpaid.
class RulesOut : public Component {
public:
    RulesOut(Ref<Component> ownPayer, Ref<Component> otherPayer) : own_(ownPayer), other_(otherPayer) {}

private:
    void onEnable() override {
        if (own_ && !own_->enabled()) return object().setActive(false);
        if (other_) other_->setEnabled(false);
    }

    Ref<Component> own_;
    Ref<Component> other_;
};

ResultPanel addPanel(const Drive& drive, const Pursuit& pursuit, Verdict verdict,
                     const std::vector<ResultFigure>& figures, const char* title,
                     std::optional<Icon> medal = {}) {
    ResultPanel panel =
        addResult(drive, verdict, figures, 0, ResultWords{title, "police.chase_again", medal});
    panel.prizeRow.hidden();
    panel.root.add<ShowsPursuitTime>(pursuit.dispatcher, panel.figures[0]);
    return panel;
}

/// Takes away all that could end the chase some other way, and the player's control.
void endsTheChase(const Drive& drive, const Pursuit& pursuit, const ResultPanel& panel, Ref<Component> own,
                  Ref<Component> other) {
    panel.root.add<RulesOut>(own, other);
    panel.root.add<autodestroyy>()._dest = drive.rules;
    panel.root.add<autodestroyy>()._dest = pursuit.contact;
    panel.root.add<autocreating>()._create = drive.over;
    panel.root.add<CallsOffThePolice>();
}

}  // namespace

ChaseResults addChaseResults(const Drive& drive, const Pursuit& pursuit) {
    const ResultPanel win =
        addPanel(drive, pursuit, Verdict::Win, {timeFigure, reputationFigure}, "police.escaped");
    auto& escape = win.root.add<EscapedPanel>();
    escape._script = pursuit.dispatcher;
    escape._voice = pursuit.radio;
    escape._text = win.figures[1];

    const ResultPanel lose =
        addPanel(drive, pursuit, Verdict::Lose, {timeFigure, reputationFigure, fineFigure}, "police.busted",
                 Icon::Police);
    auto& arrest = lose.root.add<MOYASHIZAMENYAODOLEVAYET>();
    arrest._script = pursuit.dispatcher;
    arrest._text = lose.figures[1];
    arrest._textFine = lose.figures[2];

    endsTheChase(drive, pursuit, win, escape, arrest);
    endsTheChase(drive, pursuit, lose, arrest, escape);
    pursuit.dispatcher->_escaped = win.root;
    pursuit.health->_Lose = lose.root;
    return {win.root, lose.root};
}

}  // namespace cs
