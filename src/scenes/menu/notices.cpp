/*
 * Lays out the menu's notices and lets them be seen one at a time. Each notice is a panel inside a
 * parent of its own: a component on the screen switches the panel on when the notice is due, and
 * `NoticeQueue` switches the parents so that one due panel shows. `NoticeBoard` builds the panels
 * and enters them in the queue, and the `add...` functions pair each with the component that
 * decides on it. The order of those calls in `addNotices` is the order of the turns.
 */
#include "scenes/menu/notices.h"

#include "common/keys.h"
#include "common/version.h"
#include "frontend/helpers/switches.h"
#include "frontend/menu/notices.h"
#include "platform/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_page.h"
#include "scenes/menu/profile_panel.h"

namespace cs {

namespace {

constexpr float cardWidth = 560;

/// Of the panels that have been switched on, lets only the first be seen. Each has a parent to itself.
class NoticeQueue : public Component {
public:
    // In order of precedence, the first entry coming first.
    List<Ref<Object>> panels;

private:
    void onLateUpdate() override {
        bool anyDue = false;
        for (const Ref<Object>& panel : panels) {
            // The panel's own switch says that it is due, the parent's that it has its turn. With
            // panels off, on, on, the parents become off, on, off; once the second panel is
            // closed, the third gets its turn. Panels that shared a parent would overwrite each
            // other's turn. Late update is used so that panels switched during the frame's update
            // are already counted.
            panel->parent()->setActive(panel->activeSelf() && !anyDue);
            anyDue |= panel->activeSelf();
        }
        // With no panel left on, the queue switches itself off and stops checking every frame. A
        // notice has to be switched on before that to get its turn.
        setEnabled(anyDue);
    }
};

struct Notice {
    Widget panel;  ///< What its component switches on.
    Widget content;
    onoffgenius& closer;

    // Returns the button, so that the notice's own answer can be chained after the closing.
    Widget closedBy(Widget button) const { return button.onClick(closer, &onoffgenius::_Off); }
};

/// Lays out notices, which take their turns in the order in which they are added. The one called "x" reads
/// "notices.x" under "notices.x_title".
class NoticeBoard {
public:
    NoticeBoard(Widget screen, Widget mainPage)
        : screen_(screen), mainPage_(mainPage), queue_(screen.add<NoticeQueue>()) {}

    /// Attaches a component that decides whether a notice is due.
    template <class T>
    T& add() const {
        return screen_.add<T>();
    }

    Notice dialog(const std::string& name, Icon icon) {
        // Both the parent and the dialog start hidden: the parent until the queue gives it a turn,
        // the dialog until its component finds it due.
        const auto [root, content] = kit::modal(screen_.child("turn").hidden(), name + "-notice");
        const Widget title = kit::row(content);
        kit::badge(title, icon);
        kit::label(title, "notices." + name + "_title", theme::title).grow();
        kit::label(content, "notices." + name).tinted(theme::ink);
        return enqueue(root, content);
    }

    /// It has a button "<name>-close" in its corner.
    Notice card(const std::string& name, Icon icon) {
        // The room of the top bar: its margin, a line of buttons and a gap. The card's area starts
        // below it and ends short of the main page's features on the right.
        const float belowTopBar = theme::wideGap + screen_.touchSize() + theme::gap;
        const Widget panel =
            kit::panel(mainPage_.child("turn")
                           .filling({0, belowTopBar, theme::margin + MainPage::featuresWidth(), 0})
                           .hidden())
                .named(name + "-notice")
                .padded(theme::gap)
                .width(cardWidth)
                .at(anchor::topRight, 0)
                .entering(theme::fromBelow)
                .hidden();
        // Entered before the contents are laid out, because the close button needs the closer that
        // `enqueue` makes. The card is its own content, unlike a dialog, whose content lies inside
        // its root.
        const Notice notice = enqueue(panel, panel);
        const Widget line = kit::row(panel).aligned(Align::Start, Align::Start);
        kit::badge(line, icon);
        const Widget words = kit::column(line).gap(theme::hairGap).grow();
        kit::label(words, "notices." + name + "_title", theme::heading);
        kit::label(words, "notices." + name);
        notice.closedBy(kit::iconButton(line, name + "-close", Icon::Close));
        return notice;
    }

private:
    // Appends, so a notice added later waits for those before it. Every panel gets a closer of its
    // own, aimed at that panel, and so closing one leaves the others due.
    Notice enqueue(Widget panel, Widget content) {
        queue_.panels.push_back(panel);
        auto& closer = panel.add<onoffgenius>();
        closer._obj = panel;
        return {panel, content, closer};
    }

