#include <QTest>
#include <QDir>
#include <QSettings>
#include <QtConcurrent>

#include <openssl/evp.h>

#include "RkCrypto.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

class TestRkCrypto : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("numbers");
        QTest::newRow("one byte") << "a" << 8;
        QTest::newRow("seven bytes") << "secret7" << 8;
        QTest::newRow("eight bytes, whole padding block") << "password" << 16;
        QTest::newRow("umlauts, 17 UTF-8 bytes") << QStringLiteral("Grüße aus Köln") << 24;
        QTest::newRow("colon and blanks") << "user:pass word" << 16;
    }
    void roundTrip()
    {
        QFETCH(QString, plain);
        QFETCH(int, numbers);
        RkCrypto crypto;
        QString cipher;
        QVERIFY(crypto.encryptDES(plain, cipher, QStringLiteral("abcdefgh")));
        const QStringList parts = cipher.split(u'-');
        QCOMPARE(parts.size(), numbers);
        for (const QString& part : parts) {
            bool ok = false;
            const int value = part.toInt(&ok);
            QVERIFY(ok && value >= 0 && value <= 255);
            QCOMPARE(QString::number(value), part);
        }
        QVERIFY(!cipher.contains(u':'));
        QString back = QStringLiteral("stale");
        QVERIFY(crypto.decryptDES(cipher, back, QStringLiteral("abcdefgh")));
        QCOMPARE(back, plain);
    }

    // Fixed cipher texts (DES-ECB with PKCS#7 padding, as any DES implementation computes them).
    void knownCipherTexts_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("cipher");
        QTest::newRow("whole block") << "ABCDEFGH" << "12345678"
                                     << "150-222-96-62-174-214-37-111-254-185-89-183-212-100-47-203";
        QTest::newRow("umlauts, default key") << QStringLiteral("Grüße") << "vep7Kmur"
                                              << "137-177-69-154-99-60-37-95";
        QTest::newRow("only the first 8 key bytes count") << "ABCDEFGH" << "12345678 and more"
                                                          << "150-222-96-62-174-214-37-111-254-185-89-183-212-100-47-203";
    }
    void knownCipherTexts()
    {
        QFETCH(QString, plain);
        QFETCH(QString, key);
        QFETCH(QString, cipher);
        RkCrypto crypto;
        QString out;
        QVERIFY(crypto.encryptDES(plain, out, key));
        QCOMPARE(out, cipher);
        QString back;
        QVERIFY(crypto.decryptDES(cipher, back, key));
        QCOMPARE(back, plain);
    }

    void emptyInputsLeaveTheOutput()
    {
        RkCrypto crypto;
        QString out = QStringLiteral("unchanged");
        QVERIFY(crypto.encryptDES(QString(), out, QStringLiteral("abcdefgh")));
        QCOMPARE(out, QStringLiteral("unchanged"));
        QVERIFY(crypto.decryptDES(QString(), out, QStringLiteral("abcdefgh")));
        QCOMPARE(out, QStringLiteral("unchanged"));
        QCOMPARE(crypto.encryptDES(QString()), QString());
        QCOMPARE(crypto.decryptDES(QString()), QString());
    }

    void defaultKeyIsTheBuiltInOne()
    {
        RkCrypto crypto;
        QCOMPARE(RkCrypto::defaultKey(), QStringLiteral("vep7Kmur"));
        QString explicitCipher;
        QVERIFY(crypto.encryptDES(QStringLiteral("proxy-secret"), explicitCipher, QStringLiteral("vep7Kmur")));
        QCOMPARE(crypto.encryptDES(QStringLiteral("proxy-secret")), explicitCipher);
        QCOMPARE(crypto.decryptDES(explicitCipher), QStringLiteral("proxy-secret"));
    }

    void defaultKeyCanBeConfigured()
    {
        RkCrypto crypto;
        const QString stored = crypto.encryptDES(QStringLiteral("stored earlier"));
        QVERIFY(!RkCrypto::setDefaultKey(QStringLiteral("short")));
        QCOMPARE(RkCrypto::defaultKey(), QStringLiteral("vep7Kmur"));
        QVERIFY(RkCrypto::setDefaultKey(QStringLiteral("another key")));
        const QString withOther = crypto.encryptDES(QStringLiteral("stored earlier"));
        QVERIFY(withOther != stored);
        QCOMPARE(crypto.decryptDES(withOther), QStringLiteral("stored earlier"));
        QVERIFY(RkCrypto::setDefaultKey(RkCrypto::builtInDefaultKey()));
        QCOMPARE(crypto.decryptDES(stored), QStringLiteral("stored earlier"));
    }

    void shortKeysAreRefused()
    {
        RkCrypto crypto;
        QString out = QStringLiteral("unchanged");
        QVERIFY(!crypto.encryptDES(QStringLiteral("text"), out, QStringLiteral("1234567")));
        QVERIFY(!crypto.decryptDES(QStringLiteral("1-2-3-4-5-6-7-8"), out, QString()));
        QCOMPARE(out, QStringLiteral("unchanged"));
    }

    void wrongKeyFailsAtThePadding()
    {
        RkCrypto crypto;
        QString cipher;
        QVERIFY(crypto.encryptDES(QStringLiteral("geheim"), cipher, QStringLiteral("firstkey")));
        // A wrong key gives a last block with valid padding only by chance; try a few keys.
        int refused = 0;
        for (const char* key : {"otherkey", "thirdkey", "fourthky", "fifthkey", "sixthkey"}) {
            QString out;
            if (!crypto.decryptDES(cipher, out, QString::fromLatin1(key)))
                ++refused;
        }
        QVERIFY(refused >= 3);
        QString oneArgument = crypto.decryptDES(cipher);
        QVERIFY(oneArgument != QStringLiteral("geheim"));
    }

    void numberPartsAreReadLeniently()
    {
        RkCrypto crypto;
        QString cipher;
        QVERIFY(crypto.encryptDES(QStringLiteral("x"), cipher, QStringLiteral("abcdefgh")));
        QStringList parts = cipher.split(u'-');
        // 256 more is the same byte; a part that is no number stands for 0.
        parts[0] = QString::number(parts[0].toInt() + 256);
        QString out;
        QVERIFY(crypto.decryptDES(parts.join(u'-'), out, QStringLiteral("abcdefgh")));
        QCOMPARE(out, QStringLiteral("x"));

        QStringList zeroParts = QStringList() << QStringLiteral("junk");
        for (int i = 1; i < 8; ++i)
            zeroParts << QStringLiteral("0");
        QString viaJunk;
        QString viaZero;
        const bool junkOk = crypto.decryptDES(zeroParts.join(u'-'), viaJunk, QStringLiteral("abcdefgh"));
        zeroParts[0] = QStringLiteral("0");
        const bool zeroOk = crypto.decryptDES(zeroParts.join(u'-'), viaZero, QStringLiteral("abcdefgh"));
        QCOMPARE(junkOk, zeroOk);
        QCOMPARE(viaJunk, viaZero);
    }

    void truncatedCipherFails()
    {
        RkCrypto crypto;
        QString cipher;
        QVERIFY(crypto.encryptDES(QStringLiteral("a longer secret text"), cipher, QStringLiteral("abcdefgh")));
        QStringList parts = cipher.split(u'-');
        parts.removeLast();
        QString out;
        QVERIFY(!crypto.decryptDES(parts.join(u'-'), out, QStringLiteral("abcdefgh")));
        QCOMPARE(crypto.decryptDES(parts.join(u'-')), QString());
    }

    void textsBeyondTheLimitAreRefused()
    {
        RkCrypto crypto;
        QString out;
        QVERIFY(crypto.encryptDES(QString(7999, u'a'), out, QStringLiteral("abcdefgh")));
        QCOMPARE(out.split(u'-').size(), 8000);
        QVERIFY(!crypto.encryptDES(QString(8000, u'a'), out, QStringLiteral("abcdefgh")));
    }

    // Loading the legacy provider must not take away the algorithms of the default one.
    void defaultProviderStaysAvailable()
    {
        RkCrypto crypto;
        QVERIFY(!crypto.encryptDES(QStringLiteral("x")).isEmpty());
        EVP_MD* sha = EVP_MD_fetch(nullptr, "SHA256", nullptr);
        QVERIFY(sha);
        EVP_MD_free(sha);
        EVP_CIPHER* aes = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
        QVERIFY(aes);
        EVP_CIPHER_free(aes);
    }

    void parallelUse()
    {
        QList<int> inputs;
        for (int i = 0; i < 64; ++i)
            inputs << i;
        const QList<bool> results = QtConcurrent::blockingMapped(inputs, [](int i) {
            RkCrypto crypto;
            const QString plain = QStringLiteral("secret number %1").arg(i);
            return crypto.decryptDES(crypto.encryptDES(plain)) == plain;
        });
        QVERIFY(!results.contains(false));
    }

    void keyComesFromTheStore()
    {
        const QString builtIn = RkCrypto::builtInDefaultKey();
        QSettings store(QDir::temp().filePath(QStringLiteral("crypto-key.conf")), QSettings::IniFormat);

        RkSystemSettings::applyCryptoKey(store); // no entry: the default stays
        QCOMPARE(RkCrypto::defaultKey(), builtIn);

        store.setValue(QStringLiteral("desKey"), QStringLiteral("short"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too short")));
        RkSystemSettings::applyCryptoKey(store);
        QCOMPARE(RkCrypto::defaultKey(), builtIn);

        store.setValue(QStringLiteral("desKey"), QStringLiteral("another key"));
        RkSystemSettings::applyCryptoKey(store);
        QCOMPARE(RkCrypto::defaultKey(), QStringLiteral("another key"));
        const QString cipher = RkCrypto().encryptDES(QStringLiteral("proxy secret"));
        QVERIFY(RkCrypto::setDefaultKey(builtIn));
        QVERIFY(RkCrypto().decryptDES(cipher) != QStringLiteral("proxy secret"));
    }
};

RK_REGISTER_TEST(TestRkCrypto)
#include "TestRkCrypto.moc"
