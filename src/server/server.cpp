/*
 * Runs the game's HTTP service of sign-in pages, tokens and cloud saves, and starts a relay for
 * rooms beside it. Requests reach a Gate first, which passes them over a Unix socket to the
 * httplib server in Running, where the gate's key is checked before a route handler runs. JSON
 * routes go through api, which turns thrown refusals into answers; the pages write theirs
 * directly. Signing in issues a code by redirect, which trade exchanges for a token that holderOf
 * accepts on later requests. The inner server listens before the gate is built, and shutdown stops
 * the gate first.
 */
#include "server/server.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include "platform/core/parse.h"
#include "server/accounts.h"
#include "server/cloud.h"
#include "server/codes.h"
#include "server/crypto.h"
#include "server/gate.h"
#include "server/rate_limit.h"
#include "server/refusal.h"
#include "server/signin_link.h"
#include "server/throttle.h"

namespace cs::server {

namespace {

using nlohmann::json;
using Request = httplib::Request;
using Response = httplib::Response;

constexpr std::size_t largestBody = 256 * 1024;  ///< A full batch, even with every character escaped.
/// A player's every key, with every character escaped as six, and room for the head.
constexpr std::size_t largestAnswer =
    CloudSaves::keysOfPlayer * 6 * (CloudSaves::keyBytes + CloudSaves::valueBytes) + 64 * 1024;
/// The library queues only 5 connections that it has yet to accept, and the gate may bring it hundreds at
/// once.
constexpr int connectionQueue = 1024;
constexpr std::size_t longestToken = 256;
constexpr std::size_t gateKeyBytes = 32;
/// What the library takes for the port of a Unix socket, which has none: given 0, it would look for the one
/// that was taken, and fail.
constexpr int anyPortButZero = 1;

namespace status {
constexpr int seeOther = 303;
constexpr int badRequest = 400;
constexpr int unauthorized = 401;
constexpr int forbidden = 403;
constexpr int notFound = 404;
constexpr int tooLarge = 413;
constexpr int packed = 415;
constexpr int tooMany = 429;
constexpr int failed = 500;
}  // namespace status

/// A folder of this user's alone, for the server's run.
class OwnFolder {
public:
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and it makes the
    // folder with mode 0700. If it fails, the constructor throws and the destructor does not run,
    // so there is nothing to remove.
    OwnFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "countersteer-gate-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make a folder for the gate");
        path_ = name;
    }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    ~OwnFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ignored;
        remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The pages load nothing but the server's own fonts, and their form leads only here or back to the game.
constexpr const char* pagePolicy =
    "default-src 'none'; style-src 'unsafe-inline'; font-src 'self'; base-uri 'none'; "
    "frame-ancestors 'none'; form-action 'self' http://127.0.0.1:* http://localhost:* http://[::1]:*";

// Text that is not valid UTF-8 is written with replacement characters. The strict default of dump
// would throw a json exception, which within api would come out as a complaint about the client's
// body.
void answer(Response& response, const json& body, int code = 200) {
    response.status = code;
    response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

// X-Frame-Options repeats what frame-ancestors 'none' says, for browsers that know just the older
// header. The loopback addresses in form-action matter because browsers may hold the redirect
// after a posted form to that list too, and signIn ends in one.
void answerPage(Response& response, const std::string& html, int code = 200) {
    response.status = code;
    response.set_header("Content-Security-Policy", pagePolicy);
    response.set_header("X-Frame-Options", "DENY");
    response.set_content(html, "text/html; charset=utf-8");
}

json identityJson(const Identity& holder) {
    return {{"player", holder.player}, {"name", holder.name}};
}

json grantJson(const Grant& grant) {
    json body = identityJson(grant.holder);
    body["token"] = grant.token;
    body["expires_in"] = Accounts::tokenLifetime.count();
    return body;
}

/// The bearer token of `request`, or "".
std::string tokenOf(const Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // An overlong token is treated as a missing one, so it is not looked up in accounts. The
    // longest header that passes has 7 + 256 = 263 characters. The scheme has to match in case.
    if (!header.starts_with(scheme) || header.size() > scheme.size() + longestToken) return "";
    return header.substr(scheme.size());
}

std::string readFile(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

std::string firstLineOf(const std::string& text) {
    return std::string(trimmed(text.substr(0, text.find('\n'))));
}

std::string wordsFor(int code) {
    switch (code) {
        case status::badRequest: return "the request is malformed";
        case status::forbidden: return "the request did not come through the gate";
        case status::notFound: return "there is no such request";
        case status::tooLarge: return "the request is too large";
        case status::packed: return "the request has to come unpacked";
        default: return "the request failed";
    }
}

Problem problemOf(Mistake mistake) {
    switch (mistake) {
        case Mistake::NameLength: return Problem::NameLength;
        case Mistake::NameLetters: return Problem::NameLetters;
        case Mistake::NameTaken: return Problem::NameTaken;
        case Mistake::PasswordLength: return Problem::PasswordLength;
    }
    return Problem::None;
}

int statusOf(Problem problem) {
    switch (problem) {
        case Problem::WrongPassword: return status::unauthorized;
        case Problem::TooManyTries: return status::tooMany;
        default: return status::badRequest;
    }
}

}  // namespace

// Holds what lives from start to stop. Members are built from top to bottom and destroyed the
// other way, so their order matters: storage precedes accounts and cloud, which are built on it,
// and innerFolder precedes http, whose socket lies in it. The handlers capture this, so the object
// must stay where it is, and copying is deleted.
struct Server::Running {
    Running(Log& log, const ServerOptions& options);
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running();

    void route();
    /// A handler for a request that JSON answers.
    httplib::Server::Handler api(std::function<json(const Request&)> handle);
    Identity holderOf(const Request& request);
    Identity accountOf(const Request& request);
    Language languageOf(const Request& request) const;
    void showSignIn(const Request& request, Response& response);
    void signIn(const Request& request, Response& response);
    json addGuest(const Request& request);
    json trade(const Request& request);
    json saveBatch(const Request& request);
    std::string version() const;
    /// The client's address, as the gate saw it.
    static std::string peerOf(const Request& request);

    Log& log;
    const ServerOptions& options;
    Storage storage;
    Accounts accounts;
    CloudSaves cloud;
    SignInCodes codes;
    SignInThrottle throttle;
    RateLimit guests{options.guestsPerHour};
    RateLimit signUps{options.signUpsPerHour};
    // Filled in the constructor before the listening thread starts and only read afterwards, so
    // handlers on several threads can search it without a lock.
    std::map<std::string, std::string> fonts;
    /// Sent by the gate with every request, and by nobody else.
    const std::string gateKey = randomText(gateKeyBytes);
    OwnFolder innerFolder;
    httplib::Server http;
    // Set when listen_after_bind returns, so the constructor's wait also ends if listening stops
    // before it was seen to run.
    std::atomic<bool> listened{false};
    std::thread listening;
    std::unique_ptr<Gate> gate;
};

Server::Running::Running(Log& log, const ServerOptions& options)
    : log(log),
      options(options),
      storage(options.folder / "server.db"),
      accounts(storage, options.now,
               options.cheapPasswords ? PasswordWork::least() : PasswordWork::interactive()),
      cloud(storage) {
    // The fonts are read once, so a changed file is not served until the next start. The test for
    // an empty folder matters because an empty path joined with a font's name would be looked up
    // in the working directory.
    for (const char* font : {"Play-Regular.ttf", "Play-Bold.ttf"}) {
        if (!options.fonts.empty() && exists(options.fonts / font))
            fonts[font] = readFile(options.fonts / font);
    }

    // The gate in front takes each request whole, within its deadline, and passes it on here over a
    // connection of its own that closes after the answer, at a socket in a folder that only this user may
    // enter.
    const int threads = options.threads;
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_read_timeout(options.deadline);
    http.set_write_timeout(options.deadline);
    http.set_payload_max_length(largestBody);
    // A request that the library cannot read is answered without its `Connection: close` being seen, and the
    // library would hold the connection and a thread for the next one. The gate never sends a next one.
    http.set_keep_alive_max_count(1);
    int listener = -1;
    http.set_address_family(AF_UNIX);
    // The library hands over its socket here, during bind_to_port. The number is needed for the
    // second call to listen below, which asks for a longer queue than the library did.
    http.set_socket_options([&listener](int socket) { listener = socket; });
    http.set_default_headers({{"X-Content-Type-Options", "nosniff"},
                              {"Cache-Control", "no-store"},
                              {"Referrer-Policy", "no-referrer"}});
    route();

    const std::filesystem::path inner = innerFolder.path() / "inner";
    if (!http.bind_to_port(inner.string(), anyPortButZero))
        throw std::runtime_error(fmt::format("cannot listen at {} behind the gate", inner.string()));
    ::listen(listener, connectionQueue);
    listening = std::thread([this] {
        http.listen_after_bind();
        listened = true;
    });
    // Until it runs, the library would take no notice of a stop.
    while (!http.is_running() && !listened) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // A thread is running from here on. When a constructor throws, the object's own destructor is
    // not called, and destroying a std::thread that is still joinable ends the program, so the
    // server is stopped and the thread joined by hand before the exception goes on.
    try {
        gate = std::make_unique<Gate>(log, GateOptions{.address = options.address,
                                                       .port = options.port,
                                                       .inner = inner,
                                                       .key = gateKey,
                                                       .certificate = options.certificate,
                                                       .privateKey = options.privateKey,
                                                       .connectionsPerAddress = options.connectionsPerAddress,
                                                       .connections = options.connections,
                                                       .deadline = options.deadline,
                                                       .taking = options.deadline,
                                                       .largestBody = largestBody,
                                                       .largestAnswer = largestAnswer});
    } catch (...) {
        http.stop();
        listening.join();
        throw;
    }
}

Server::Running::~Running() {
    // The requests that have reached the pool are answered; those still arriving are not.
    gate->stop();
    http.stop();
    listening.join();
}

// Registers the handlers before the constructor lets the server listen. The pre-routing handler
// sees a request first: Handled ends it there with the answer given, and Unhandled lets it go on
// to its route.
void Server::Running::route() {
    // A body is measured as it arrives, so one that came packed could unpack far beyond the limit.
    http.set_pre_routing_handler([this](const Request& request, Response& response) {
        if (!sameText(request.get_header_value(std::string(keyField)), gateKey)) {
            answer(response, {{"error", wordsFor(status::forbidden)}}, status::forbidden);
            return httplib::Server::HandlerResponse::Handled;
        }
        const std::string coding = request.get_header_value("Content-Encoding");
        if (coding.empty() || coding == "identity") return httplib::Server::HandlerResponse::Unhandled;
        answer(response, {{"error", wordsFor(status::packed)}}, status::packed);
        return httplib::Server::HandlerResponse::Handled;
    });
    http.set_error_handler([](const Request&, Response& response) {
        // An answer that a handler has already worded keeps its body; one with a bare status, such
        // as the library's 404 for an unknown path, gets its JSON here.
        if (response.body.empty()) answer(response, {{"error", wordsFor(response.status)}}, response.status);
    });
    // Reached by what api does not catch and by exceptions out of the page handlers, which do not
    // go through api. The log gets the cause, while the client gets the plain words for 500.
    http.set_exception_handler([this](const Request&, Response& response, const std::exception_ptr& thrown) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            log.error("A request failed: {}", error.what());
        } catch (...) {
            log.error("A request failed");
        }
        answer(response, {{"error", wordsFor(status::failed)}}, status::failed);
    });

