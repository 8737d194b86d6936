#include <QDomDocument>
#include <QTest>

#include "RkLocale.h"
#include "RkTestRegistry.h"

class TestRkLocale : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultIsGermanInGermany()
    {
        const RkLocale locale;
        QCOMPARE(locale.language(), QLocale::German);
        QCOMPARE(locale.country(), QLocale::Germany);
        QCOMPARE(locale.name(), QStringLiteral("de_DE"));
        QCOMPARE(locale.visibleName(), QStringLiteral("Deutsch (Deutschland)"));
    }

    void namesAndXml_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("name");
        QTest::newRow("french") << "fr" << "FR" << "fr_FR";
        QTest::newRow("austrian german") << "de" << "AT" << "de_AT";
        QTest::newRow("british english") << "en" << "GB" << "en_GB";
    }
    void namesAndXml()
    {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QString, name);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("locale"));
        element.setAttribute(QStringLiteral("language"), language);
        element.setAttribute(QStringLiteral("country"), country);
        const RkLocale fromXml = RkLocale::fromXML(element);
        QCOMPARE(fromXml.name(), name);
        QCOMPARE(RkLocale::decodeName(name), fromXml);
        QCOMPARE(RkLocale::fromLocale(QLocale(name)), fromXml);
    }

    void comparisonAndHash()
    {
        const RkLocale germanAustria(QLocale::German, QLocale::Austria);
        const RkLocale germanGermany;
        const RkLocale english(QLocale::English, QLocale::UnitedKingdom);
        QVERIFY(germanAustria != germanGermany);
        QVERIFY(germanAustria < germanGermany); // same language, country decides
        QVERIFY(english < germanAustria); // language first: English before German
        QCOMPARE(germanGermany.hash(), RkLocale(QLocale::German, QLocale::Germany).hash());
        QCOMPARE(germanGermany.hash(), qHash(int(QLocale::Germany), 0) ^ qHash(int(QLocale::German), 0));

        RkLocale changed;
        changed.setLanguage(QLocale::French);
        changed.setCountry(QLocale::France);
        QCOMPARE(changed.name(), QStringLiteral("fr_FR"));
        RkLocale assigned;
        assigned = changed;
        QCOMPARE(assigned, changed);
    }

    void sortingByVisibleName()
    {
        // "English (United Kingdom)" < "français (France)" by plain comparison;
        // upper case sorts before lower case there.
        const RkLocale english(QLocale::English, QLocale::UnitedKingdom);
        const RkLocale french(QLocale::French, QLocale::France);
        QVERIFY(RkLocale::alphaSort(english, french));
        QVERIFY(!RkLocale::alphaSort(french, english));
        QVERIFY(RkLocale::localeAwareSort(english, french));
        QString text;
        QDebug(&text).noquote().nospace() << french;
        QCOMPARE(text, french.visibleName());
    }
};

RK_REGISTER_TEST(TestRkLocale)
#include "TestRkLocale.moc"
