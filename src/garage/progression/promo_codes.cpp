#include "garage/progression/promo_codes.h"

#include "common/keys.h"
#include "garage/catalogue/catalogue.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"

namespace cs {

namespace {

constexpr std::string_view usedMarker = "udachi!";

/// What a code gives: an amount added to a count, or a thing that is then had.
struct Gift {
    StoreKey<int> count{};
    int amount = 0;
    StoreFlag flag{};
    std::string_view model{};  ///< Instead of `flag`: a unique car in the catalogue.
    std::string_view marker{};
};

struct PromoCode {
    std::string devConsole::*code;
    std::string_view setting;
    Gift gift;
    StoreFlag used;
};

constexpr int cashGift = 15000;
constexpr int reputationGift = 3000;

// In the order in which they are tried.
const PromoCode codes[] = {
    {&devConsole::_moneyPlayer, "cash", {.count = keys::cash, .amount = cashGift}, keys::cashCodeUsed},
    {&devConsole::_halyava,
     "elite_pass",
     {.flag = keys::elitePass, .marker = "From Promo!"},
     keys::elitePassCodeUsed},
    {&devConsole::_FreeDrimble,
     "saloon",
     {.model = "kessler-prime", .marker = "From Promo!"},
     keys::saloonCodeUsed},
    {&devConsole::_Velmorin, "coupe", {.model = "selka-midnight", .marker = "BND"}, keys::coupeCodeUsed},
    {&devConsole::_ZUMA,
     "reputation",
     {.count = keys::reputation, .amount = reputationGift},
     keys::reputationCodeUsed},
};

void give(Engine& engine, const Gift& gift) {
    Store& store = engine.store();
    if (!gift.count.name.empty()) {
        store.add(gift.count, gift.amount);
    } else if (!gift.model.empty()) {
        store.setString(catalogue(engine)->model(gift.model).levels[0].ownershipKey, gift.marker);
    } else {
        store.set(gift.flag, gift.marker);
    }
}

}  // namespace

void devConsole::onCreate() {
    const Data settings = engine().settings()["promo"];
    for (const PromoCode& code : codes) this->*code.code = settings[code.setting].text();
}

void devConsole::_norm_nick_stavim() {
    log().info("Checking");
    const std::string typed = _Stockgholm->text();
    // A code that the settings leave empty is switched off, and so an empty field matches nothing.
    const auto match = std::ranges::find_if(codes, [&](const PromoCode& code) {
        return !(this->*code.code).empty() && typed == this->*code.code;
    });
    if (match == std::end(codes)) {
        scene().instantiate(_Missing);
        return;
    }
    if (store().has(match->used)) {
        scene().instantiate(_Used);
        return;
    }
    log().info("Maaaan");
    give(engine(), match->gift);
    store().set(match->used, usedMarker);
    scene().instantiate(_Molodec);
}

}  // namespace cs