    http.Get("/version", [this](const Request&, Response& response) {
        response.set_content(version() + "\n", "text/plain; charset=utf-8");
    });
    http.Get("/terms", [this](const Request& request, Response& response) {
        answerPage(response, termsPage(languageOf(request)));
    });
    http.Get("/privacy", [this](const Request& request, Response& response) {
        answerPage(response, privacyPage(languageOf(request)));
    });
    // The name is looked up in the map, not on disk, so a request opens no file. A name that fits
    // the pattern but was not loaded gets 404.
    http.Get(R"(/fonts/([A-Za-z-]+\.ttf))", [this](const Request& request, Response& response) {
        const auto found = fonts.find(request.matches[1]);
        if (found == fonts.end())
            return answer(response, {{"error", "there is no such font"}}, status::notFound);
        response.set_header("Cache-Control", "public, max-age=604800");
        response.set_content(found->second, "font/ttf");
    });

    http.Get("/signin",
             [this](const Request& request, Response& response) { showSignIn(request, response); });
    http.Post("/signin", [this](const Request& request, Response& response) { signIn(request, response); });
    http.Post("/v1/guest", api([this](const Request& request) { return addGuest(request); }));
    http.Post("/v1/token", api([this](const Request& request) { return trade(request); }));
    http.Get("/v1/me", api([this](const Request& request) { return identityJson(holderOf(request)); }));
    http.Post("/v1/signout", api([this](const Request& request) {
                  // Called for its refusal alone: a token that is missing or unknown gets 401
                  // before revoke is tried.
                  holderOf(request);
                  accounts.revoke(tokenOf(request));
                  return json::object();
              }));

