/*
 * Builds a small certificate chain with OpenSSL and writes it as PEM files for a TLS server and
 * its clients. The constructor makes a self-signed CA, whose key and certificate stay in memory to
 * sign each server certificate issued later. In both cases the key and names are set first, then
 * the extensions, and the signature comes last because it covers everything before it.
 */
#include "tests/support/TestAuthority.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace engine::testing {
namespace {

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

EVP_PKEY* newKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    check(key != nullptr, "key generation");
    return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    // Issuer and subject are what the computed values draw on: "hash" digests the subject's public
    // key, and "keyid" is read from the issuer.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "extension");
    // Position -1 appends. The certificate keeps its own copy, so the extension is freed here.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// `issuer` null: self-signed.
X509* newCertificate(EVP_PKEY* key, const std::string& commonName, long serial, X509* issuer) {
    X509* cert = X509_new();
    check(cert != nullptr, "certificate");
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    check(ASN1_TIME_set_string_X509(X509_getm_notBefore(cert), "20000101000000Z") == 1 &&
              ASN1_TIME_set_string_X509(X509_getm_notAfter(cert), "20491231235959Z") == 1,
          "validity");
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    return cert;
}

void writePem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key) {
    FILE* file = std::fopen(path.c_str(), "w");
    check(file != nullptr, "open for writing");
    // Exactly one of `cert` and `key` is used: a non-null certificate wins, otherwise the key is
    // written unencrypted. The result is checked only after the file is closed.
    bool ok = cert ? PEM_write_X509(file, cert) == 1
                   : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(file);
    check(ok, "PEM write");
}

}  // namespace

TestAuthority::TestAuthority(const std::filesystem::path& dir, const std::string& name)
    : dir_(dir), caFile_((dir / (name + "-ca.pem")).string()), key_(newKey()) {
    // The CA takes serial 1 and the first server certificate 2, so serials stay unique under this
    // issuer.
    cert_ = newCertificate(key_, name + " test CA", nextSerial_++, nullptr);
    addExtension(cert_, cert_, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert_, cert_, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Needed by issueServer(): "keyid:always" there fails if the CA has no subject key identifier.
    addExtension(cert_, cert_, NID_subject_key_identifier, "hash");
    // X509_sign() returns the signature's size, or 0 on failure.
    check(X509_sign(cert_, key_, EVP_sha256()) > 0, "CA signature");
    writePem(caFile_, cert_, nullptr);
}

TestAuthority::~TestAuthority() {
    X509_free(cert_);
    EVP_PKEY_free(key_);
}

TestAuthority::Issued TestAuthority::issueServer(const std::string& name, const std::string& altNames) {
    EVP_PKEY* key = newKey();
    X509* cert = newCertificate(key, name, nextSerial_++, cert_);
    addExtension(cert, cert_, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert, cert_, NID_key_usage, "critical,digitalSignature");
    addExtension(cert, cert_, NID_ext_key_usage, "serverAuth");
    addExtension(cert, cert_, NID_subject_alt_name, altNames.c_str());
    addExtension(cert, cert_, NID_authority_key_identifier, "keyid:always");
    // Signed with the CA's key_, not the server's own `key`, so that a client trusting caFile()
    // accepts it.
    check(X509_sign(cert, key_, EVP_sha256()) > 0, "server signature");
    Issued issued{(dir_ / (name + ".pem")).string(), (dir_ / (name + "-key.pem")).string()};
    writePem(issued.certFile, cert, nullptr);
    writePem(issued.keyFile, nullptr, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    return issued;
}

}  // namespace engine::testing
