#pragma once

#include "common/difficulty.h"
#include "platform/scene/event.h"

namespace cs {

class Button;

/// The score that wins a solo run on a map whose easy target is `base`.
int soloTarget(int base, Difficulty difficulty);

/// The menu's difficulty selector. A high rating locks the easier buttons, but never changes the stored
/// choice.
class SelectDifficulty : public Component {
public:
    static constexpr int easyLockedFrom = 350;  ///< Rating.
    static constexpr int mediumLockedFrom = 750;

    Ref<Object> _selected_easy, _selected_medium, _selected_hard;  ///< Markers of the active mode.
    Ref<Button> selected_easy, selected_medium, selected_hard;
    int mmr = 0;  ///< The rating when the scene started.

    Event<> onRefreshed;  ///< For labels that depend on the difficulty.

    void Select_Easy();
    void Select_Medium();
    void Select_Hard();

    /// Shows the marker of the stored mode, then applies `Rank`.
    void Refresh();
    /// Locks the buttons that the rating has outgrown.
    void Rank();

    // Each shows one marker.
    void _EasyMade() { showOnly(_selected_easy); }
    void _MediumMade() { showOnly(_selected_medium); }
    void _HardMade() { showOnly(_selected_hard); }
    void _offAll();

private:
    void onStart() override;
    void choose(StoreFlag mode, std::string_view marker);
    void showOnly(Ref<Object> marker);
};

}  // namespace cs
