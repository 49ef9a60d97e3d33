#pragma once

#include "common/difficulty.h"
#include "frontend/menu/panel_switcher.h"

namespace cs {

class RichText;

int championshipPrize(Difficulty difficulty);

/// The championship: three duels on three different maps, for one prize. A race counts as passed when the
/// player comes back from it without having lost.
///
/// It opens and closes its panel as the menu starts, so it has to start after the panel switcher, on an
/// object that stays switched on. Entry i of each list belongs to map i.
class championate : public Component {
public:
    static constexpr int panelIndex = 8;
    static constexpr int races = 3;

    Ref<PanelTurnOnOff> _Animations;
    Ref<Object> _Choise_Competitve;  ///< Asks whether to give up.
    Ref<Object> _accept_button, _continue_turnir;
    List<Ref<Object>> _rivals1_maps, _rivals2_maps, _rivals3_maps;  ///< The maps' pictures, for each race.
    List<Ref<Object>> _rivals_maps;                                 ///< Shown only while the maps are drawn.
    List<Ref<Object>> _loadscreens;
    Ref<Object> _completed_1_race, _completed_2_race, _completed_3_race;
    Template _msg_Completed_Turnir, _msg_Losed_Turnir;
    List<int> _rivals1, _rivals2, _rivals3;     ///< The maps' build indexes, for each race.
    int rivals1 = 0, rivals2 = 0, rivals3 = 0;  ///< The maps drawn.
    Ref<RichText> _count_of_completed_races;
    int _turnir_racing_count = 0;  ///< The race entered last; 0 if no series is running.

    void _Accept_Turnir();
    void _Continue_Turnir();
    /// Gives the series up.
    void _Exit_From_Competitive();
    /// Asks whether to give a running series up, or else closes the panel.
    void _Select_Your_Choise();

private:
    void onStart() override;

    bool hasEnoughMaps() const;
    bool storedSeriesIsSound() const;
    void readCount();
    /// Ends a series that is lost or won, and takes the player back to one that is running.
    void settleSeries();
    void enterRace(int number, int map);

    void ClearMaps();
    /// Ends the series, however it went.
    void LoseAll();
    void Get_Reward();
    void GenerateNewMaps();
    void CheckCompleting();
    void ShowMaps();
    Routine LoadSceneWithDelay(int map);
    void LoadSceneForCompetitive(int map);

    void showMarks(int completed);
};

}  // namespace cs