    http.Get("/v1/cloud", api([this](const Request& request) {
                 return json{{"keys", cloud.load(accountOf(request).player)}};
             }));
    http.Put("/v1/cloud", api([this](const Request& request) { return saveBatch(request); }));
    // The pattern takes everything after the prefix, slashes included. The account is checked
    // first, so a caller without one is refused before the key is looked at.
    http.Delete(R"(/v1/cloud/(.+))", api([this](const Request& request) {
                    const Identity holder = accountOf(request);
                    const std::string key = request.matches[1];
                    CloudSaves::checkKey(key);
                    cloud.erase(holder.player, key);
                    return json::object();
                }));
}

// Wraps a function that returns JSON. handle finishes before answer touches the response, so a
// refusal does not mix with a half-written answer. Refusals bring their own status; JSON of the
// wrong shape, as parse, at or get report it, becomes 400; other exceptions pass on to the
// exception handler and become 500.
httplib::Server::Handler Server::Running::api(std::function<json(const Request&)> handle) {
    return [handle = std::move(handle)](const Request& request, Response& response) {
        try {
            answer(response, handle(request));
        } catch (const Refusal& refusal) {
            answer(response, {{"error", refusal.what()}}, refusal.status);
            if (refusal.status == status::unauthorized) response.set_header("WWW-Authenticate", "Bearer");
            if (refusal.retryAfter.count() > 0)
                response.set_header("Retry-After", std::to_string(refusal.retryAfter.count()));
        } catch (const json::exception&) {
            answer(response, {{"error", "the body is not the JSON that this request takes"}},
                   status::badRequest);
        }
    };
}

