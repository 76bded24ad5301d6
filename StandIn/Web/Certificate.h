// A self-signed certificate for one address, made afresh. Its private key never leaves memory.
#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace standin {

class Certificate {
public:
    /// Throws std::runtime_error when it cannot be made or written.
    explicit Certificate(const std::string& ipAddress);
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;
    ~Certificate();

    X509* x509() const { return m_certificate.get(); }
    EVP_PKEY* key() const { return m_key.get(); }
    /// The public part in PEM form, for a client to trust. A temporary file, which goes with this object.
    const std::string& file() const { return m_file; }

private:
    void writeFile();

    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> m_key;
    std::unique_ptr<X509, void (*)(X509*)> m_certificate;
    std::string m_file;
};

} // namespace standin
