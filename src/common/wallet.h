#pragma once

#include "common/keys.h"

namespace cs {

/// The player's cash. Every change reads the store at that moment and writes it at once.
class Wallet {
public:
    explicit Wallet(Store& store) : store_(store) {}

    int cash() const { return store_.get(keys::cash); }
    /// Returns the new total.
    int earn(int amount) { return store_.add(keys::cash, amount); }

private:
    Store& store_;
};

}  // namespace cs
