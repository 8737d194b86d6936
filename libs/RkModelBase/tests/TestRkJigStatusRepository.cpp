#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

#include "RkJigStatusRepository.h"
#include "RkTestRegistry.h"

namespace {

RkJigKey key(int id, const QString& name = QStringLiteral("element"), RkJigTypeEnum type = JigTypeClipart,
             const QString& source = QStringLiteral("source.xml"))
{
    return RkJigKey(source, name, RkJigType(type), RkDesignElementID(id));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray statusFile(const QList<std::pair<RkJigKey, QString>>& entries)
{
    QDomDocument document;
    QDomElement root = document.createElement("recycle_bin");
    document.appendChild(root);
    for (const auto& entry : entries) {
        QDomElement element = document.createElement("element");
        QDomElement keyElement = document.createElement("key");
        entry.first.toXML(keyElement);
        QDomElement value = document.createElement("value");
        value.setAttribute("status", entry.second);
        element.appendChild(keyElement);
        element.appendChild(value);
        root.appendChild(element);
    }
    return document.toByteArray();
}

} // namespace

// The user's favourites and recycle-bin entries live in this file; losing it
// loses them all.
class TestRkJigStatusRepository : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> myFolder;

    QString current() const { return myFolder->filePath("data/recycle_bin.xml"); }
    QString older() const { return myFolder->filePath("old/zep/1/05.01.02/resources/recycle_bin.xml"); }
    std::unique_ptr<RkJigStatusRepository> open() const
    {
        return std::make_unique<RkJigStatusRepository>(current(), older(), myFolder->filePath("data"));
    }

private Q_SLOTS:
    void init() { myFolder = std::make_unique<QTemporaryDir>(); }

    void withoutAFileEverythingIsOrdinary()
    {
        const auto repository = open();
        QCOMPARE(repository->status(key(5)), RkJigStatus(JIG_STATUS_NONE));
        QVERIFY(repository->keys().isEmpty());
        QVERIFY(repository->isActive(RkDesignElementID(5)));
        QVERIFY(!QFileInfo::exists(current()));
    }

    void statusesSurviveARestart()
    {
        {
            const auto repository = open();
            repository->setStatus(key(1, "a"), RkJigStatus(JIG_STATUS_FAVOURITE));
            repository->setStatus({key(2, "b"), key(3, "c", JigTypeBackground)}, RkJigStatus(JIG_STATUS_RECYCLE_BIN));
        }
        const auto reopened = open();
        QCOMPARE(reopened->keys().size(), 3);
        QCOMPARE(reopened->status(key(1, "a")), RkJigStatus(JIG_STATUS_FAVOURITE));
        QCOMPARE(reopened->status(key(3, "c", JigTypeBackground)), RkJigStatus(JIG_STATUS_RECYCLE_BIN));
        QVERIFY(!reopened->isActive(RkDesignElementID(2)));
        QVERIFY(reopened->isActive(RkDesignElementID(1)));
        QCOMPARE(reopened->jigsInStatus(RkJigStatus(JIG_STATUS_RECYCLE_BIN)).size(), 2);
    }

