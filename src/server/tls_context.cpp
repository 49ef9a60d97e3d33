/*
 * Builds an OpenSSL server context for TLS 1.2 and up from a PEM chain and key, and owns it until
 * destruction.
 */
#include "server/tls_context.h"

#include <stdexcept>
#include <string>

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace cs::server {

TlsContext::TlsContext(const std::filesystem::path& chain, const std::filesystem::path& key)
    : context_(SSL_CTX_new(TLS_server_method())) {
    if (!context_) throw std::runtime_error("TLS cannot start");
    SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
    // A client that asks to renegotiate again and again makes the server do the costly half each time.
    SSL_CTX_set_options(context_, SSL_OP_NO_RENEGOTIATION);
    if (SSL_CTX_use_certificate_chain_file(context_, chain.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context_, key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context_) != 1) {
        char reason[256] = "";
        // Takes the oldest queued error as the reason. The queue belongs to the thread, so what is
        // left is cleared before it can be blamed on a later call.
        ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
        ERR_clear_error();
        // A constructor that throws gets no destructor call, so the context is freed here.
        SSL_CTX_free(context_);
        throw std::runtime_error("the certificate " + chain.string() + " or its key " + key.string() +
                                 " cannot be used: " + reason);
    }
}

TlsContext::~TlsContext() {
    SSL_CTX_free(context_);
}

}  // namespace cs::server
