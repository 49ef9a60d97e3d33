#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/ui/sprite.h"

namespace cs {

/// One advertisement that can be shown: the game supplies them, in the player's language.
struct AdCreative {
    std::string headline;
    std::string tagline;
    /// Makes a picture of about 16:9 with a clear background, when the ad is shown. Without one, `symbol`
    /// stands in its place.
    std::function<Sprite()> picture;
    std::string symbol;  ///< A character, such as an icon of the icon font.
    /// Makes a scene of any shape that fills the whole card behind the rest, when the ad is shown.
    std::function<Sprite()> scenery;
    std::set<std::string> keywords;
};

/// The frame round every advertisement, in the game's colours and words.
struct AdFrame {
    std::string mark = "AD";  ///< In a corner, so that the ad is never taken for the game.
    std::string rewardCountdown = "Reward in {}";  ///< "{}" is the seconds left.
    std::string countdown = "{}";
    std::string closeSymbol = "\u00d7";
    Color backdrop = Color::hex(0x0b0e16);
    Color surface = Color::hex(0x1a1f2d);
    Color accent = Color::hex(0xff5a2e);
    Color ink = Color::hex(0xf5f7fb);
    Color muted = Color::hex(0xa9b2c4);
};

/// All that the game has to advertise now.
struct AdCampaign {
    AdFrame frame;
    std::vector<AdCreative> creatives;
};

}  // namespace cs
