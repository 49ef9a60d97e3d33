/*
 * Signs a name in from one address, floods that name from 40 others, and checks that a stranger
 * then waits while the first address does not, until it uses up its own allowance.
 */
#include "server/throttle.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace cs {
namespace {

using namespace std::chrono_literals;
using server::SignInThrottle;

TEST(SignInThrottle, GuessesFromEverywhereSlowANameButDoNotKeepItsOwnerOut) {
    SignInThrottle throttle;
    // All calls pass this one instant, so the waits come from the number of attempts and not from
    // time going by.
    const SignInThrottle::Time start{std::chrono::hours(500'000)};
    EXPECT_EQ(throttle.admit("Owner", "10.0.0.1", start), 0s);
    throttle.succeeded("Owner", "10.0.0.1", start);

    for (int guesser = 0; guesser < 40; ++guesser)
        throttle.admit("Owner", fmt::format("10.1.0.{}", guesser), start);
    EXPECT_GT(throttle.admit("owner", "10.2.0.1", start), 0s) << "a new address waits, as any guesser does";
    EXPECT_EQ(throttle.admit("OWNER", "10.0.0.1", start), 0s)
        << "one that has signed in to the name does not";
    throttle.succeeded("OWNER", "10.0.0.1", start);

    // It is still held to the limit of every address.
    for (int wrong = 0; wrong < 20; ++wrong) throttle.admit(fmt::format("Other{}", wrong), "10.0.0.1", start);
    EXPECT_GT(throttle.admit("Owner", "10.0.0.1", start), 0s);
}

}  // namespace
}  // namespace cs
