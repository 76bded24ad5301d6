#include "StandIn/Web/Certificate.h"

#include "StandIn/PrivateFile.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace standin {
namespace {

constexpr long kDay = 24 * 60 * 60;

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

void addAlternativeName(X509* certificate, const std::string& name) {
    const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str()), X509_EXTENSION_free);
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

} // namespace

Certificate::Certificate(const std::string& ipAddress, const std::filesystem::path& file)
    : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free), m_certificate(X509_new(), X509_free) {
    require(m_key && m_certificate);
    X509_NAME* name = X509_get_subject_name(x509());
    const auto* commonName = reinterpret_cast<const unsigned char*>("Mahjong stand-in");
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    require(X509_set_issuer_name(x509(), name));
    require(X509_set_version(x509(), X509_VERSION_3));
    require(ASN1_INTEGER_set(X509_get_serialNumber(x509()), 1));
    require(X509_gmtime_adj(X509_getm_notBefore(x509()), -kDay));
    require(X509_gmtime_adj(X509_getm_notAfter(x509()), 365 * kDay));
    require(X509_set_pubkey(x509(), key()));
    addAlternativeName(x509(), "IP:" + ipAddress);
    require(X509_sign(x509(), key(), EVP_sha256()) > 0);
    if (file.empty()) {
        writeTemporaryFile();
    } else {
        writePrivateFile(file, pemText());
        m_file = std::filesystem::absolute(file);
    }
}

Certificate::~Certificate() {
    std::remove(m_file.c_str());
}

std::string Certificate::pemText() const {
    const std::unique_ptr<BIO, int (*)(BIO*)> output(BIO_new(BIO_s_mem()), BIO_free);
    require(output && PEM_write_bio_X509(output.get(), x509()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(output.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

void Certificate::writeTemporaryFile() {
    m_file = std::filesystem::absolute(std::filesystem::temp_directory_path() / "mahjong-certificate-XXXXXX");
    const int descriptor = mkstemp(m_file.data());
    require(descriptor >= 0);
    const std::string text = pemText();
    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text);
    if (close(descriptor) != 0 || !written) {
        std::remove(m_file.c_str());
        require(false);
    }
}

} // namespace standin
