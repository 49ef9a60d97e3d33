#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace cs {

/// One game's time. It moves only when the engine advances it, so a run can be replayed at any speed.
class Clock {
public:
    static constexpr double stepLength = 0.02;   ///< Seconds of game time in a physics step.
    static constexpr double longestFrame = 0.1;  ///< A longer hitch slows the game instead of skipping it.

    /// Game seconds since the start. Within a physics step, that step's time.
    double now() const { return inStep_ ? stepTime() : gameTime_; }
    /// Game seconds that the current physics step, or else the current frame, lasts.
    float delta() const { return static_cast<float>(inStep_ ? stepLength : frameLength_); }

    /// The same for the time that passes whatever the time scale.
    double unscaledNow() const { return unscaledTime_; }
    float unscaledDelta() const { return static_cast<float>(unscaledFrameLength_); }

    /// Game seconds per real second; 0 pauses. It outlives the scene that sets it.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    /// The local date and time.
    std::chrono::local_seconds date() const;
    /// Detaches the date from the machine's: from `date` on it advances with the frames.
    void setDate(std::chrono::local_seconds date);

    bool inStep() const { return inStep_; }
    std::int64_t stepCount() const { return stepCount_; }
    std::int64_t frameCount() const { return frameCount_; }
    /// How far the frame lies between the last physics step and the next, from 0 to 1.
    float stepFraction() const;

    // Driven by the engine.
    void beginFrame(double realSeconds);
    /// Enters the next physics step if one is due, and otherwise leaves the last one.
    bool nextStep();

private:
    double stepTime() const { return static_cast<double>(stepCount_) * stepLength; }

    double gameTime_ = 0;
    double unscaledTime_ = 0;
    double frameLength_ = 0;
    double unscaledFrameLength_ = 0;
    float timeScale_ = 1;
    std::int64_t stepCount_ = 0;
    std::int64_t frameCount_ = 0;
    bool inStep_ = false;
    std::optional<std::chrono::local_seconds> dateAtStart_;
};

/// Seconds on the machine's steady clock: for what keeps to real time, however the game's clock runs.
double wallSeconds();

}  // namespace cs
