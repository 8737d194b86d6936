#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include "RkErrorHistory.h"
#include "RkTestRegistry.h"

class TestRkErrorHistory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyHistory()
    {
        RkErrorHistory history;
        QVERIFY(history.isEmpty());
        QVERIFY(!history.containsErrors(ERROR_TYPE_MASK_ALL));
        QCOMPARE(history.toString(), QString());
        QVERIFY(history.toStringList(ERROR_TYPE_MASK_ALL).isEmpty());
    }

    void standardMasks()
    {
        QCOMPARE(int(ERROR_TYPE_MASK_ALL), 0xdfffff);
        QCOMPARE(int(ERROR_TYPE_MASK_ALL_BUT_NETWORK), 0xdbffff);

        RkErrorHistory warningOnly;
        warningOnly.append(ERROR_TYPE_WARNING, QString("careful"));
        QVERIFY(warningOnly.containsErrors(ERROR_TYPE_MASK_ALL));

        RkErrorHistory network;
        network.append(ERROR_TYPE_NETWORK_ERROR, QString("down"));
        QVERIFY(network.containsErrors(ERROR_TYPE_MASK_ALL));
        QVERIFY(!network.containsErrors(ERROR_TYPE_MASK_ALL_BUT_NETWORK));

        // An event of the unassigned bit counts as a failure for neither mask.
        RkErrorHistory unassigned;
        unassigned.append(RkErrorType(0x200000), QString("odd"));
        QVERIFY(!unassigned.containsErrors(ERROR_TYPE_MASK_ALL));
        QCOMPARE(unassigned.toString(), QString());
        QCOMPARE(unassigned.errorsOfType(RkErrorType(0x200000)).size(), 1);
    }

    void orderDuplicatesAndMasks()
    {
        RkErrorHistory history;
        history.append(ERROR_TYPE_FILE_NOT_FOUND, QString("/a"));
        history.append(ERROR_TYPE_NETWORK_ERROR, QString("net"));
        history.append(ERROR_TYPE_FILE_NOT_FOUND, QString("/a"));
        history.append(ERROR_TYPE_WARNING, QString());

        QCOMPARE(history.toString(),
                 QString("Datei nicht gefunden: /a\nUnbekannter Fehler: net\nDatei nicht gefunden: /a\nWarnung"));
        QCOMPARE(history.toStringList(ERROR_TYPE_FILE_NOT_FOUND | ERROR_TYPE_WARNING),
                 QStringList({"Datei nicht gefunden: /a", "Datei nicht gefunden: /a", "Warnung"}));
        const QList<RkErrorEvent> network = history.errorsOfType(ERROR_TYPE_NETWORK_ERROR);
        QCOMPARE(network.size(), 1);
        QCOMPARE(network.first().message(), QString("net"));
        QVERIFY(!history.containsErrors(ERROR_TYPE_COULD_NOT_COPY_FILE));

        history.clear();
        QVERIFY(history.isEmpty());
    }

    void appendForms()
    {
        QTemporaryDir dir;
        const QFileInfo source(dir.filePath("a.jpg"));
        const QFileInfo target(dir.filePath("b.jpg"));
        // A relative file name is recorded with its absolute path.
        const QFileInfo relative(QStringLiteral("relative.txt"));
        const QString relativeAbsolute = QDir::current().absoluteFilePath("relative.txt");

        RkErrorHistory history;
        history.appendCouldNotCopyFile(source, target);
        history.appendCouldNotRenameFile(source, target);
        history.appendCouldNotDeleteFile(relative);
        history.appendCouldNotCreatePath(QStringLiteral("some/path"));
        history.appendCouldNotOpenFileForReadWriteAccess(source);
        history.appendCouldNotWriteMetadata(target);
        history.appendCoundNotCreatePDF(QStringLiteral("page 3"));
        history.append(ERROR_TYPE_MAP_INVALID, QUrl("https://example.org/map?z=3"));
        history.append(ERROR_TYPE_COULD_NOT_WRITE_FILE, relative);
        history.append(RkErrorEvent(ERROR_TYPE_SERVICE_UNAVAILABLE, "busy", 10503));

        const QList<RkErrorEvent> events = history.errorsOfType(RkErrorType(0xffffff));
        QCOMPARE(events.size(), 10);
        const struct
        {
            RkErrorType type;
            QString message;
            int code;
        } expected[] = {
            {ERROR_TYPE_COULD_NOT_COPY_FILE, source.absoluteFilePath() + " => " + target.absoluteFilePath(), -1},
            {ERROR_TYPE_COULD_NOT_RENAME_FILE, source.absoluteFilePath() + " => " + target.absoluteFilePath(), -1},
            {ERROR_TYPE_COULD_NOT_DELETE_FILE, relativeAbsolute, -1},
            {ERROR_TYPE_COULD_NOT_CREATE_PATH, "some/path", -1},
            {ERROR_TYPE_COULD_NOT_OPEN_FILE_FOR_READ_WRITE_ACCESS, source.absoluteFilePath(), -1},
            {ERROR_TYPE_COULD_NOT_WRITE_METADATA, target.absoluteFilePath(), -1},
            {ERROR_TYPE_COULD_NOT_CREATE_PDF, "page 3", -1},
            {ERROR_TYPE_MAP_INVALID, "https://example.org/map?z=3", -1},
            {ERROR_TYPE_COULD_NOT_WRITE_FILE, relativeAbsolute, -1},
            {ERROR_TYPE_SERVICE_UNAVAILABLE, "busy", 10503},
        };
        for (int i = 0; i < events.size(); ++i) {
            QCOMPARE(events[i].type(), expected[i].type);
            QCOMPARE(events[i].message(), expected[i].message);
            QCOMPARE(events[i].internalErrorCode(), expected[i].code);
        }
    }

    void copyKeepsEventsAfterOriginalIsCleared()
    {
        RkErrorHistory original;
        original.append(ERROR_TYPE_ERROR, QString("saving failed"));
        RkErrorHistory copy(original);
        original.clear();
        original.append(ERROR_TYPE_WARNING, QString("later"));
        QCOMPARE(copy.toString(), QString("Fehler: saving failed"));

        RkErrorHistory assigned;
        assigned = original;
        original.clear();
        QCOMPARE(assigned.toString(), QString("Warnung: later"));
    }

    void fillFromThreadsWhileReading()
    {
        RkErrorHistory history;
        const int writers = 8, perWriter = 500;
        QList<QFuture<void>> jobs;
        for (int w = 0; w < writers; ++w)
            jobs.append(QtConcurrent::run([&history, w] {
                for (int i = 0; i < perWriter; ++i)
                    history.append(ERROR_TYPE_COULD_NOT_WRITE_FILE, QString("%1/%2").arg(w).arg(i));
            }));
        // Read concurrently; every snapshot must be consistent.
        int lastSeen = 0;
        while (lastSeen < writers * perWriter) {
            const int seen = history.toStringList(ERROR_TYPE_MASK_ALL).size();
            QVERIFY(seen >= lastSeen);
            lastSeen = seen;
        }
        for (auto& job : jobs)
            job.waitForFinished();
        QCOMPARE(history.errorsOfType(ERROR_TYPE_COULD_NOT_WRITE_FILE).size(), writers * perWriter);
    }
};

RK_REGISTER_TEST(TestRkErrorHistory)
#include "TestRkErrorHistory.moc"
