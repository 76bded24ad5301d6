// A self-signed certificate for one address, made afresh. Its private key never leaves memory.
#pragma once

#include <openssl/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace standin {

class Certificate {
public:
    /// Its public part goes to the file, or to a temporary one when none is named. Throws std::runtime_error when it
    /// cannot be made or written.
    Certificate(const std::string& ipAddress, const std::filesystem::path& file);
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;
    ~Certificate();

    X509* x509() const { return m_certificate.get(); }
    EVP_PKEY* key() const { return m_key.get(); }
    /// The public part in PEM form, for a client to trust. It goes with this object.
    const std::string& file() const { return m_file; }

private:
    std::string pemText() const;
    void writeTemporaryFile();

    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> m_key;
    std::unique_ptr<X509, void (*)(X509*)> m_certificate;
    std::string m_file;
};

} // namespace standin
