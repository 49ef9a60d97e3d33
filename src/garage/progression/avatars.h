#pragma once

#include "platform/scene/object.h"

namespace cs {

/// The avatar picker. It shows the picture of the avatar that is chosen, and chooses another. The values
/// stored are the places of the pictures, from 0 to 7, as every list of avatars has them.
class avatars : public Component {
public:
    static constexpr int halloween = 7;

    Ref<Object> _player, _racer, _great_racer, _master, _champion, _legend, _elite, _HLWN2024;
    Template _Cannot_Set_This_Avatar;
    int _avatar = 0;  ///< As stored when it started.

    void _Select_PLAYER() { choose(0); }
    void _Select_Racer() { choose(1); }
    void _Select_Great_Racer() { choose(2); }
    void _Select_Master() { choose(3); }
    void _Select_Champion() { choose(4); }
    void _Select_Legend() { choose(5); }
    void _Select_Elite() { choose(6); }
    /// The Halloween avatar, for as long as it is unlocked.
    void _Select_GhostPlayer();
    /// Only shows the Halloween avatar's picture.
    void Select_GhostPlayer();

private:
    void onStart() override;
    void choose(int avatar);
    void hideAll();
};

}  // namespace cs
