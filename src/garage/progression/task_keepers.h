#pragma once

#include "platform/scene/object.h"

// The keepers of the tasks' conditions that nothing else keeps. They count whichever task is drawn, and most
// of them leave it to the menu to mark a task done.

namespace cs {

class finishh;

/// Raises the three-minutes flag after each three minutes in its scene. A scene that is left loses the rest.
class threeminutesfd : public Component {
public:
    int timeSinceLastIncrementInSeconds = 0;
    int incrementIntervalInSeconds = 180;

private:
    void onStart() override { Count(); }
    void Count();
};

/// Counts the solo runs started. From the third on, it marks that task done itself, whatever is drawn.
class threetimessolo : public Component {
public:
    int playtimez = 0;  ///< The count, with this run.

private:
    void onStart() override;
};

/// On a solo run's result in the port: raises the port task's flag for a score of 1100 while it is drawn.
class check11portsolo : public Component {
public:
    static constexpr int scoreToReach = 1100;

    Ref<finishh> huescript;  ///< The run's judge, which holds the player's score.
    int _selectedTask2 = 0;

    void checking();

private:
    void onEnable() override;
};

/// The streak of solo runs won. A run that is started breaks it, until it is won while the task is drawn.
class insolocanvas : public Component {
public:
    static constexpr int streakTask = 2;

    int _task3type = 0;
    int winn = 0;          ///< The streak after this run's win.
    int winn_zapaska = 0;  ///< The streak before this run.

    void _Win_Solo() { checking(); }
    void checking();

private:
    void onStart() override;
};

}  // namespace cs
