#include "RkCryptoImpl.h"

#include <QByteArray>
#include <QSslConfiguration>
#include <QStringList>

#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/provider.h>

std::once_flag gProviderLoadFlag;

namespace {

constexpr int desKeyBytes = 8;
constexpr int desBlockBytes = 8;

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const
    {
        EVP_CIPHER_CTX_reset(context);
        EVP_CIPHER_CTX_free(context);
    }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Runs DES-ECB over the input; false on any failure of the cipher.
bool runCipher(bool encrypt, const QByteArray& key, const QByteArray& input, QByteArray& output)
{
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        return false;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const int initialised = encrypt ? EVP_EncryptInit_ex(context.get(), EVP_des_ecb(), nullptr, keyBytes, nullptr)
                                    : EVP_DecryptInit_ex(context.get(), EVP_des_ecb(), nullptr, keyBytes, nullptr);
    if (initialised != 1)
        return false;
    output.resize(input.size() + desBlockBytes);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    const auto* in = reinterpret_cast<const unsigned char*>(input.constData());
    int written = 0;
    const int updated = encrypt ? EVP_EncryptUpdate(context.get(), out, &written, in, int(input.size()))
                                : EVP_DecryptUpdate(context.get(), out, &written, in, int(input.size()));
    if (updated != 1)
        return false;
    int finalBytes = 0;
    const int finished = encrypt ? EVP_EncryptFinal_ex(context.get(), out + written, &finalBytes)
                                 : EVP_DecryptFinal_ex(context.get(), out + written, &finalBytes);
    output.resize(written + finalBytes);
    return finished == 1;
}

} // namespace

RkCryptoImpl::RkCryptoImpl()
{
    std::call_once(gProviderLoadFlag, [] {
        // Let the framework's TLS support load and set up the library first.
        (void)QSslConfiguration::defaultConfiguration();
        // Loading any provider explicitly stops OpenSSL from loading its default
        // provider on demand, so load it together with the one that holds DES.
        OSSL_PROVIDER_load(nullptr, "default");
        OSSL_PROVIDER_load(nullptr, "legacy");
    });
}

bool RkCryptoImpl::encryptDES(const QString& plain, QString& out, const QString& key) const
{
    if (plain.isEmpty())
        return true;
    const QByteArray keyBytes = key.toUtf8();
    if (keyBytes.size() < desKeyBytes)
        return false;
    const QByteArray input = plain.toUtf8();
    if ((input.size() / desBlockBytes + 1) * desBlockBytes > maximumCipherBytes)
        return false;
    QByteArray cipher;
    const bool ok = runCipher(true, keyBytes.left(desKeyBytes), input, cipher);
    QStringList numbers;
    numbers.reserve(cipher.size());
    for (const char byte : std::as_const(cipher))
        numbers.append(QString::number(static_cast<unsigned char>(byte)));
    out = numbers.join(u'-');
    return ok;
}

bool RkCryptoImpl::decryptDES(const QString& cipherText, QString& out, const QString& key) const
{
    if (cipherText.isEmpty())
        return true;
    const QByteArray keyBytes = key.toUtf8();
    if (keyBytes.size() < desKeyBytes)
        return false;
    const QStringList parts = cipherText.split(u'-', Qt::KeepEmptyParts);
    if (parts.size() > maximumCipherBytes)
        return false;
    QByteArray input;
    input.reserve(parts.size());
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        input.append(static_cast<char>(ok ? (value & 0xff) : 0));
    }
    QByteArray plain;
    const bool ok = runCipher(false, keyBytes.left(desKeyBytes), input, plain);
    if (plain.isEmpty())
        out.clear();
    else
        out = QString::fromUtf8(plain);
    return ok;
}
