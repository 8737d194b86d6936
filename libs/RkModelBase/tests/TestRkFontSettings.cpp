#include <QSignalSpy>
#include <QTest>

#include "RkFontCreator.h"
#include "RkFontSettings.h"
#include "RkTestRegistry.h"

// One process, one settings object over a fresh store.
class TestRkFontSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsFromFactoryDefault()
    {
        RkFontSettings* settings = RkFontSettings::instance();
        const RkTextFormat factory = settings->factoryDefaultTextFormat();
        QCOMPARE(factory.font().family(), RkFontCreator::instance()->defaultFontFamily());
        QCOMPARE(factory.font().pointSize(), 12);
        QCOMPARE(factory.indentMargin(), RkDistance(5.0, UNIT_PIXEL));
        QVERIFY(settings->isDefaultTextFormat(settings->getUserTextFormat()));
        QCOMPARE(settings->format(), settings->getUserTextFormat());
        QCOMPARE(settings->defaultTitleFormat(), settings->getUserTextFormat());
        QCOMPARE(settings->defaultSpineFormat(), settings->getUserTextFormat());
        QVERIFY(settings->favoriteFonts().isEmpty());
    }

    void textForm()
    {
        RkFontSettings* settings = RkFontSettings::instance();
        RkTextFormat format = settings->factoryDefaultTextFormat();
        format.setFGColor(Qt::red);
        format.setFontPointSize(19);
        const QString text = settings->textFormatToString(format);
        QVERIFY(text.startsWith(QLatin1String("<textformat ")));
        QCOMPARE(settings->stringToTextFormat(text), format);
        // What does not parse reads as a format from an empty element.
        const RkTextFormat broken = settings->stringToTextFormat(QStringLiteral("<<<"));
        QVERIFY(!broken.isValid());
    }

    void userTextFormatIsStored()
    {
        RkFontSettings* settings = RkFontSettings::instance();
        RkTextFormat format = settings->factoryDefaultTextFormat();
        format.setFontPointSize(21);
        settings->setUserTextFormat(format);
        QCOMPARE(settings->getUserTextFormat(), format);
        const RkTextFormat stored = settings->stringToTextFormat(settings->value(QStringLiteral("UserTextFormat")));
        QCOMPARE(stored.font().pointSize(), 21);
        settings->loadSettings();
        QCOMPARE(settings->format().font().pointSize(), 21);
        settings->resetUserFormatToFactoryDefault();
        QVERIFY(settings->isDefaultTextFormat(settings->getUserTextFormat()));
    }

    void favourites()
    {
        RkFontSettings* settings = RkFontSettings::instance();
        QSignalSpy changed(settings, &RkFontSettings::favoriteFontsChanged);
        for (const char* family : {"A", "B", "C", "D", "E"})
            settings->addFavoriteFont(QString::fromLatin1(family));
        QCOMPARE(changed.size(), 5);
        settings->addFavoriteFont(QStringLiteral("E"));
        settings->addFavoriteFont(QString());
        QCOMPARE(changed.size(), 5);
        settings->addFavoriteFont(QStringLiteral("B"));
        QCOMPARE(settings->favoriteFonts(), QStringList({"A", "C", "D", "E", "B"}));
        settings->addFavoriteFont(QStringLiteral("F"));
        QCOMPARE(settings->favoriteFonts(), QStringList({"C", "D", "E", "B", "F"}));
        QCOMPARE(changed.last().first().toStringList(), settings->favoriteFonts());
        QCOMPARE(settings->readStringListEntry(QStringLiteral("Font_Favorites")), settings->favoriteFonts());
    }
};

RK_REGISTER_TEST(TestRkFontSettings)
#include "TestRkFontSettings.moc"