    Widget screen_;
    Widget mainPage_;
    NoticeQueue& queue_;
};

void addConsent(NoticeBoard& board) {
    const Notice notice = board.dialog("consent", Icon::Privacy);
    auto& consent = board.add<FirstEntering>();
    consent._panel = notice.panel;
    notice.closedBy(kit::primaryButton(notice.content, "consent-accept", "notices.accept"))
        .shortcut(Key::Enter)
        .onClick(consent, &FirstEntering::_Read);
}

void addNicknamePrompt(NoticeBoard& board) {
    const Notice notice = board.dialog("nickname", Icon::Person);
    const auto [confirm, skip] = fillNicknamePrompt(notice.content);
    auto& prompt = board.add<NewMessageByButton>();
    prompt._message_panel = notice.panel;
    prompt._pp = keys::nicknamePromptAnswered.name;
    // The component is given the confirm button itself, while skipping calls its `Click` directly.
    // Both buttons close the notice.
    prompt._b = notice.closedBy(confirm).button();
    notice.closedBy(skip).shortcut(Key::Escape).onClick(prompt, &NewMessageByButton::Click);
}

void addNews(NoticeBoard& board) {
    board.add<Newbie_lol>()._NewBiePanel = board.card("guide", Icon::Guide).panel;

    auto& changes = board.add<ChangeLog>();
    changes._cl = board.card("changes", Icon::News).panel;
    // The version is part of the key, so each version has its own record of whether its changes
    // were shown.
    changes.key = fmt::format("{}{}", keys::changeLogShownPrefix, gameVersion);

    auto& saving = board.add<NewMessage>();
    saving._message_panel = board.card("saving", Icon::Save).panel;
    saving._pp = keys::savingNoticeShown.name;

    auto& tip = board.add<NewMessageAfterSomeReloadings>();
    tip._message_panel = board.card("cockpit", Icon::Camera).panel;
    tip._int = keys::cockpitTipStarts.name;
    tip._key = keys::cockpitTipShown.name;
    tip._border = 1;  // The second start.
}

void addRatingPrompt(NoticeBoard& board) {
    const Notice notice = board.card("rating", Icon::Heart);
    auto& prompt = board.add<RatingMyGameGrelmo>();
    prompt._panel = notice.panel;

    const Widget answers = kit::row(notice.content);
    // Both answers close the card as well as telling the prompt, so a new answer here should go
    // through `closedBy` too.
    notice.closedBy(kit::button(answers, "rating-never", "notices.never"))
        .grow()
        .onClick(prompt, &RatingMyGameGrelmo::_DontShowAgain);
    notice.closedBy(kit::button(answers, "rating-rate", "notices.rate", Icon::Reputation))
        .onClick(prompt, &RatingMyGameGrelmo::_ShowMessage);
}

void addAdsConsent(NoticeBoard& board) {
    const Notice notice = board.card("ads", Icon::Advert);
    auto& consent = board.add<AgreeForPersAds>();
    consent._panel = notice.panel;
    consent.key = keys::adsAgreed.name;
    notice.closedBy(kit::button(notice.content, "ads-agree", "notices.agree"))
        .onClick(consent, &AgreeForPersAds::_GetAgree);
}

}  // namespace

void addNotices(Widget screen, Widget mainPage) {
    const Store& store = screen.engine().store();
    NoticeBoard board(screen, mainPage);
    // The questions go on from the boot screen's start button.
    if (store.has(keys::enteredOnce)) {
        // Consent goes in ahead of the nickname, so with both due the player meets them in that
        // order. A stored nickname leaves its prompt out altogether.
        addConsent(board);
        if (!store.has(keys::nickname.name)) addNicknamePrompt(board);
    }
    // The cards follow the dialogs, which keeps them out of sight for as long as a question is
    // open.
    addNews(board);
    // Without a store page there is nowhere to rate the game, so nothing asks for it.
    if (!screen.engine().settings()["links"]["store"].text().empty()) addRatingPrompt(board);
    addAdsConsent(board);
}

}  // namespace cs
