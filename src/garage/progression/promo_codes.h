#pragma once

#include "platform/scene/object.h"

namespace cs {

class InputField;

/// The promo screen: a code typed there gives its gift once. The codes are the settings of `[promo]`.
class devConsole : public Component {
public:
    Template _Missing, _Used, _Molodec;  ///< An unknown code, a used one, and a gift.
    std::string _promo;                  ///< Not read.
    Ref<InputField> _Stockgholm;         ///< Where the code is typed.
    // The five codes: cash, the elite pass, the unique saloon, the black coupe and reputation.
    std::string _moneyPlayer, _halyava, _FreeDrimble, _Velmorin, _ZUMA;

    /// Checks the typed code, which has to match one exactly, and gives its gift if it is unused.
    void _norm_nick_stavim();

private:
    void onCreate() override;
};

}  // namespace cs
