#pragma once

#include "common/keys.h"
#include "driving/races/tutorials.h"
#include "scenes/kit/labels.h"

namespace cs {

/// What the menu and the scenes know of a tutorial.
struct Lesson {
    const char* name;
    Icon icon;
    keys::Tutorial record;
    int figure;  ///< The one that its goal names.

    std::string scene() const { return fmt::format("tutorial-{}", name); }
    /// Its "title", "goal", "briefing" or "advice".
    kit::Words words(std::string_view which) const {
        return kit::Words(fmt::format("tutorials.{}_{}", name, which)).with(figure);
    }
};

/// In the order in which they are taught.
inline constexpr Lesson lessons[] = {
    {"controls", Icon::Controls, keys::controlsTutorial, Control_Learning::controls},
    {"solo", Icon::Drift, keys::soloTutorial, Solo_learning::scoreToBeat},
    {"rival", Icon::Rival, keys::rivalTutorial, 0},
    {"time", Icon::Clock, keys::timeTutorial, TA_learning::_inter}};

/// "LESSON 2 OF 4".
inline kit::Words lessonNumber(const Lesson& lesson) {
    return kit::Words("tutorials.number").with(static_cast<int>(&lesson - lessons) + 1);
}

/// The map on which they are all driven.
inline constexpr const char* schoolMap = "airfield";

}  // namespace cs
