#pragma once

#include <cstdio>
#include <filesystem>
#include <utility>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace cs {

/// Writes a self-signed certificate for 127.0.0.1, valid for an hour, and its key, in PEM.
inline void writeTestCertificate(const std::filesystem::path& certificateFile,
                                 const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // The field counts from zero: 2 means version 3, which extensions need.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starting a minute back keeps the certificate valid at once, even if clocks differ slightly.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject here, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        // This adds a copy, so the extension must still be freed.
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // The signature covers the fields and extensions above, so it has to come after them all.
    X509_sign(certificate, key, EVP_sha256());

    FILE* out = fopen(certificateFile.c_str(), "w");
    PEM_write_X509(out, certificate);
    fclose(out);
    out = fopen(keyFile.c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    fclose(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace cs
