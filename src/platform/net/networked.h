#pragma once

#include <string_view>
#include <utility>

#include "platform/net/codec.h"

namespace cs::net {

class NetBehaviour;

/// One field of a behaviour's replicated state. The state authority's value reaches the other peers.
class PropertyBase {
public:
    PropertyBase(NetBehaviour& owner, std::string_view name);
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;
    virtual ~PropertyBase() = default;

    std::string_view name() const { return name_; }
    virtual void write(WireWriter& out) const = 0;
    /// Reads a value; keeps it only if `keep` and the reader is still well.
    virtual void read(WireReader& in, bool keep) = 0;

protected:
    /// Throws `std::logic_error` naming the class and the property while the object is not networked.
    void mustBeNetworked() const;

private:
    NetBehaviour& owner_;
    std::string_view name_;
};

/// A replicated field: `Networked<int> Ping{*this, "Ping"};`. Using it before its object is networked throws
/// `std::logic_error`. Any peer may write it; the state authority's writes are the ones that travel.
template <class T>
class Networked final : public PropertyBase {
public:
    /// `name` has to outlive the property: pass a literal.
    Networked(NetBehaviour& owner, std::string_view name, T initial = T{})
        : PropertyBase(owner, name), value_(std::move(initial)) {}

    const T& get() const {
        mustBeNetworked();
        return value_;
    }
    operator const T&() const { return get(); }
    void set(T value) {
        mustBeNetworked();
        value_ = std::move(value);
    }
    Networked& operator=(T value) {
        set(std::move(value));
        return *this;
    }
    /// The value that the object starts with: scene data, before it is networked.
    void setInitial(T value) { value_ = std::move(value); }

    void write(WireWriter& out) const override { encode(out, value_); }
    void read(WireReader& in, bool keep) override {
        T value = value_;
        decode(in, value);
        if (keep && in.ok()) value_ = std::move(value);
    }

private:
    T value_;
};

}  // namespace cs::net
