#include "scenes/menu/daily_rewards.h"

namespace cs {

void addDailyRewards(Widget) {}

}  // namespace cs
