/*
 * Holds the words of the sign-in form, the terms and the privacy text in English and Russian, and
 * hands them out by language. The three lookups at the end return references to constants that
 * last as long as the program, so pages.cpp reads them without copying. Most of these words go
 * into the HTML as they stand, so a bare ampersand or angle bracket here would be read as markup.
 * The Document constants hold vectors that are filled during static initialisation, so static
 * initialisers in other files cannot count on them being ready.
 */
#include "server/page_words.h"

namespace cs::server {

namespace {

// Fields have to stay in the order of FormWords, and one left out becomes an empty text on the
// page instead of an error. The problems are found by position: problemIn takes the value of
// Problem minus one, so the third text, about a taken name, belongs to value 3. Only the last is
// run through fmt, which turns a wait of 30 into "Wait 30 s". Limits such as 3 to 24 are typed out
// here, while the inputs take theirs from the constants in Accounts, so a change there has to be
// made in these words too.
const FormWords english{
    .signInTitle = "Sign in",
    .signUpTitle = "Create an account",
    .signInHeading = "Welcome back",
    .signUpHeading = "Join the grid",
    .signInTab = "Sign in",
    .signUpTab = "New account",
    .signInLead = "Sign in to back up your garage and carry on from any computer.",
    .signUpLead =
        "An account keeps a copy of your garage, money and progress, ready for any computer you play on.",
    .name = "Name",
    .password = "Password",
    .passwordAgain = "Repeat the password",
    .nameHint = "3 to 24 characters",
    .passwordHint = "At least 8 characters",
    .signInButton = "Sign in",
    .signUpButton = "Create account",
    .afterwards = "Once you are in, the game takes over.",
    .terms = "Terms of use",
    .privacy = "Privacy",
    .brokenTitle = "This link does not work",
    .brokenLead = "Start the sign-in again from the account screen of the game.",
    .problems = {"A name has 3 to 24 characters.", "A name cannot hold invisible or control characters.",
                 "That name is taken. Pick another, or sign in.", "A password has 8 to 256 characters.",
                 "The two passwords differ.", "That name and password do not match.",
                 "Too many tries. Wait {} s, then try again."},
};

// The problems need the same order as in English, because one index serves both languages. The
// placeholder may stand wherever the sentence wants it, but it has to be there once: the text is
// checked when it is formatted, not when it is compiled, and without a placeholder the seconds
// would silently go missing. The Cyrillic reaches the browser byte for byte, and page() declares
// UTF-8, so this file has to be saved and compiled as UTF-8.
const FormWords russian{
    .signInTitle = "Вход",
    .signUpTitle = "Новый аккаунт",
    .signInHeading = "С возвращением",
    .signUpHeading = "На старт",
    .signInTab = "Вход",
    .signUpTab = "Новый аккаунт",
    .signInLead = "Войдите, чтобы сохранить гараж в облаке и продолжить игру на любом компьютере.",
    .signUpLead = "Аккаунт хранит копию гаража, денег и прогресса для любого компьютера, где вы играете.",
    .name = "Имя",
    .password = "Пароль",
    .passwordAgain = "Повторите пароль",
    .nameHint = "От 3 до 24 символов",
    .passwordHint = "Не меньше 8 символов",
    .signInButton = "Войти",
    .signUpButton = "Создать аккаунт",
    .afterwards = "После входа игра продолжит сама.",
    .terms = "Условия использования",
    .privacy = "Конфиденциальность",
    .brokenTitle = "Эта ссылка не работает",
    .brokenLead = "Начните вход заново с экрана аккаунта в игре.",
    .problems = {"В имени от 3 до 24 символов.", "В имени не может быть невидимых и управляющих символов.",
                 "Это имя занято. Выберите другое или войдите.", "В пароле от 8 до 256 символов.",
                 "Пароли не совпадают.", "Имя или пароль не подходят.",
                 "Слишком много попыток. Подождите {} с и попробуйте снова."},
};

// What the server keeps is in storage.cpp's schema and in the memory of throttle.h and codes.h. These pages
// have to say the same.

const Document englishTerms{
    .title = "Terms of use",
    .lead = "Short and plain: what a Countersteer account gives you, and what it asks of you.",
    .sections =
        {
            {"The service",
             {"An account lets you back up part of your saved game and restore it on another computer. "
              "Guests "
              "can play and sign in too, but only accounts can back up.",
              "It is free and offered as it is: it may be down, and a backup may be lost. The game on your "
              "computer keeps its saves as before; the cloud only holds a copy."}},
            {"Your account",
             {"Pick a password that you use nowhere else, and keep it to yourself: whoever knows it can "
              "restore, "
              "overwrite or clear your backup.",
              "A name must not pass you off as someone else, or insult anyone."}},
            {"Fair play",
             {"Do not try to reach other players' data, guess passwords, flood the server or get round its "
              "limits. Accounts that do may be removed."}},
            {"Changes",
             {"These terms may change with new versions of the game; this page always shows the ones in "
              "force."}},
        },
};

// Has the same four sections as the English terms, in the same order, but nothing in the code ties
// the two together: a change of meaning has to be made in both. Neighbouring string literals join
// into one, and only a comma ends a paragraph. The five literals of the first section make two
// paragraphs this way; without the comma between them they would run together as one and still
// compile. A literal that continues on the next line needs its space before the closing quote.
const Document russianTerms{
    .title = "Условия использования",
    .lead = "Коротко и просто: что даёт аккаунт Countersteer и чего он просит от вас.",
    .sections =
        {
            {"Сервис",
             {"Аккаунт позволяет сохранить часть игры в облаке и восстановить её на другом компьютере. Гости "
              "тоже могут играть и входить, но сохранять в облако могут только аккаунты.",
              "Сервис бесплатный и предоставляется как есть: он может быть недоступен, а копия может "
              "пропасть. "
              "Игра на вашем компьютере хранит сохранения как прежде; в облаке лежит лишь копия."}},
            {"Ваш аккаунт",
             {"Выберите пароль, который больше нигде не используете, и никому его не сообщайте: кто знает "
              "пароль, тот может восстановить, перезаписать или очистить вашу копию.",
              "Имя не должно выдавать вас за другого человека или кого-то оскорблять."}},
            {"Честная игра",
             {"Не пытайтесь добраться до чужих данных, подбирать пароли, заваливать сервер запросами или "
              "обходить его ограничения. Такие аккаунты могут быть удалены."}},
            {"Изменения",
             {"Условия могут меняться с новыми версиями игры; на этой странице всегда действующие."}},
        },
};

// The times given here, such as 30 days, an hour and a minute, are plain text, so changing how
// long the server keeps something means editing them by hand in both languages. Other code is
// bound by these sentences as well. The one about the log covers every log line added later; those
// in main.cpp give the scheme, the port and the stopping. The one about other services holds for
// the pages too: their style is inline and their fonts come from a path on this server, so a font
// or script from elsewhere would make the text untrue.
const Document englishPrivacy{
    .title = "Privacy",
    .lead = "This server keeps as little as a game account needs. Here is all of it.",
    .sections =
        {
            {"What the server keeps",
             {"For every player: an id that the server makes up, and a name. A guest gets a made-up name "
              "such as "
              "Guest-0421; an account has the name you chose.",
              "For an account: a hash of your password, made with Argon2id. The password itself is never "
              "stored, "
              "and cannot be read back from the hash.",
              "The parts of your saved game that you back up from the game's account screen, such as money, "
              "cars and wheels owned, rewards, your nickname and your progress, each under the key that the "
              "game "
              "gives it. Nothing is sent until you press a backup button.",
              "For every sign-in: a hash of its token, and the time when it expires, 30 days after the "
              "sign-in. "
              "Expired ones are deleted at the next sign-in of anyone, and a guest goes with its last one."}},
            {"What it keeps for a moment",
             {"While you sign in: a one-time code with which the game finishes the sign-in, for a minute at "
              "most.",
              "After a failed sign-in: the name that was tried, the network address that the try came from, "
              "and "
              "the time, so that guessing can be slowed down. This is kept in memory only, never written to "
              "disk, and stops counting an hour after the last failed try.",
              "After a sign-in: the name and the network address that it came from, so that guesses at the "
              "name from elsewhere cannot keep you out of it. This is kept in memory only, never written to "
              "disk, and forgotten 30 days later.",
              "When a guest or an account is made: the network address that asked, and how many it has made "
              "lately, so that nobody can make them by the thousand. This too is kept in memory only, and is "
              "forgotten about an hour after the last one."}},
            {"What it does not keep",
             {"No e-mail address, real name, payment details, location, contacts or details of your device. "
              "No "
              "cookies. No record of when or how you play, beyond the backup that you send yourself.",
              "The server's log holds no names, addresses, passwords or tokens.",
              "Nothing goes to anyone else: the server uses no other services, analytics or advertising, and "
              "shares or sells nothing."}},
            {"Taking it back",
             {"The clear button on the game's account screen deletes every key of your backup from the "
              "server. "
              "Signing out forgets the token on your computer; on the server it stops working 30 days after "
              "the sign-in.",
              "An account's name and password hash stay until whoever runs this server removes them: ask "
              "them if "
              "you want the account gone.",
              "When the game runs this server itself, on your own computer, all of this stays in the game's "
              "data "
              "folder there."}},
        },
};

// Matches the English text paragraph for paragraph: four, four, three and three in the four
// sections. Counting them is a quick way to notice a forgotten translation, since there is no
// fallback for a single paragraph: one that is missing here is simply absent from the Russian
// page. The order matters only to readers, as document() prints the sections as they come.
const Document russianPrivacy{
    .title = "Конфиденциальность",
    .lead = "Этот сервер хранит ровно столько, сколько нужно игровому аккаунту. Вот всё.",
    .sections =
        {
            {"Что хранит сервер",
             {"Для каждого игрока — идентификатор, который придумывает сервер, и имя. Гость получает "
              "придуманное имя вроде Guest-0421, у аккаунта — имя, которое вы выбрали.",
              "Для аккаунта — хеш пароля, вычисленный по Argon2id. Сам пароль не хранится, и восстановить "
              "его "
              "по хешу нельзя.",
              "Те части сохранённой игры, которые вы отправляете в облако с экрана аккаунта: деньги, "
              "купленные "
              "машины и диски, награды, ник, прогресс — каждое под ключом, который даёт ему игра. Ничего не "
              "отправляется, пока вы не нажмёте кнопку сохранения.",
              "Для каждого входа — хеш его токена и время, когда он истекает: через 30 дней после входа. "
              "Истёкшие "
              "удаляются при следующем входе любого игрока, а гость — вместе с последним своим токеном."}},
            {"Что сервер помнит недолго",
             {"Во время входа — одноразовый код, с которым игра завершает вход, не дольше минуты.",
              "После неудачной попытки входа — имя, которое пробовали, сетевой адрес, с которого пришла "
              "попытка, и время, чтобы замедлять подбор пароля. Это хранится только в памяти, никогда не "
              "пишется на диск и перестаёт учитываться через час после последней неудачи.",
              "После входа — имя и сетевой адрес, с которого вошли, чтобы чужие попытки подобрать пароль к "
              "этому имени не закрыли вход вам. Это хранится только в памяти, никогда не пишется на диск и "
              "забывается через 30 дней.",
              "Когда создаётся гость или аккаунт — сетевой адрес, с которого пришла просьба, и сколько их с "
              "него создано за последнее время, чтобы никто не создавал их тысячами. Это тоже хранится "
              "только "
              "в памяти и забывается примерно через час после последнего."}},
            {"Чего сервер не хранит",
             {"Ни почты, ни настоящего имени, ни платёжных данных, ни местоположения, ни контактов, ни "
              "сведений "
              "об устройстве. Никаких cookie. Никаких записей о том, когда и как вы играете, кроме копии, "
              "которую вы отправляете сами.",
              "В журнале сервера нет ни имён, ни адресов, ни паролей, ни токенов.",
              "Ничего не уходит третьим лицам: сервер не пользуется чужими сервисами, аналитикой или "
              "рекламой и "
              "ничего не передаёт и не продаёт."}},
            {"Как всё удалить",
             {"Кнопка очистки на экране аккаунта в игре удаляет с сервера все ключи вашей копии. Выход из "
              "аккаунта стирает токен на вашем компьютере; на сервере он перестаёт действовать через 30 дней "
              "после входа.",
              "Имя аккаунта и хеш пароля остаются, пока их не удалит тот, кто держит этот сервер: попросите "
              "его, если хотите удалить аккаунт.",
              "Когда игра запускает этот сервер сама, на вашем компьютере, всё это остаётся в папке данных "
              "игры "
              "на нём."}},
        },
};

}  // namespace

// Every value but Russian gets English, so a language added to the enum would compile and show
// English until it is handled here. codeOf in pages.cpp makes the same choice for the page's lang
// attribute, and the two lookups below make it for the documents. All four have to change
// together, or a page would mix languages or announce the wrong one.
const FormWords& formWords(Language language) {
    return language == Language::Russian ? russian : english;
}

// Returns a reference because a Document owns vectors, and a copy for each page view would
// allocate them all again. The constant is shared by all callers and must stay unchanged.
const Document& termsOfUse(Language language) {
    return language == Language::Russian ? russianTerms : englishTerms;
}

// document() uses the same language for this text, for the footer links and for the page's lang
// attribute, so the caller has to pass one value to both calls, as privacyPage does.
const Document& privacyPolicy(Language language) {
    return language == Language::Russian ? russianPrivacy : englishPrivacy;
}

}  // namespace cs::server
