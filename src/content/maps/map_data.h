#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/maps/course.h"

namespace cs {

/// What the rules and the menu know of a map. It holds no meshes, and is quick to read.
struct MapData {
    struct Solo {
        int targetScore;  ///< On easy.
        int timeLimit;    ///< Seconds.
    };

    struct TimeAttack {
        int targetTime;                  ///< Seconds; a run has to be quicker.
        std::array<int, 3> prizeLimits;  ///< Seconds, for the best prize first.
        std::string recordKey;
    };

    struct Duel {
        float rivalSpeed;                ///< Its top speed in mph, before the rating's bonus.
        std::array<int, 5> rivalPoints;  ///< For each scoring tick on easy, from class D to S.
        std::array<int, 5> timeLimits;   ///< Seconds, from the lowest rating to the highest.
    };

    /// Throws a `DataError` if `file` is wrong.
    MapData(std::string name, const Data& file);

    std::string name;
    Data file;
    Course course;
    /// Points `Course::spacing` apart, from the closed end behind the start to the end of the run-off.
    std::vector<Vec3> centreLine;
    float roadWidth;  ///< Metres of asphalt. The barriers stand `course.reach()` from the centre line.
    Pose start;       ///< On the ground, in the middle of the grid.
    Pose rivalStart;  ///< To the right of that.
    Pose finish;      ///< On the ground, in the middle of the finish line.
    // The driving school has no races, and sets only the duel's rival; an event's map sets none of them.
    Solo solo{};
    TimeAttack timeAttack{};
    Duel duel{};
};

}  // namespace cs
