#include <QLocale>
#include <QTest>
#include <QTimeZone>

#include "RkDateTimeHelper.h"
#include "RkTestRegistry.h"

class TestRkDateTimeHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void localeTextAndZoneName()
    {
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        const QDateTime summer(QDate(2024, 7, 1), QTime(12, 30), berlin);
        const QDateTime winter(QDate(2024, 1, 1), QTime(12, 30), berlin);
        const RkDateTimeHelper helper;
        const QString summerText = helper.displayString(summer);
        const QString winterText = helper.displayString(winter);

        const QString summerPrefix = QLocale::system().toString(summer, QLocale::ShortFormat) + " ";
        QVERIFY2(summerText.startsWith(summerPrefix), qPrintable(summerText));
        QVERIFY(winterText.startsWith(QLocale::system().toString(winter, QLocale::ShortFormat) + " "));
        const QString summerZone = summerText.mid(summerPrefix.size());
        const QString winterZone = winterText.mid(winterText.lastIndexOf(' ') + 1);
        // Daylight-saving and standard time have names of their own.
        QVERIFY(!summerZone.isEmpty() && !winterZone.isEmpty());
        QVERIFY2(summerZone != winterZone, qPrintable(summerZone + " / " + winterZone));
        QVERIFY(!summerZone.contains(' '));

        // A zone without daylight-saving time has one name all year.
        const QTimeZone tokyo("Asia/Tokyo");
        const QString tokyoSummer = helper.displayString(QDateTime(QDate(2024, 7, 1), QTime(9, 0), tokyo));
        const QString tokyoWinter = helper.displayString(QDateTime(QDate(2024, 1, 1), QTime(9, 0), tokyo));
        QCOMPARE(tokyoSummer.mid(tokyoSummer.lastIndexOf(' ')), tokyoWinter.mid(tokyoWinter.lastIndexOf(' ')));
    }
};

RK_REGISTER_TEST(TestRkDateTimeHelper)
#include "TestRkDateTimeHelper.moc"
