#pragma once

#include <QString>

#include "RkCoreExport.h"

class RkCryptoImpl;

// Enciphers short texts (passwords, keys, identifiers, URLs) with single DES so
// that they can be stored as text: the cipher bytes as decimal numbers joined by
// "-". The one-argument forms use the configured default key, "vep7Kmur" unless
// the program sets another one with setDefaultKey().
class RKCORE_EXPORT RkCrypto
{
public:
    RkCrypto();
    ~RkCrypto();
    RkCrypto(const RkCrypto& other);
    RkCrypto& operator=(const RkCrypto& other);

    // An empty input gives true and leaves out unchanged; keys shorter than
    // 8 bytes (UTF-8) are refused.
    bool encryptDES(const QString& plain, QString& out, const QString& key) const;
    bool decryptDES(const QString& cipherText, QString& out, const QString& key) const;
    // With the default key; an empty text on failure.
    QString encryptDES(const QString& plain) const;
    QString decryptDES(const QString& cipherText) const;

    // The key of the one-argument forms, process-wide.
    static QString defaultKey();
    // False, and the key stays, when the new key is shorter than 8 bytes (UTF-8).
    static bool setDefaultKey(const QString& key);
    static QString builtInDefaultKey();

private:
    RkCryptoImpl* myImpl;
};
