/*
 * Every callback goes through one function, which writes to the journal first and then runs the
 * handler stored under the callback's word. Probes that share a journal leave one sequence, in the
 * order their callbacks came.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace cs {

using Journal = std::vector<std::string>;

/// A component that notes its callbacks, as "a start", and does in each whatever a test asks.
class Probe : public Component {
public:
    Probe() = default;
    Probe(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}

    // The keys are the words passed to `note`, such as "late" for `onLateUpdate`; a handler under
    // another word never runs.
    std::map<std::string, std::function<void()>> on;

    using Component::after, Component::every, Component::cancel, Component::pending;
    using Component::run, Component::launch, Component::stop;

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onStep() override { note("step"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onSceneLoaded() override { note("loaded"); }

    void note(const std::string& callback) {
        if (journal_) journal_->push_back(name_ + ' ' + callback);
        // Looking first keeps `[]` from adding an empty function, whose call would throw.
        if (on.contains(callback)) on[callback]();
    }

    Journal* journal_ = nullptr;
    std::string name_;
};

}  // namespace cs
