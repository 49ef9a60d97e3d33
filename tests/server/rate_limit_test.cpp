/*
 * Drives one RateLimit with times the test makes up, so that spending and refilling an address's
 * tries can be checked to the second without waiting.
 */
#include "server/rate_limit.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

using namespace std::chrono_literals;
using server::RateLimit;

TEST(RateLimit, LetsAFewThroughAtOnceAndThenOneInEachShareOfTheHour) {
    RateLimit limit(10);  // One try in every 6 minutes.
    const RateLimit::Time start{std::chrono::hours(500'000)};
    for (int take = 0; take < 10; ++take) EXPECT_EQ(limit.take("10.0.0.1", start), 0s) << take;
    EXPECT_EQ(limit.take("10.0.0.1", start), 360s);
    EXPECT_EQ(limit.take("10.0.0.2", start), 0s) << "every address has its own tries";

    // A refused take costs nothing and does not push the next try back: after the refusal at the
    // start it is still due at 360 s, so at 359 s one second is left.
    EXPECT_EQ(limit.take("10.0.0.1", start + 359s), 1s);
    EXPECT_EQ(limit.take("10.0.0.1", start + 360s), 0s);
    EXPECT_EQ(limit.take("10.0.0.1", start + 360s), 360s);
    limit.giveBack("10.0.0.1");
    EXPECT_EQ(limit.take("10.0.0.1", start + 360s), 0s) << "a try given back can be taken again";

    EXPECT_EQ(limit.take("10.0.0.1", start - 1h), 360s) << "a clock that goes back gives nothing";
    // A day later the bucket is full, and no fuller.
    for (int take = 0; take < 10; ++take) EXPECT_EQ(limit.take("10.0.0.1", start + 24h), 0s) << take;
    EXPECT_GT(limit.take("10.0.0.1", start + 24h), 0s);
}

}  // namespace
}  // namespace cs
