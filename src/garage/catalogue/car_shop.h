#pragma once

#include "garage/catalogue/catalogue.h"
#include "platform/scene/object.h"

namespace cs {

class Button;

/// Sells cars, and keeps the button of each usable for as long as it can be bought.
class carshop : public Component {
public:
    using Purchase = void (carshop::*)();
    /// The operation that buys `variant`, or null if the shop does not list it.
    static Purchase purchaseOf(const CarVariant& variant);

    struct Offer {
        CarVariant variant;
        Ref<Button> button;
    };

    List<Offer> offers;
    Template _accepted, _declined;
    int _money = 0;  ///< The cash after the last attempt to buy.

    /// Locks the button of everything that is owned.
    void _Check_Which_Cars_Are_Bought();
    /// Leaves a tune's button usable only while its stock car is owned and the tune is not.
    void _Deactivate_Tunes_On_Not_Bought_Cars();

    // None of these does anything for a car that is owned already, or that is a prize.
    void _Buy_Mitubishi_Lancer_Evo_tune1() { buy("tervo", 1); }
    void _Buy_Mitubishi_Lancer_Evo_tune2() { buy("tervo", 2); }
    void _Buy_MazdaRX8_Stock() { buy("orrin", 0); }
    void _Buy_MazdaRX8_tune1() { buy("orrin", 1); }
    void _Buy_MazdaRX8_tune2() { buy("orrin", 2); }
    void _Buy_TruenoAE86_Stock() { buy("pico", 0); }
    void _Buy_TruenoAE86_tune1() { buy("pico", 1); }
    void _Buy_TruenoAE86_tune2() { buy("pico", 2); }
    void _Buy_Nissan240SX_Stock() { buy("selka", 0); }
    void _Buy_Nissan240SX_tune1() { buy("selka", 1); }
    void _Buy_Nissan240SX_tune2() { buy("selka", 2); }
    void _Buy_DaewooNexia1_Stock() { buy("dovan", 0); }
    void _Buy_DaewooNexia1_tune1() { buy("dovan", 1); }
    void _Buy_DaewooNexia1_tune2() { buy("dovan", 2); }
    void _Buy_NissanSkylineR34_Stock() { buy("raiko", 0); }
    void _Buy_NissanSkylineR34_tune1() { buy("raiko", 1); }
    void _Buy_NissanSkylineR34_tune2() { buy("raiko", 2); }
    void _Buy_BMWe30_Stock() { buy("kessler", 0); }
    void _Buy_BMWe30_tune1() { buy("kessler", 1); }
    void _Buy_BMWe30_tune2() { buy("kessler", 2); }
    void _Buy_MersedesOld_Stock() { buy("baron", 0); }
    void _Buy_MersedesOld_tune1() { buy("baron", 1); }
    void _Buy_MersedesOld_tune2() { buy("baron", 2); }
    void _Buy_MersedesVolchok_Stock() { buy("graf", 0); }
    void _Buy_MersedesVolchok_tune1() { buy("graf", 1); }
    void _Buy_MersedesVolchok_tune2() { buy("graf", 2); }
    void _Buy_PontiacGTO_Stock() { buy("outlaw", 0); }
    void _Buy_PontiacGTO_tune1() { buy("outlaw", 1); }
    void _Buy_PontiacGTO_tune2() { buy("outlaw", 2); }
    void _Buy_ChevrolettePickup_Stock() { buy("mesa", 0); }
    void _Buy_ChevrolettePickup_tune1() { buy("mesa", 1); }
    void _Buy_ChevrolettePickup_tune2() { buy("mesa", 2); }
    void _Buy_Hammer_Stock() { buy("bastion", 0); }
    void _Buy_Hammer_tune1() { buy("bastion", 1); }
    void _Buy_Hammer_tune2() { buy("bastion", 2); }
    void _Buy_FordMustang_Stock() { buy("stampede", 0); }
    void _Buy_FordMustang_tune1() { buy("stampede", 1); }
    void _Buy_FordMustang_tune2() { buy("stampede", 2); }
    void _Buy_LexusIS300_Stock() { buy("merit", 0); }
    void _Buy_LexusIS300_tune1() { buy("merit", 1); }
    void _Buy_LexusIS300_tune2() { buy("merit", 2); }
    void _Buy_LotusElice_Stock() { buy("wisp", 0); }
    void _Buy_LotusElice_tune1() { buy("wisp", 1); }
    void _Buy_LotusElice_tune2() { buy("wisp", 2); }
    void _Buy_LamborginiGalardo_Stock() { buy("furia", 0); }
    void _Buy_LamborginiGalardo_tune1() { buy("furia", 1); }
    void _Buy_LamborginiGalardo_tune2() { buy("furia", 2); }
    void _Buy_DodgeChallenger_Stock() { buy("brawler", 0); }
    void _Buy_DodgeChallenger_tune1() { buy("brawler", 1); }
    void _Buy_DodgeChallenger_tune2() { buy("brawler", 2); }
    void _Buy_MaesedesMclaren_Stock() { buy("argent", 0); }
    void _Buy_MaesedesMclaren_tune1() { buy("argent", 1); }
    void _Buy_MaesedesMclaren_tune2() { buy("argent", 2); }
    void _Buy_LamborginiEgoista_Stock() { buy("vespro", 0); }
    void _Buy_LamborginiEgoista_tune1() { buy("vespro", 1); }
    void _Buy_LamborginiEgoista_tune2() { buy("vespro", 2); }

private:
    void onEnable() override { refreshButtons(); }
    void buy(std::string_view model, int level);
    void refreshButtons();
};

}  // namespace cs
