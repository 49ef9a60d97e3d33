#pragma once

namespace cs::net {

/// Keeps ENet initialised while any holder lives: it is the one thing that a process shares.
class EnetLibrary {
public:
    EnetLibrary();
    ~EnetLibrary();
    EnetLibrary(const EnetLibrary&) = delete;
    EnetLibrary& operator=(const EnetLibrary&) = delete;
};

}  // namespace cs::net
