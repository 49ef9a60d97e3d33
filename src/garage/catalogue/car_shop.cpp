/*
 * Sells catalogue cars and their tunes for the cash in the wallet and keeps the offer buttons in
 * step with what is owned. Each named purchase method leads to buy, which looks the variant up,
 * takes the payment, records ownership in the store and shows one of two messages. The buttons are
 * worked out again from the store whenever the shop is enabled and after each sale. A table links
 * a variant back to its purchase method.
 */
#include "garage/catalogue/car_shop.h"

#include "common/wallet.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace cs {

namespace {

constexpr struct {
    std::string_view model;
    // Indexed by level: 0 is the stock car, 1 and 2 its tunes. Each entry must name the method
    // that calls buy with the same model and level. A null marks a variant the shop does not list,
    // such as the stock "tervo".
    carshop::Purchase byLevel[3];
} purchases[] = {
    {"tervo",
     {nullptr, &carshop::_Buy_Mitubishi_Lancer_Evo_tune1, &carshop::_Buy_Mitubishi_Lancer_Evo_tune2}},
    {"orrin", {&carshop::_Buy_MazdaRX8_Stock, &carshop::_Buy_MazdaRX8_tune1, &carshop::_Buy_MazdaRX8_tune2}},
    {"pico",
     {&carshop::_Buy_TruenoAE86_Stock, &carshop::_Buy_TruenoAE86_tune1, &carshop::_Buy_TruenoAE86_tune2}},
    {"selka",
     {&carshop::_Buy_Nissan240SX_Stock, &carshop::_Buy_Nissan240SX_tune1, &carshop::_Buy_Nissan240SX_tune2}},
    {"dovan",
     {&carshop::_Buy_DaewooNexia1_Stock, &carshop::_Buy_DaewooNexia1_tune1,
      &carshop::_Buy_DaewooNexia1_tune2}},
    {"raiko",
     {&carshop::_Buy_NissanSkylineR34_Stock, &carshop::_Buy_NissanSkylineR34_tune1,
      &carshop::_Buy_NissanSkylineR34_tune2}},
    {"kessler", {&carshop::_Buy_BMWe30_Stock, &carshop::_Buy_BMWe30_tune1, &carshop::_Buy_BMWe30_tune2}},
    {"baron",
     {&carshop::_Buy_MersedesOld_Stock, &carshop::_Buy_MersedesOld_tune1, &carshop::_Buy_MersedesOld_tune2}},
    {"graf",
     {&carshop::_Buy_MersedesVolchok_Stock, &carshop::_Buy_MersedesVolchok_tune1,
      &carshop::_Buy_MersedesVolchok_tune2}},
    {"outlaw",
     {&carshop::_Buy_PontiacGTO_Stock, &carshop::_Buy_PontiacGTO_tune1, &carshop::_Buy_PontiacGTO_tune2}},
    {"mesa",
     {&carshop::_Buy_ChevrolettePickup_Stock, &carshop::_Buy_ChevrolettePickup_tune1,
      &carshop::_Buy_ChevrolettePickup_tune2}},
    {"bastion", {&carshop::_Buy_Hammer_Stock, &carshop::_Buy_Hammer_tune1, &carshop::_Buy_Hammer_tune2}},
    {"stampede",
     {&carshop::_Buy_FordMustang_Stock, &carshop::_Buy_FordMustang_tune1, &carshop::_Buy_FordMustang_tune2}},
    {"merit",
     {&carshop::_Buy_LexusIS300_Stock, &carshop::_Buy_LexusIS300_tune1, &carshop::_Buy_LexusIS300_tune2}},
    {"wisp",
     {&carshop::_Buy_LotusElice_Stock, &carshop::_Buy_LotusElice_tune1, &carshop::_Buy_LotusElice_tune2}},
    {"furia",
     {&carshop::_Buy_LamborginiGalardo_Stock, &carshop::_Buy_LamborginiGalardo_tune1,
      &carshop::_Buy_LamborginiGalardo_tune2}},
    {"brawler",
     {&carshop::_Buy_DodgeChallenger_Stock, &carshop::_Buy_DodgeChallenger_tune1,
      &carshop::_Buy_DodgeChallenger_tune2}},
    {"argent",
     {&carshop::_Buy_MaesedesMclaren_Stock, &carshop::_Buy_MaesedesMclaren_tune1,
      &carshop::_Buy_MaesedesMclaren_tune2}},
    {"vespro",
     {&carshop::_Buy_LamborginiEgoista_Stock, &carshop::_Buy_LamborginiEgoista_tune1,
      &carshop::_Buy_LamborginiEgoista_tune2}},
};

}  // namespace

carshop::Purchase carshop::purchaseOf(const CarVariant& variant) {
    for (const auto& [model, byLevel] : purchases) {
        // The level indexes an array of three unchecked, so it must be 0, 1 or 2. Null can come
        // from here, for an empty entry, or from the end of the loop, for an unknown model.
        if (model == variant.model) return byLevel[variant.level];
    }
    return nullptr;
}

void carshop::buy(std::string_view model, int level) {
    // Taken by value, so it outlives the temporary catalogue handle.
    const CarVariant variant = catalogue(engine())->model(model).levels[level];
    // Has to come before the price is dereferenced. Leaving here shows no message and does not
    // update _money.
    if (!variant.forSale(store())) return;

    Wallet wallet(store());
    const bool paid =
        wallet.buy(*variant.price, [&] { store().setString(variant.ownershipKey, "car in garage"); });
    // Read after the attempt, so it is current whether the purchase was accepted or declined.
    _money = wallet.cash();
    if (paid) refreshButtons();
    scene().instantiate(paid ? _accepted : _declined);
}

void carshop::refreshButtons() {
    // The order matters: the first pass only locks, on stock cars and tunes alike, and the second
    // then decides each tune's button both ways.
    _Check_Which_Cars_Are_Bought();
    _Deactivate_Tunes_On_Not_Bought_Cars();
}

void carshop::_Check_Which_Cars_Are_Bought() {
    for (const auto& [variant, button] : offers) {
        if (variant.owned(store())) button->interactable = false;
    }
}

void carshop::_Deactivate_Tunes_On_Not_Bought_Cars() {
    // Held for the whole loop, so the catalogue is fetched once and not for each offer.
    const Asset<Catalogue> cars = catalogue(engine());
    for (const auto& [variant, button] : offers) {
        // Stock cars keep the state the first pass left them in.
        if (variant.level == 0) continue;
        // With the stock car and tune 1 owned, only tune 2 stays usable; without the stock car,
        // neither tune is.
        button->interactable = cars->model(variant.model).levels[0].owned(store()) && !variant.owned(store());
    }
}

}  // namespace cs
