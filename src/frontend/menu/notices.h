#pragma once

#include "platform/ui/button.h"

// Each of these decides at its start whether its panel is due. Closing a panel is left to its buttons.

namespace cs {

/// What is new: shown once for each key.
class ChangeLog : public Component {
public:
    std::string key = "Example_ChangeLog";
    Ref<Object> _cl;  ///< The panel.

private:
    void onStart() override;
};

/// A message that is shown once.
class NewMessage : public Component {
public:
    Ref<Object> _message_panel;
    std::string _pp = "example";  ///< The key.

private:
    void onStart() override;
};

/// The newcomer's guide, shown once.
class Newbie_lol : public Component {
public:
    Ref<Object> _NewBiePanel;
    std::string _key = "Newbie_Guide";

private:
    void onStart() override;
};

/// A message that is shown at every start until its button has been clicked.
class NewMessageByButton : public Component {
public:
    Ref<Object> _message_panel;
    std::string _pp = "example";  ///< The key.
    Ref<Button> _b;

    void Click();

private:
    void onStart() override;
};

/// The consent panel, shown until it is confirmed.
class FirstEntering : public Component {
public:
    Ref<Object> _panel;

    void _Read();

private:
    void onStart() override;
};

/// The consent to personalised advertisements, shown until it is given.
class AgreeForPersAds : public Component {
public:
    Ref<Object> _panel;
    std::string key;

    void _GetAgree();

private:
    void onStart() override;
};

/// A message that is shown once, when a counter has reached `_border`. It only ever counts the first start
/// itself.
class NewMessageAfterSomeReloadings : public Component {
public:
    Ref<Object> _message_panel;
    std::string _int = "example_name_key_for_int";    ///< The counter's key.
    std::string _key = "example_name_key_for_panel";  ///< Present once it has been shown.
    int _border = 2;
    int i = 0;

private:
    void onStart() override;
};

/// Asks for a rating on the seventh start and then on every sixth, until the player rates or declines.
class RatingMyGameGrelmo : public Component {
public:
    Ref<Object> _panel;
    int _5 = 0;  ///< The start counter, as it was found.

    /// Opens the store's page.
    void _ShowMessage();
    void _DontShowAgain();

private:
    void onStart() override;
};

}  // namespace cs
