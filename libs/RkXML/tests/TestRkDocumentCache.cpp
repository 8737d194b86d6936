#include <QDomDocument>
#include <QTest>
#include <QThread>
#include <memory>

#include "RkDocumentCache.h"
#include "RkTestRegistry.h"

namespace {
// A cacheable object that counts how often it builds its document.
class CountingItem : public RkDocumentCacheItem
{
public:
    explicit CountingItem(const QString& theText, size_t theHash = 7) : myText(theText), myHash(theHash) {}

    QDomDocument document() const override
    {
        ++myBuilds;
        QDomDocument document;
        QDomElement root = document.createElement("svg");
        root.setAttribute("text", myText);
        document.appendChild(root);
        return document;
    }
    QString uniqueName() const override { return myText; }
    size_t calcHashValue() const override { return myHash; }

    int builds() const { return myBuilds; }

private:
    QString myText;
    size_t myHash;
    mutable int myBuilds = 0;
};

QString textOf(const QDomDocument& document)
{
    return document.documentElement().attribute("text");
}
} // namespace

class TestRkDocumentCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { RkDocumentCache::instance()->clearCache(); }

    void buildsOnceAndHandsOutCopies()
    {
        CountingItem item("a");
        QDomDocument first = RkDocumentCache::instance()->document(&item);
        first.documentElement().setAttribute("text", "changed");
        const QDomDocument second = RkDocumentCache::instance()->document(&item);
        QCOMPARE(textOf(second), QStringLiteral("a"));
        QCOMPARE(item.builds(), 1);
    }

    void equalHashesAreTwoEntries()
    {
        CountingItem a("a", 5);
        CountingItem b("b", 5);
        QVERIFY(a == b);
        QCOMPARE(textOf(RkDocumentCache::instance()->document(&a)), QStringLiteral("a"));
        QCOMPARE(textOf(RkDocumentCache::instance()->document(&b)), QStringLiteral("b"));
        QCOMPARE(RkDocumentCache::instance()->currentCacheSize(), 2);
    }

    // A new object never receives the document of one that is gone, even at the same address.
    void newObjectNeverGetsOldDocument()
    {
        for (int i = 0; i < 50; ++i) {
            auto storage = std::make_unique<std::aligned_storage_t<sizeof(CountingItem), alignof(CountingItem)>>();
            auto* old = new (storage.get()) CountingItem("old");
            RkDocumentCache::instance()->document(old);
            old->~CountingItem();
            auto* fresh = new (storage.get()) CountingItem(QStringLiteral("new%1").arg(i));
            QCOMPARE(static_cast<void*>(fresh), static_cast<void*>(old));
            QCOMPARE(textOf(RkDocumentCache::instance()->document(fresh)), QStringLiteral("new%1").arg(i));
            fresh->~CountingItem();
        }
        // A copy is an object of its own, and so is an object assigned new content.
        CountingItem source("source");
        RkDocumentCache::instance()->document(&source);
        CountingItem target("target");
        RkDocumentCache::instance()->document(&target);
        target = CountingItem("assigned");
        QCOMPARE(textOf(RkDocumentCache::instance()->document(&target)), QStringLiteral("assigned"));
    }

    void eviction()
    {
        CountingItem first("first");
        RkDocumentCache::instance()->document(&first);
        std::vector<std::unique_ptr<CountingItem>> others;
        for (int i = 0; i < 100; ++i) {
            others.push_back(std::make_unique<CountingItem>(QString::number(i)));
            RkDocumentCache::instance()->document(others.back().get());
        }
        QCOMPARE(RkDocumentCache::instance()->currentCacheSize(), 100);
        RkDocumentCache::instance()->document(&first);
        QCOMPARE(first.builds(), 2);
    }

    void clearAndNull()
    {
        CountingItem item("a");
        RkDocumentCache::instance()->document(&item);
        QVERIFY(!RkDocumentCache::instance()->isEmpty());
        RkDocumentCache::instance()->clearCache();
        QVERIFY(RkDocumentCache::instance()->isEmpty());
        QCOMPARE(RkDocumentCache::instance()->currentCacheSize(), 0);
        QCOMPARE(RkDocumentCache::instance()->maximumCacheSize(), 100);
        QTest::ignoreMessage(QtWarningMsg, "has theSVG==nullptr");
        QVERIFY(RkDocumentCache::instance()->document(nullptr).isNull());
    }

    void clearWhileLookingUp()
    {
        std::vector<std::unique_ptr<CountingItem>> items;
        for (int i = 0; i < 150; ++i)
            items.push_back(std::make_unique<CountingItem>(QString::number(i)));
        std::atomic<bool> stop{false};
        std::atomic<bool> wrong{false};
        QThread* reader = QThread::create([&] {
            int i = 0;
            while (!stop) {
                const int index = i++ % 150;
                if (textOf(RkDocumentCache::instance()->document(items[index].get())) != QString::number(index))
                    wrong = true;
            }
        });
        reader->start();
        for (int i = 0; i < 2000; ++i)
            RkDocumentCache::instance()->clearCache();
        stop = true;
        QVERIFY(reader->wait(10000));
        delete reader;
        QVERIFY(!wrong);
    }
};

RK_REGISTER_TEST(TestRkDocumentCache)
#include "TestRkDocumentCache.moc"
