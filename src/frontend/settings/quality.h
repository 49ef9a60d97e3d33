#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"

namespace cs {

/// Applies the stored quality level, and lets a dropdown choose it.
class QualityTextures : public Component {
public:
    /// Without one nothing is stored: at the first start, the renderer has yet to find out what it runs on.
    Ref<Dropdown> qualityDropdown;

private:
    void onStart() override;
    void choose(int level);
};

/// Two buttons for the lowest and the highest quality level. Neither is stored.
class SetHighOrLowQSettings : public Component {
public:
    Ref<Button> lowQualityButton;
    Ref<Button> highQualityButton;

private:
    void onStart() override;
    void onDestroy() override;
    void setLow();
    void setHigh();

    int levelBefore_ = 0;  ///< Neither choice is stored, so each lasts only while its scene does.
};

}  // namespace cs
