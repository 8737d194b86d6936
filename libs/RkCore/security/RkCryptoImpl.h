#pragma once

#include <QString>

#include "RkCoreExport.h"

// DES (ECB, PKCS#7 padding) over OpenSSL's high-level cipher interface. The first
// construction in the process loads OpenSSL's "default" and "legacy" providers.
class RKCORE_EXPORT RkCryptoImpl
{
public:
    RkCryptoImpl();

    // Keys whose UTF-8 form is shorter than 8 bytes are refused (false).
    bool encryptDES(const QString& plain, QString& out, const QString& key) const;
    bool decryptDES(const QString& cipherText, QString& out, const QString& key) const;

    // Cipher output of one call is limited to this many bytes; longer texts are refused.
    static constexpr int maximumCipherBytes = 8000;
};
