#include "platform/services/cloud_storage.h"

#include "platform/services/answers.h"
#include "platform/services/identity.h"
#include "platform/services/web_address.h"

namespace cs {

namespace {

void needSignIn(const PlayerIdentity& identity) {
    identity.needServer();
    if (!identity.isSignedIn()) throw AuthenticationError("nobody is signed in");
}

}  // namespace

Task<CloudStorage::Texts> CloudStorage::loadAll() {
    needSignIn(identity_);
    const nlohmann::json answer =
        answers::object(co_await identity_.http().fetch(identity_.authorised("GET", "/v1/cloud")));
    const auto keys = answer.find("keys");
    if (keys == answer.end() || !keys->is_object())
        throw RequestFailedError("the server's answer has no keys");
    Texts texts;
    for (const auto& [key, text] : keys->items()) {
        if (!text.is_string()) throw RequestFailedError("the server holds a value that is not text: " + key);
        texts.emplace(key, text.get<std::string>());
    }
    co_return texts;
}

Task<void> CloudStorage::forceSave(Texts texts) {
    needSignIn(identity_);
    const nlohmann::json body{{"keys", texts}};
    answers::object(co_await identity_.http().fetch(identity_.authorised(
        "PUT", "/v1/cloud", body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))));
}

Task<void> CloudStorage::forceDelete(std::string key) {
    needSignIn(identity_);
    answers::object(
        co_await identity_.http().fetch(identity_.authorised("DELETE", "/v1/cloud/" + percentEncoded(key))));
}

}  // namespace cs
