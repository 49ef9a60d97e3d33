#pragma once

#include "platform/scene/object.h"

namespace cs {

class Button;
class Text;

/// The way into a ranked race: takes the fuel, draws the map, and loads it four seconds later.
class randomMap : public Component {
public:
    /// Build indexes.
    int _scene_map_beach = 0, _scene_map_port = 0, _scene_map_forest = 0, _scene_map_mountain = 0,
        _scene_map_sakura = 0;
    Ref<Object> _map_beach, _map_port, _map_forest, _map_mountain, _map_sakura;  ///< Loading pictures.
    Ref<Object> _accept_panel;
    Ref<Button> _accept_button;
    Ref<Object> _accept_second_player;  ///< Shown from the draw on.
    int _fuel = 0;
    Template _NoFuel;
    Ref<Object> _NoFuelPanel;

    void _Select_Ranked() { _accept_panel->setActive(true); }
    void _EnteringTheRace();
    /// Draws the map.
    void _Start();

private:
    void onStart() override;
};

/// Shows the rating and its badge. It is what raises a rating that a stake has made negative back to 0.
class rateMenu : public Component {
public:
    int _rate = 0;
    Ref<Text> RATE;
    Ref<Object> _unranked, _racer, _great_racer, _master, _champion, _legend, _elite;

    /// The badges in the order of `Rank`.
    static constexpr Ref<Object> rateMenu::*badges[] = {
        &rateMenu::_unranked, &rateMenu::_racer,  &rateMenu::_great_racer, &rateMenu::_master,
        &rateMenu::_champion, &rateMenu::_legend, &rateMenu::_elite};

    void Refresh_mmr();

private:
    void onStart() override { Refresh_mmr(); }
};

}  // namespace cs
