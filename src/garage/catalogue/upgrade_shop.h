#pragma once

#include "common/upgrades.h"
#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace cs {

class Image;
class RichText;

/// The upgrade screen: sells the engine and the grip boost step by step, and buys them back at half price.
class MenuUpgrade : public Component {
public:
    Ref<RichText> _int_engine, _int_control;
    Ref<Image> _engine_icon, _control_icon;  ///< Their colours tell how rare the levels are.
    Color _default, _Rare, _Epic, _Extreme, _Elite;
    Template _msg_accepted, _msg_declined;
    int _boost_acceleration_ = 0, _boost_grip_losing_ = 0;
    int _money = 0;  ///< The cash when it last looked.

    void _Upgrade_Engine() { buyStep(upgrades::engine); }
    void _Upgrade_Control() { buyStep(upgrades::grip); }
    void _Downgrade_Engine() { sellStep(upgrades::engine); }
    void _Downgrade_Control() { sellStep(upgrades::grip); }

private:
    void onStart() override;
    void buyStep(const Upgrade& upgrade);
    void sellStep(const Upgrade& upgrade);
    void refresh();
};

}  // namespace cs
