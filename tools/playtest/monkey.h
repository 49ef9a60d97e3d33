#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "playtest/playthrough.h"

namespace cs::playtest {

/// A player that does whatever its seed says, as fast as the game can go: it presses what can be pressed,
/// taps keys, drives, types, drags and waits, and watches for an error in the log, a dead end and a heap
/// that keeps growing. A crash is the sanitizers' to catch. Each thing it does is a script line, and it
/// writes them down as it plays them, so that what it found can be played again as a script.
class Monkey {
public:
    struct Setup {
        std::uint64_t seed = 1;
        double minutes = 5;  ///< Of game time.
        /// Starts from a save in which nearly every key that the game stores holds a wrong type or an
        /// extreme value.
        bool spoiltSave = false;
    };

    /// The simulated seconds in which nothing can be pressed, outside a drive, that make a dead end.
    static constexpr double deadEnd = 120;
    static constexpr int drawEvery = 25;  ///< Steps; it plays without drawing in between.
    /// The heap is left to fill its caches for this share of the run before it is watched.
    static constexpr double warmUp = 0.2;

    /// `transcript` gets every line before it is played, as a script that starts on an empty save.
    Monkey(Playthrough& game, const Setup& setup, std::ostream& transcript);

    /// Plays until the time is up. Throws `Failure` with what went wrong and when.
    void play();

    /// The low water mark of the heap, in bytes, in each scene, for the earlier and the later half of the
    /// run after the warm-up. Filled by `play`.
    struct Heap {
        std::size_t earlier = 0, later = 0;
        int earlierSamples = 0, laterSamples = 0;
    };
    const std::map<std::string, Heap>& heap() const { return heap_; }
    int steps() const { return steps_; }

private:
    using Lines = std::vector<std::string>;

    double played() const;
    void run(const Lines& lines);

    Lines spoilSave();
    std::string spoiltValue(std::string_view key);
    Lines dateLine();

    Lines nextStep();
    /// One of `widgets`, which are not empty.
    const std::string& someWidget(const std::vector<std::string>& widgets);
    Lines click(const std::vector<std::string>& widgets);
    Lines hold(const std::vector<std::string>& widgets);
    Lines fumble(const std::vector<std::string>& widgets);
    Lines tapKey();
    Lines drive();
    Lines typeText();
    Lines drag();
    Lines scroll();
    Lines wait(double low, double high);
    std::string seconds(double low, double high);

    std::vector<std::string> pressable() const;
    bool driving() const;

    /// After each step: a dead end, or a sample of the heap.
    void watch();
    /// Throws `Failure` if a scene's heap has grown beyond what caches explain.
    void checkHeap() const;

    Playthrough& game_;
    Setup setup_;
    std::ostream& transcript_;
    Random random_;
    int steps_ = 0;
    std::map<std::string, int> presses_;  ///< By widget.
    std::string signInPage_;              ///< Which the monkey has been through last.
    bool signedUp_ = false;

    std::string scene_;
    double stuckSince_ = -1;  ///< When nothing could be pressed any more in this scene, or -1.
    double nextSample_ = 0;
    std::map<std::string, Heap> heap_;
};

/// Bytes that the allocator has handed out and not had back.
std::size_t heapInUse();

}  // namespace cs::playtest
