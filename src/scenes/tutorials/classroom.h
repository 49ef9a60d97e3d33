#pragma once

#include "scenes/kit/controls_guide.h"
#include "scenes/race/race.h"
#include "scenes/tutorials/lessons.h"

namespace cs {

/// The steps of a lesson's attempts, for its rules to be wired to.
class Attempts : public Component {
public:
    explicit Attempts(Ref<podgotovka> start) : start_(start) {}

    Event<> onRetry;  ///< Time to put back whatever the failed attempt has changed.
    Event<> onBegin;  ///< The countdown starts.
    Event<> onGo;     ///< The cars may go.

    /// Counts down to the start.
    void begin();
    void retry();

private:
    Ref<podgotovka> start_;
};

/// What the four tutorials share: a race on the school's map that waits for the player, and can be tried
/// again without leaving the scene.
struct Classroom {
    const Lesson& lesson;
    Race race;
    Attempts& attempts;
};

Classroom addClassroom(Scene& scene, const Lesson& lesson);

/// Explains the lesson and those controls until the player begins. Add it last: it covers the race.
void addBriefing(const Classroom& room, std::initializer_list<kit::Binding> controls);

/// The `win` panel, which leads on to the next lesson.
ResultPanel addPassPanel(const Classroom& room, const std::vector<ResultFigure>& figures, float delay);
/// The `lose` panel, with advice and another attempt.
ResultPanel addFailPanel(const Classroom& room, const std::vector<ResultFigure>& figures);

}  // namespace cs
