#include "RkCrypto.h"

#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

#include "RkCryptoImpl.h"

namespace {

QReadWriteLock theKeyLock;

QString& theKey()
{
    static QString key = RkCrypto::builtInDefaultKey();
    return key;
}

} // namespace

RkCrypto::RkCrypto()
    : myImpl(new RkCryptoImpl)
{
}

// The implementation holds no state; a copy gets one of its own.
RkCrypto::RkCrypto(const RkCrypto&)
    : myImpl(new RkCryptoImpl)
{
}

RkCrypto& RkCrypto::operator=(const RkCrypto&)
{
    return *this;
}

RkCrypto::~RkCrypto()
{
    delete myImpl;
}

bool RkCrypto::encryptDES(const QString& plain, QString& out, const QString& key) const
{
    return myImpl->encryptDES(plain, out, key);
}

bool RkCrypto::decryptDES(const QString& cipherText, QString& out, const QString& key) const
{
    return myImpl->decryptDES(cipherText, out, key);
}

QString RkCrypto::encryptDES(const QString& plain) const
{
    QString out;
    if (!encryptDES(plain, out, defaultKey()))
        return QString();
    return out;
}

QString RkCrypto::decryptDES(const QString& cipherText) const
{
    QString out;
    if (!decryptDES(cipherText, out, defaultKey()))
        return QString();
    return out;
}

QString RkCrypto::builtInDefaultKey()
{
    return QStringLiteral("vep7Kmur");
}

QString RkCrypto::defaultKey()
{
    QReadLocker lock(&theKeyLock);
    return theKey();
}

bool RkCrypto::setDefaultKey(const QString& key)
{
    if (key.toUtf8().size() < 8)
        return false;
    QWriteLocker lock(&theKeyLock);
    theKey() = key;
    return true;
}
