#pragma once
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <string>

namespace engine::testing {

// A throwaway certificate authority for loopback TLS, made at test time: nothing secret is ever committed.
// Validity runs from 2000 to 2049, so the tests do not depend on today's date.
class TestAuthority {
public:
    struct Issued {
        std::string certFile;
        std::string keyFile;
    };

    // Writes "<name>-ca.pem" into `dir`.
    TestAuthority(const std::filesystem::path& dir, const std::string& name);
    ~TestAuthority();
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    const std::string& caFile() const { return caFile_; }

    // A server certificate for `altNames` (subjectAltName syntax: "IP:127.0.0.1,DNS:localhost"),
    // written as "<name>.pem" and "<name>-key.pem".
    Issued issueServer(const std::string& name, const std::string& altNames);

private:
    std::filesystem::path dir_;
    std::string caFile_;
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    long nextSerial_ = 1;
};

}  // namespace engine::testing