    void fileFormat()
    {
        const auto repository = open();
        repository->setStatus(key(77, "leaf", JigTypeClipart, "cliparts/leaf.svg"), RkJigStatus(JIG_STATUS_RECYCLE_BIN));
        const QByteArray content = readAll(current());
        QVERIFY(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<recycle_bin>\n  <element>"));
        QDomDocument document;
        QVERIFY(document.setContent(content));
        const QDomElement element = document.documentElement().firstChildElement("element");
        const QDomElement keyElement = element.firstChildElement();
        QCOMPARE(keyElement.tagName(), QStringLiteral("key"));
        QCOMPARE(keyElement.attribute("sourceFile"), QStringLiteral("cliparts/leaf.svg"));
        QCOMPARE(keyElement.attribute("designElementType"), QStringLiteral("clipart"));
        QCOMPARE(keyElement.attribute("designId"), QStringLiteral("77"));
        QCOMPARE(keyElement.nextSiblingElement().tagName(), QStringLiteral("value"));
        QCOMPARE(keyElement.nextSiblingElement().attribute("status"), QStringLiteral("recycle_bin"));
    }

    void settingNoneRemovesTheEntry()
    {
        const auto repository = open();
        repository->setStatus(key(1), RkJigStatus(JIG_STATUS_FAVOURITE));
        repository->setStatus(key(1), RkJigStatus(JIG_STATUS_NONE));
        QVERIFY(repository->keys().isEmpty());
        QDomDocument document;
        QVERIFY(document.setContent(readAll(current())));
        QVERIFY(document.documentElement().firstChildElement("element").isNull());
    }

    void readingTheFile()
    {
        writeAll(current(), statusFile({{key(1, "x", JigTypeClipart, "first.svg"), "favourite"},
                                        {key(1, "x", JigTypeClipart, "second.svg"), "hidden"},
                                        {key(2, "y"), "none"},
                                        {key(3, "z"), "FAVOURITE , Recycle_Bin"}}));
        const auto repository = open();
        // The second of two equal keys wins; an entry of "none" stays as read.
        QCOMPARE(repository->keys().size(), 3);
        QCOMPARE(repository->status(key(1, "x")), RkJigStatus(JIG_STATUS_HIDDEN));
        QCOMPARE(int(repository->status(key(3, "z")).value()), 6);
    }

    void brokenFileGivesAnEmptyTable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not well-formed") << QByteArray("<recycle_bin><element>");
        QTest::newRow("other root") << QByteArray("<favourites><element/></favourites>");
        QTest::newRow("empty") << QByteArray();
    }
    void brokenFileGivesAnEmptyTable()
    {
        QFETCH(QByteArray, content);
        writeAll(current(), content);
        QVERIFY(open()->keys().isEmpty());
    }

    void elementWithoutKeyOrValue()
    {
        writeAll(current(), "<recycle_bin><element><value status='favourite'/></element>"
                            "<element><key name='n' designElementType='clipart' designId='4'/></element></recycle_bin>");
        const auto repository = open();
        QCOMPARE(repository->status(RkJigKey::NullJigKey()), RkJigStatus(JIG_STATUS_FAVOURITE));
        QCOMPARE(repository->status(key(4, "n")), RkJigStatus(JIG_STATUS_NONE));
        QCOMPARE(repository->keys().size(), 2);
    }

    // A save goes through a temporary file: when it cannot be written, the
    // previous file stays whole and the table keeps its changes.
    void failedSaveKeepsThePreviousFile()
    {
        const auto repository = open();
        repository->setStatus(key(1), RkJigStatus(JIG_STATUS_FAVOURITE));
        const QByteArray before = readAll(current());
        // A folder in place of the temporary file's folder cannot be written
        // by root either: make the target itself a folder's path.
        const QString blocked = myFolder->filePath("blocked/recycle_bin.xml");
        writeAll(myFolder->filePath("blocked"), "a file where a folder must be");
        RkJigStatusRepository other(blocked, older(), myFolder->filePath("data"));
        other.updateStatus(key(2), RkJigStatus(JIG_STATUS_RECYCLE_BIN));
        QVERIFY(!other.save());
        QCOMPARE(other.status(key(2)), RkJigStatus(JIG_STATUS_RECYCLE_BIN));
        QCOMPARE(readAll(current()), before);
        const QStringList leftovers = QDir(myFolder->filePath("data")).entryList(QDir::Files);
        QCOMPARE(leftovers, QStringList{"recycle_bin.xml"});
    }

