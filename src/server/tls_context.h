#pragma once

#include <filesystem>

using SSL_CTX = struct ssl_ctx_st;

namespace cs::server {

/// The certificate chain and key that connections are served with over TLS.
class TlsContext {
public:
    /// Throws if either file cannot be read, or if the key is not the certificate's.
    TlsContext(const std::filesystem::path& chain, const std::filesystem::path& key);
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;
    ~TlsContext();

    SSL_CTX* get() const { return context_; }

private:
    SSL_CTX* context_;
};

}  // namespace cs::server