Identity Server::Running::holderOf(const Request& request) {
    const std::string token = tokenOf(request);
    if (!token.empty()) {
        if (auto holder = accounts.holderOf(token)) return *holder;
    }
    throw Refusal(status::unauthorized, "the token is missing, unknown or expired");
}

// Two failures with two answers: a request without an accepted token gets 401 from holderOf, while
// a known holder that has no account gets 403.
Identity Server::Running::accountOf(const Request& request) {
    Identity holder = holderOf(request);
    if (!holder.account) throw Refusal(status::forbidden, "only an account can keep saves here");
    return holder;
}

Language Server::Running::languageOf(const Request& request) const {
    return languageFor(request.get_param_value("lang"), request.get_header_value("Accept-Language"));
}

void Server::Running::showSignIn(const Request& request, Response& response) {
    auto asked = signInRequestFrom([&](const char* name) { return request.get_param_value(name); });
    if (!asked) return answerPage(response, brokenLinkPage(languageOf(request)), status::badRequest);
    asked->language = languageOf(request);
    answerPage(response, signInPage({.request = *asked}));
}

// Takes the posted form for both signing in and signing up. The branches count tries in different
// ways, and both either leave holder set or return through refuse. After them comes one way out: a
// code issued together with the challenge and redirect that came with the form.
void Server::Running::signIn(const Request& request, Response& response) {
    auto asked = signInRequestFrom([&](const char* name) { return request.get_param_value(name); });
    if (!asked) return answerPage(response, brokenLinkPage(languageOf(request)), status::badRequest);
    asked->language = languageOf(request);
    const std::string name = request.get_param_value("name");
    const std::string password = request.get_param_value("password");
    // Shows the form again with the name as it was typed, but does not hand the password back to
    // the page. Retry-After is added when there is a wait.
    const auto refuse = [&](Problem problem, std::chrono::seconds wait = {}) {
        answerPage(response, signInPage({.request = *asked, .name = name, .problem = problem, .wait = wait}),
                   statusOf(problem));
        if (wait.count() > 0) response.set_header("Retry-After", std::to_string(wait.count()));
    };

    std::optional<Identity> holder;
    if (asked->signingUp) {
        if (password != request.get_param_value("password_again")) return refuse(Problem::PasswordsDiffer);
        // The accounts that are made count, and so do tries at names that are taken, or those could go on
        // for ever; a form filled in wrong costs nothing.
        const std::chrono::seconds wait = signUps.take(peerOf(request), options.now());
        if (wait.count() > 0) return refuse(Problem::TooManyTries, wait);
        auto made = accounts.signUp(name, password);
        if (const Mistake* mistake = std::get_if<Mistake>(&made)) {
            // A password of the wrong length, for example, takes one try from signUps and gets it
            // back, while a taken name leaves it spent.
            if (*mistake != Mistake::NameTaken) signUps.giveBack(peerOf(request));
            return refuse(problemOf(*mistake));
        }
        holder = std::get<Identity>(made);
    } else {
        // The throttle and accounts get the same trimmed name, so " ann" and "ann" count as one.
        const std::string tried(trimmed(name));
        const std::chrono::seconds wait = throttle.admit(tried, peerOf(request), options.now());
        if (wait.count() > 0) return refuse(Problem::TooManyTries, wait);
        holder = accounts.signIn(tried, password);
        if (!holder) return refuse(Problem::WrongPassword);
        throttle.succeeded(tried, peerOf(request), options.now());
    }
    const std::string code = codes.issue(*holder, asked->challenge, asked->redirect, options.now());
    // After a 303 the browser follows with a GET, so the posted form and its password do not
    // travel on to the redirect. The address carries the code, for trade, and the state that came
    // with the request.
    response.set_redirect(redirectWith(asked->redirect, code, asked->state), status::seeOther);
}