    void fileIsOwnerOnly()
    {
        open()->setStatus(key(1), RkJigStatus(JIG_STATUS_FAVOURITE));
        const QFileDevice::Permissions permissions = QFile::permissions(current());
        QVERIFY(permissions & QFileDevice::ReadOwner);
        QVERIFY(permissions & QFileDevice::WriteOwner);
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                 | QFileDevice::WriteOther)));
    }

    void olderFileMovesToTheCurrentPlace()
    {
        const QByteArray content = statusFile({{key(9), "favourite"}});
        writeAll(older(), content);
        const auto repository = open();
        QCOMPARE(repository->status(key(9)), RkJigStatus(JIG_STATUS_FAVOURITE));
        QCOMPARE(readAll(current()), content);
        QVERIFY(!QFileInfo::exists(older()));
    }

    void currentFileWinsOverTheOlderOne()
    {
        const QByteArray mine = statusFile({{key(1), "hidden"}});
        writeAll(current(), mine);
        writeAll(older(), statusFile({{key(9), "favourite"}}));
        const auto repository = open();
        QCOMPARE(readAll(current()), mine);
        QVERIFY(!QFileInfo::exists(older()));
        QCOMPARE(repository->status(key(9)), RkJigStatus(JIG_STATUS_NONE));
    }

    // The older file is the only copy of the user's statuses until the copy
    // has been made and read back.
    void failedMoveKeepsTheOlderFile()
    {
        const QByteArray content = statusFile({{key(9), "favourite"}});
        writeAll(older(), content);
        // The current file's folder cannot be made: a file stands in its place.
        writeAll(myFolder->filePath("data"), "not a folder");
        const auto repository = open();
        QVERIFY(QFileInfo::exists(older()));
        QCOMPARE(readAll(older()), content);
        repository->setStatus(key(1), RkJigStatus(JIG_STATUS_FAVOURITE));
        QCOMPARE(readAll(older()), content);
    }

    void enableAndDownload()
    {
        const auto repository = open();
        repository->setStatus(key(1), RkJigStatus(JIG_STATUS_HIDDEN));
        repository->setStatus(key(2), RkJigStatus(JIG_STATUS_FAVOURITE));
        repository->markDownloaded({key(1), key(2), key(-4, "own")});
        QCOMPARE(repository->status(key(1)), RkJigStatus(JIG_STATUS_NONE));
        QCOMPARE(repository->status(key(2)), RkJigStatus(JIG_STATUS_FAVOURITE));
        QVERIFY(repository->isNewInstalled(key(1)));
        QVERIFY(repository->isNewInstalled(key(2)));
        QVERIFY(!repository->isNewInstalled(key(-4, "own")));
    }

    void eachKindRemembersItsLastFifty()
    {
        const auto repository = open();
        for (int id = 1; id <= 51; ++id)
            repository->markNewInstalled(key(id));
        repository->markNewInstalled(key(1, "element", JigTypeBackground));
        QVERIFY(!repository->isNewInstalled(key(1)));
        QVERIFY(repository->isNewInstalled(key(2)));
        QVERIFY(repository->isNewInstalled(key(51)));
        QVERIFY(repository->isNewInstalled(key(1, "element", JigTypeBackground)));
    }

    // Download threads mark and list painters ask at the same time.
    void concurrentStatusAndNewInstalled()
    {
        const auto repository = open();
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back(QThread::create([&repository, t] {
                for (int i = 0; i < 200; ++i) {
                    repository->updateStatus(key(t * 1000 + i), RkJigStatus(JIG_STATUS_FAVOURITE));
                    repository->markNewInstalled(key(t * 1000 + i));
                    repository->isNewInstalled(key(i));
                    repository->status(key(i));
                }
            }));
        }
        for (auto& thread : threads)
            thread->start();
        for (auto& thread : threads)
            QVERIFY(thread->wait());
        QCOMPARE(repository->keys().size(), 800);
        int remembered = 0;
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < 200; ++i)
                remembered += repository->isNewInstalled(key(t * 1000 + i)) ? 1 : 0;
        QCOMPARE(remembered, RkJigStatusRepository::theNewInstalledLimit);
    }
};

RK_REGISTER_TEST(TestRkJigStatusRepository)
#include "TestRkJigStatusRepository.moc"
