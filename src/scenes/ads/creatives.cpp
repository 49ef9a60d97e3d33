/*
 * Gives the ads a function that builds their campaign: the texts and colours of the frame, then a
 * creative for each car on sale, then one for each entry in `modes`. Texts are read when that
 * function runs, in the language that the store holds then. Pictures are left as functions, so no
 * car or map is loaded or drawn until a creative is shown. The car pictures live in one map,
 * shared by the builder and the functions it makes, so a campaign that is built again finds those
 * already drawn.
 */
#include "scenes/ads/creatives.h"

#include <map>

#include "common/language.h"
#include "garage/catalogue/catalogue.h"
#include "platform/ads/ads.h"
#include "platform/core/utf8.h"
#include "platform/engine.h"
#include "scenes/cars/car_looks.h"
#include "scenes/kit/labels.h"
#include "scenes/maps/map_scene.h"

namespace cs {

namespace {

constexpr Size picturePixels{960, 540};

/// A mode is shown over the postcard of a map that it is played on, or by the car that it is about.
struct Mode {
    const char* name;
    const char* tagline;
    Icon icon;
    const char* map = nullptr;
    const char* car = nullptr;  ///< In place of the icon.
};

constexpr Mode modes[] = {
    {"world.free_roam", "ads.free_roam_tagline", Icon::Map, "beach"},
    {"police.title", "ads.police_tagline", Icon::Police, nullptr, "police-hunter"},
    {"menu.championship", "ads.championship_tagline", Icon::Trophy, "mountain"},
    {"menu.ranked", "ads.ranked_tagline", Icon::Rating, "sakura"},
    {"rooms.title", "ads.multiplayer_tagline", Icon::People, "port"},
};

// The value of an icon is its code point, so an icon can travel as a string of one character.
std::string symbolOf(Icon icon) {
    return encodeUtf8(std::u32string(1, static_cast<char32_t>(icon)));
}

/// The pictures already made, by model: each is drawn once, when it is first shown.
using Pictures = std::map<std::string, Asset<Texture>>;

/// A car, drawn the first time that it is shown.
std::function<Sprite()> pictureOf(Engine& engine, const std::shared_ptr<Pictures>& pictures, std::string id,
                                  int level) {
    // The id and the level are copied because this runs long after the caller has returned. The
    // engine is held by reference and has to outlive the campaign.
    return [&engine, pictures, id = std::move(id), level] {
        // The first request for an id puts an empty asset here, which the next line fills. The key
        // leaves out the level, so an id keeps the level that was drawn first.
        Asset<Texture>& picture = (*pictures)[id];
        if (!picture) picture = carPicture(engine, *loadCar(engine, id, level), picturePixels);
        return Sprite{.texture = picture};
    };
}

AdCampaign campaign(Engine& engine, const std::shared_ptr<Pictures>& pictures) {
    const Language language = languageOf(engine.store());
    const auto say = [&](const kit::Words& words) { return words.read(engine).in(language); };

    AdCampaign campaign;
    AdFrame& frame = campaign.frame;
    frame.mark = say("ads.mark");
    frame.rewardCountdown = say("ads.reward_countdown");
    frame.countdown = say("ads.countdown");
    frame.closeSymbol = symbolOf(Icon::Close);
    frame.backdrop = theme::night;
    frame.surface = Color::hex(0x1a1f2d);
    frame.accent = theme::accent;
    frame.ink = theme::ink;
    frame.muted = theme::muted;

    for (const CatalogueModel& model : catalogue(engine)->models) {
        // The tagline needs the letter of a class, so a model without one is passed over, as is
        // one whose top level has no price. `levels` must not be empty.
        if (!model.carClass || !model.levels.back().price) continue;
        const std::string letter{letterOf(*model.carClass)};
        campaign.creatives.push_back(
            {.headline = model.name,
             .tagline = say(kit::Words("ads.car_tagline").with(letter)),
             // The top level, with its livery.
             .picture = pictureOf(engine, pictures, model.id, static_cast<int>(model.levels.size()) - 1),
             .keywords = {"cars"}});
    }
    for (const Mode& mode : modes) {
        AdCreative creative{.headline = say(mode.name),
                            .tagline = say(mode.tagline),
                            .symbol = symbolOf(mode.icon),
                            .keywords = {"racing"}};
        if (mode.map) {
            // The name is copied for a later call. Unlike a car, a map's picture is not kept in
            // `pictures`.
            creative.scenery = [&engine, map = std::string(mode.map)] {
                return Sprite{.texture = mapPicture(engine, *loadMap(engine, map))};
            };
        }
        if (mode.car) creative.picture = pictureOf(engine, pictures, mode.car, 0);
        campaign.creatives.push_back(std::move(creative));
    }
    return campaign;
}

}  // namespace

void supplyAdCreatives(Engine& engine) {
    Ads& ads = engine.ads();
    // A later call stops here, so the first builder stays in place along with the pictures it has
    // gathered.
    if (ads.hasCreatives()) return;
    ads.setCreatives(
        [&engine, pictures = std::make_shared<Pictures>()] { return campaign(engine, pictures); });
}

}  // namespace cs
