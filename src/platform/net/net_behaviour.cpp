/*
 * Ties a behaviour to its replicated properties and to the networked object that it belongs to.
 * Properties enlist themselves with their owner as they are constructed, and `NetObject` later
 * walks that list. The authority queries answer false off the network, whereas `net` and `runner`
 * throw.
 */
#include "platform/net/net_behaviour.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/net/net_object.h"
#include "platform/net/runner.h"

namespace cs::net {

PropertyBase::PropertyBase(NetBehaviour& owner, std::string_view name) : owner_(owner), name_(name) {
    // Members are constructed in declaration order, so that order becomes the order of the
    // properties in the state. The list keeps plain pointers, so a property must stay where it was
    // built.
    owner.properties_.push_back(this);
}

void PropertyBase::mustBeNetworked() const {
    if (!owner_.isNetworked()) {
        throw std::logic_error(
            fmt::format("{}.{} is used before its object is networked", owner_.className(), name_));
    }
}

bool NetBehaviour::isNetworked() const {
    // The pointer outlives `NetObject::detach`, which clears only the object's own flag, so both
    // are checked.
    return object_ && object_->isNetworked();
}

NetObject& NetBehaviour::net() const {
    if (!isNetworked()) throw SceneError(className() + " is not networked");
    return *object_;
}

NetRunner& NetBehaviour::runner() const {
    NetRunner* runner = net().runner();
    if (!runner) throw SceneError(className() + " has lost its runner");
    return *runner;
}

bool NetBehaviour::hasInputAuthority() const {
    return isNetworked() && object_->hasInputAuthority();
}

bool NetBehaviour::hasStateAuthority() const {
    return isNetworked() && object_->hasStateAuthority();
}

std::string NetBehaviour::className() const {
    // `typeid` on the object gives its most derived class, though within a base constructor only
    // the class built so far.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace cs::net
