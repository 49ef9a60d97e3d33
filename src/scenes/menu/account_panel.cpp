/*
 * Builds the account page: a card for signing in and out, a card for the cloud backup, and a
 * dialog that offers an update. The sign-in and cloud components sit on the screen, and the cards
 * give them the texts, buttons and panels they work with. `addSignIn` has to come first, since
 * both cards use its parts, and the cloud card has to be filled before the sign-out button can be
 * tied to its progress note. The build line made in the account card is returned, for
 * `addUpdateCheck` to take.
 */
#include "scenes/menu/account_panel.h"

#include "common/language.h"
#include "frontend/account/cloud_save.h"
#include "frontend/account/data_wipe.h"
#include "frontend/account/save_allowance.h"
#include "frontend/account/sign_in.h"
#include "frontend/account/signed_in_panel.h"
#include "frontend/helpers/button_lock.h"
#include "frontend/helpers/housekeeping.h"
#include "frontend/helpers/switches.h"
#include "frontend/menu/links.h"
#include "frontend/menu/scene_loaders.h"
#include "frontend/menu/update_check.h"
#include "platform/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/dialogs.h"
#include "scenes/scene_list.h"

namespace cs {

namespace {

/// A question before what cannot be undone. Returns the button that says yes, which closes it first.
Widget addQuestion(Widget dialogs, Widget asker, const std::string& name, Icon icon) {
    // The name drives the rest: "restore" gives the modal "restore-question" and the words
    // "account.restore_title", "account.restore_text" and "account.restore_confirm", so a new
    // question needs those three entries.
    const auto [root, content] = kit::modal(dialogs, name + "-question");
    opening(root, asker);
    const Widget title = kit::row(content);
    kit::badge(title, icon);
    kit::label(title, "account." + name + "_title", theme::title).grow();
    kit::label(content, "account." + name + "_text").tinted(theme::ink);

    const Widget answers = kit::row(content);
    closing(root, kit::button(answers, name + "-cancel", "account.cancel").grow());
    const Widget yes =
        kit::primaryButton(answers, name + "-confirm", "account." + name + "_confirm", icon).grow();
    auto& closer = yes.add<onoffgenius>();
    closer._obj = root;
    // Callers chain their own handlers onto the returned button, so one click both closes the
    // question and starts the work.
    return yes.onClick(closer, &onoffgenius::_Off);
}

/// A link to one of the game's pages, hidden when no address is set for it.
template <class Opener>
void addLink(Widget parent, const std::string& name, const std::string& address, Opener& opener,
             void (Opener::*open)()) {
    // A hidden link is still built and bound, so the row holds the same objects whether or not an
    // address is set.
    const Widget link = kit::link(parent, name, "account." + name).onClick(opener, open);
    if (address.empty()) link.hidden();
}

void addLinks(Widget parent) {
    const Widget line = kit::row(parent).gap(0);
    auto& pages = line.add<ssilkajjj>();
    auto& channels = line.add<DeveloperContact>();
    Engine& engine = parent.engine();
    addLink(line, "terms", webAddress(engine, "terms"), pages, &ssilkajjj::ОтркытьТермс);
    addLink(line, "privacy", webAddress(engine, "privacy"), pages, &ssilkajjj::ОткрытьПриваси);
    addLink(line, "video", webAddress(engine, "video"), channels, &DeveloperContact::_YT);
    addLink(line, "messenger", webAddress(engine, "messenger"), channels, &DeveloperContact::_TG);
}

// References to components that live on the screen. It is passed about while the page is built and
// is not kept afterwards.
struct SignIn {
    LoginController& controller;
    authManager& guest;
    UILogin& ui;
};

// The parts refer to one another, so all three exist before any is linked. `LoginSystem` follows
// them, as it needs two of them.
SignIn addSignIn(Widget screen) {
    SignIn parts{screen.add<LoginController>(), screen.add<authManager>(), screen.add<UILogin>()};
    parts.guest._script = parts.controller;
    parts.guest._script_ui = parts.ui;
    parts.ui.loginController = parts.controller;
    auto& resume = screen.add<LoginSystem>();
    resume._guest = parts.guest;
    resume._account = parts.controller;
    return parts;
}

struct AccountCard {
    Widget signOut, buildLine;
};

AccountCard fillAccountCard(Widget card, const SignIn& signIn) {
    kit::heading(card, Icon::Account, "account.title");
    // Fixed in the language of the moment, since what is kept is a plain string and not the
    // phrase. The same words stand where the player's id goes until there is one to show.
    const Phrase notSigned = kit::Words("account.not_signed").read(card.engine());
    signIn.ui.notSignedText = notSigned.in(languageOf(card.engine().store()));
    signIn.ui.userIdText = kit::fact(card, "player-id", Icon::Person, "account.player_id")
                               .showing(signIn.ui.notSignedText)
                               .text();
    kit::divider(card);

    const Widget signedIn = kit::column(card).named("signed-in-panel").hidden();
    // Sits on the card and not on `signedIn`, which starts hidden and is the panel it is given to
    // work on.
    auto& account = card.add<SignedInPanel>();
    account.loginController = signIn.controller;
    account.panel = signedIn;
    account.nameText = kit::fact(signedIn, "account-name", Icon::Account, "account.name").text();
    kit::label(signedIn, "account.signed_in");

    const Widget invitation = kit::column(card).named("login-panel");
    signIn.ui.loginPanel = invitation;
    kit::label(invitation, "account.invitation");
    const Widget choices = kit::row(invitation);
    signIn.ui.loginButton =
        kit::primaryButton(choices, "sign-in", "account.sign_in", Icon::Login).grow().button();
    kit::button(choices, "guest", "account.guest", Icon::Person)
        .grow()
        .onClick(signIn.guest, &authManager::SignIn);

    kit::spacer(card);
    const Widget signOut = kit::button(card, "sign-out", "account.sign_out", Icon::Logout);
    // Signing out also hides the signed-in column, and the same button brings the invitation back.
    signOut.onClick(signIn.guest, &authManager::_SignOut).onClick(account, &SignedInPanel::hide);
    // So that another sign-in can be chosen.
    opening(invitation, signOut);
    addLinks(card);
    return {signOut, kit::value(card, "build-version", theme::caption).tinted(theme::muted)};
}

/// The line under the cloud buttons that tells how the last of their operations went.
void addOutcome(Widget card, CloudSaveMain& cloud) {
    // The three notes share this space of fixed height, so the card does not change size as one
    // gives way to another.
    const Widget room = card.child("cloud-outcome").height(card.touchSize());
    cloud._panel_wait = kit::note(room, Icon::Cloud, "account.working").named("cloud-wait").hidden();
    cloud._panel_wait_second =
        kit::note(room, Icon::CloudDone, "account.done").named("cloud-done").tinted(theme::money).hidden();
    cloud._panel_failed = kit::note(room, Icon::CloudOff, "account.failed")
                              .named("cloud-failed")
                              .tinted(theme::accentLight)
                              .hidden();
}

CloudSaveMain& fillCloudCard(Widget card, Widget screen, Widget dialogs, LoginController& controller) {
    kit::heading(card, Icon::Cloud, "account.cloud");
    kit::label(card, "account.cloud_hint");
    auto& allowance = card.add<CloudSaveCount>();
    allowance._saveText = kit::fact(card, "saves-left", Icon::Save, "account.saves_left").text();
    allowance._timeText = kit::fact(card, "next-save", Icon::Clock, "account.next_save").text();

    auto& cloud = screen.add<CloudSaveMain>();
    // The backup comes first, and has the room for its words in every language.
    const Widget backUp = kit::primaryButton(card, "back-up", "account.back_up", Icon::CloudUpload);
    const Widget actions = kit::row(card);
    // A backup goes in three batches, one for each type of value, and the restore below reads the
    // same three. A type added on one side has to be added on the other, or it would be saved and
    // not come back.
    backUp.onClick(cloud, &CloudSaveMain::SaveAllDataString)
        .onClick(cloud, &CloudSaveMain::SaveAllDataInt)
        .onClick(cloud, &CloudSaveMain::SaveAllDataFloat)
        .onClick(allowance, &CloudSaveCount::checkCount);
    const Widget restore = kit::button(actions, "restore", "account.restore", Icon::CloudDownload).grow();
    // The loading hangs on the answer; the button itself is given nothing but the question to
    // open.
    addQuestion(dialogs, restore, "restore", Icon::CloudDownload)
        .onClick(cloud, &CloudSaveMain::LoadAllDataString)
        .onClick(cloud, &CloudSaveMain::LoadAllDataInt)
        .onClick(cloud, &CloudSaveMain::LoadAllDataFloat);
    const Widget clear = kit::button(actions, "clear", "account.clear", Icon::Delete).grow();
    addQuestion(dialogs, clear, "clear", Icon::Delete).onClick(cloud, &CloudSaveMain::ClearAllData);
    addOutcome(card, cloud);

    // The controller gets the buttons before they are locked, because the loop below goes through
    // the controller's own references.
    controller._b1 = backUp.button();
    controller._b2 = restore.button();
    controller._b3 = clear.button();
    // Locked until an account has signed in.
    for (const Ref<Button>& button : {controller._b1, controller._b2, controller._b3})
        button->interactable = false;

    kit::spacer(card);
    const Widget wipe = kit::button(card, "wipe", "account.wipe", Icon::DeleteForever);
    // The game starts again from the boot screen, as on the first day.
    const Widget wiping = kit::loadingScreen(card.object().scene(), "wiping").root;
    // Switching this screen on is what sets off its wipe and the change to the boot scene, so it
    // may be shown only once the question has been answered with yes.
    wiping.add<DeleteObjectsOnEnable>();
    wiping.add<DELETEAKKOUNT>();
    wiping.add<ChangeSceneOnEnableLol>().Gyrocopter = bootScene;
    auto& start = wipe.add<onoffgenius>();
    start._obj = wiping;
    // The answer wipes at once; the screen wipes once more as it starts, should anything have written since.
    addQuestion(dialogs, wipe, "wipe", Icon::DeleteForever)
        .onClick(cloud, &CloudSaveMain::DestroyAllData)
        .onClick(start, &onoffgenius::_On);
    return cloud;
}

/// A sign-out in the middle of a backup would leave the cloud with some of its batches new and the rest old,
/// so it waits while the cloud is at work, and for two seconds after.
void lockWhileTheCloudWorks(Widget signOut, const CloudSaveMain& cloud) {
    // This note is set while the cloud card is filled. Called any earlier, this line would follow
    // an empty reference.
    Object& working = *cloud._panel_wait;
    // Both helpers live on the progress note, so they are switched on and off together with it,
    // and nothing else has to report that the cloud is busy.
    auto& lock = working.add<MeepoOpyatShalitVDote>();
    lock._b = signOut.button();
    working.add<InvokerOpyatShalitVDote>()._script = lock;
}

}  // namespace

Widget fillAccountPanel(Widget content, Widget screen, Widget dialogs) {
    const SignIn signIn = addSignIn(screen);
    // The account panel is made in a statement of its own, ahead of the cloud panel, so it comes
    // first in `content`. Both grow by the same share and split the spare length evenly.
    const AccountCard account = fillAccountCard(kit::panel(content).grow(), signIn);
    lockWhileTheCloudWorks(account.signOut,
                           fillCloudCard(kit::panel(content).grow(), screen, dialogs, signIn.controller));
    return account.buildLine;
}

void addUpdateCheck(Widget page, Widget dialogs, Widget buildLine) {
    const auto [root, content] = kit::modal(dialogs, "update");
    const Widget title = kit::row(content);
    kit::badge(title, Icon::Update);
    kit::label(title, "account.update_title", theme::title).grow();
    kit::label(content, "account.update_text").tinted(theme::ink);

    auto& checker = page.add<UpdateChecker>();
    checker.updatePanel = root;
    checker.Text_ = buildLine.text();
    checker.t_ClientVersion = kit::fact(content, "version-yours", Icon::Info, "account.update_yours").text();
    checker.t_ServerVersion =
        kit::fact(content, "version-newest", Icon::Update, "account.update_newest").text();

    const Widget answers = kit::row(content);
    closing(root, kit::button(answers, "update-later", "account.update_later").grow());
    // With no store address the button is still made but hidden, and the dialog can still show
    // both versions and be put off.
    const std::string store = webAddress(page.engine(), "store");
    const Widget get = kit::primaryButton(answers, "update-get", "account.update_get", Icon::Update).grow();
    get.onClick(get.add<OpenLink>(), &OpenLink::_OpenLink, store);
    if (store.empty()) get.hidden();
}

}  // namespace cs
