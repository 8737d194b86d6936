#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "RkErrorEvent.h"
#include "RkTestRegistry.h"

namespace {
// Answers every lookup with "<context>|<disambiguation>|<source>", so that a test sees
// exactly under which keys a text is asked for.
class EchoTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        return QStringLiteral("%1|%2|%3")
            .arg(QString::fromUtf8(context), QString::fromUtf8(disambiguation), QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};
} // namespace

class TestRkErrorEvent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readableTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("file not found") << 0x1 << "Datei nicht gefunden";
        QTest::newRow("read/write") << 0x4 << "Datei konnte nicht für Lese/Schreibzugriff geöffnet werden";
        QTest::newRow("delete") << 0x20 << "Datei konnte nicht gelöscht werden";
        QTest::newRow("pdf") << 0x800 << "Ein PDF konnte nicht erzeugt werden";
        QTest::newRow("memory") << 0x1000 << "Nicht genug Speicher für diese Operation";
        QTest::newRow("shadow") << 0x8000 << "Schatten konnte für die Übertragung nicht vorbereitet werden";
        QTest::newRow("connection") << 0x10000 << "Unbekannter Fehler";
        QTest::newRow("service") << 0x20000 << "Unbekannter Fehler";
        QTest::newRow("network") << 0x40000 << "Unbekannter Fehler";
        QTest::newRow("background") << 0x100000
                                    << "Hintergrund kann nicht korrekt referenziert werden. Bitte wenden Sie sich an "
                                       "den Kundendienst";
        QTest::newRow("unassigned bit") << 0x200000 << "Unbekannter Fehler";
        QTest::newRow("error") << 0x400000 << "Fehler";
        QTest::newRow("warning") << 0x800000 << "Warnung";
        QTest::newRow("zero") << 0 << "Unbekannter Fehler";
        QTest::newRow("combination") << 0x3 << "Unbekannter Fehler";
        QTest::newRow("meaningless bit") << 0x1000000 << "Unbekannter Fehler";
    }
    void readableTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QCOMPARE(RkErrorEvent(RkErrorType(type), "x", -1).readableErrorType(), text);
    }

    void fieldsAndTime()
    {
        const QDateTime before = QDateTime::currentDateTime();
        const RkErrorEvent event(ERROR_TYPE_NETWORK_ERROR, "timeout", 99);
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(event.type(), ERROR_TYPE_NETWORK_ERROR);
        QCOMPARE(event.message(), QString("timeout"));
        QCOMPARE(event.internalErrorCode(), 99);
        QVERIFY(event.dateTime() >= before && event.dateTime() <= after);
        QCOMPARE(event.dateTime().timeSpec(), Qt::LocalTime);
    }

    void toStringWithAndWithoutMessage()
    {
        QCOMPARE(RkErrorEvent(ERROR_TYPE_NETWORK_ERROR, "x", -1).toString(), QString("Unbekannter Fehler: x"));
        QCOMPARE(RkErrorEvent(ERROR_TYPE_WARNING, QString(), -1).toString(), QString("Warnung"));
    }

    void translatedAtCallTimeWithContextAndDisambiguation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("standard") << 0x10 << "RkErrorEvent|RkHistoryError description|Datei konnte nicht kopiert werden";
        QTest::newRow("pdf") << 0x800
                             << "RkErrorEvent|Die Bestellung ist nicht vollständig, weil ein PDF nicht erzeugt "
                                "werden konnte.|Ein PDF konnte nicht erzeugt werden";
        QTest::newRow("memory") << 0x1000
                                << "RkErrorEvent|ERROR_TYPE_MEMORY_ALLOCATION_FAILURE|Nicht genug Speicher für diese "
                                   "Operation";
        QTest::newRow("unknown") << 0x40000 << "RkErrorEvent|RkHistoryError description|Unbekannter Fehler";
    }
    void translatedAtCallTimeWithContextAndDisambiguation()
    {
        QFETCH(int, type);
        QFETCH(QString, expected);
        // The event is made before the translator exists: the text is looked up when asked.
        const RkErrorEvent event(RkErrorType(type), "m", -1);
        EchoTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString readable = event.readableErrorType();
        const QString full = event.toString();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(readable, expected);
        QCOMPARE(full, expected + ": m");
    }
};

RK_REGISTER_TEST(TestRkErrorEvent)
#include "TestRkErrorEvent.moc"