// The limit is asked before an account is made, so a refused request creates nothing. The wait
// goes into the text and, through api, into Retry-After.
json Server::Running::addGuest(const Request& request) {
    const std::chrono::seconds wait = guests.take(peerOf(request), options.now());
    if (wait.count() > 0) {
        throw Refusal(status::tooMany,
                      fmt::format("too many new guests from this address: try again in {} s", wait.count()),
                      wait);
    }
    return grantJson(accounts.addGuest());
}

// Needs no bearer token, since the code stands for the finished sign-in. A missing field makes at
// throw, and one that is not a text makes get throw; api turns both into 400. The verifier answers
// to the challenge that signIn passed to issue.
json Server::Running::trade(const Request& request) {
    const json body = json::parse(request.body);
    const auto holder =
        codes.redeem(body.at("code").get<std::string>(), body.at("code_verifier").get<std::string>(),
                     body.at("redirect_uri").get<std::string>(), options.now());
    if (!holder)
        throw Refusal(status::badRequest, "the code is unknown, used, expired or not for this verifier");
    return grantJson(accounts.grantTo(*holder));
}

// Goes through the whole batch before saving any of it, so a number as the last value refuses the
// request with nothing written. A key given twice in one object counts once, with its last value,
// because the parser keeps one entry for a name.
json Server::Running::saveBatch(const Request& request) {
    const Identity holder = accountOf(request);
    const json body = json::parse(request.body);
    const json& keys = body.at("keys");
    if (!keys.is_object()) throw Refusal(status::badRequest, "\"keys\" has to be an object");
    if (keys.size() > CloudSaves::keysInBatch) {
        throw Refusal(status::tooLarge,
                      fmt::format("a batch holds at most {} keys", CloudSaves::keysInBatch));
    }
    CloudSaves::Keys batch;
    for (const auto& [key, value] : keys.items()) {
        if (!value.is_string()) throw Refusal(status::badRequest, "every value has to be a text");
        batch.emplace(key, value.get<std::string>());
    }
    cloud.save(holder.player, batch);
    return json::object();
}

// The rate limits and the throttle count by this value. The pre-routing check has already turned
// away requests without the gate's key, so a handler does not see a field that came past the gate.
std::string Server::Running::peerOf(const Request& request) {
    return request.get_header_value(std::string(peerField));
}

// Looks for the file anew on each call, so a changed version.txt shows without a restart. With no
// such file, the version from the options is given.
std::string Server::Running::version() const {
    const std::filesystem::path file = options.folder / "version.txt";
    return exists(file) ? firstLineOf(readFile(file)) : options.version;
}

Server::Server(Log& log, ServerOptions options) : log_(log), options_(std::move(options)) {}

Server::~Server() {
    stop();
}

// Can be called again: what already runs is kept, and a relay that failed to start is tried once
// more. prepareCrypto comes before Running, whose gateKey is random text made during construction.
// The relay comes last because it takes the port that the gate reports.
int Server::start() {
    if (options_.folder.empty()) throw std::runtime_error("the server needs a folder for its data");
    prepareCrypto();
    if (!running_) running_ = std::make_unique<Running>(log_, options_);
    if (!relay_) {
        // The relay speaks IPv4 only.
        const std::string relayAddress = options_.address == everyAddress ? "0.0.0.0" : options_.address;
        relay_ = std::make_unique<Relay>(
            log_, RelayOptions{.address = relayAddress, .port = running_->gate->port()});
        try {
            relay_->start();
        } catch (const std::exception& error) {
            // A relay that fails to start leaves the HTTP side running, and start still returns
            // the gate's port.
            log_.warning("No rooms: {}", error.what());
            relay_.reset();
        }
    }
    return running_->gate->port();
}

// Resetting an empty pointer does nothing, so stop can be called twice, or before start, and again
// by the destructor. The order is the reverse of start.
void Server::stop() {
    relay_.reset();
    running_.reset();
}

}  // namespace cs::server
