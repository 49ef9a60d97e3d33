/*
 * Schedules the unlocking under the name that StopInvokerJokes cancels, so the two must match.
 */
#include "frontend/helpers/button_lock.h"

namespace cs {

namespace {

constexpr float unlockDelay = 2;  // s

}  // namespace

void MeepoOpyatShalitVDote::StartInvokerJokes() {
    after("ActiveMegaMeepo", unlockDelay, [this] { ActiveMegaMeepo(); });
}

}  // namespace cs
