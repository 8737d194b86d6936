#include <QTest>

#include <stdexcept>
#include <thread>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/media/BuildSafety.h"
#include "base/InvalidArgument.h"
#include "base/SafeOperations.h"

using namespace tessel::data;
using namespace tessel::internal;
using namespace tesseltest;

class TestSafeOperations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failedAndSuccessfulBuilds()
    {
        QVERIFY(!buildSafety(MediaItemBuilder()));
        QVERIFY(checkForException());
        QCOMPARE(q(*lastError()), QString("InvalidArgument: Required id was null."));
        QVERIFY(lastStacktrace() && !lastStacktrace()->empty());

        QVERIFY(!buildSafety(MediaItemBuilder().setId(MediaId("a")).setHeight(3)));
        QVERIFY(q(*lastError()).endsWith("Required width was null. ID: MediaId(value=a)"));

        QVERIFY(buildSafety(MediaItemBuilder().setId(MediaId("a")).setWidth(3).setHeight(3)));
        QVERIFY(!checkForException());
        QVERIFY(!lastError());
        QVERIFY(!lastStacktrace());
    }

    void visionedAndDescriptorBuilds()
    {
        VisionedMediaItemBuilder visioned;
        visioned.setId(MediaId("a")).setWidth(1).setHeight(1).setAestheticsScore(2.0f);
        QVERIFY(!buildSafety(visioned));
        QCOMPARE(q(*lastError()), QString("InvalidArgument: AestheticsScore must be null or in 0..1 but was 2.0."));
        QVERIFY(buildSafety(visioned.setAestheticsScore(1.0f)));
        QVERIFY(!buildSafety(VisionDescriptorsBuilder().setAestheticsScore(-1.0f)));
        QVERIFY(checkForException());
        clearLastException();
        QVERIFY(!checkForException());
        QVERIFY(buildSafety(VisionDescriptorsBuilder()));
    }

    void otherFailures()
    {
        QVERIFY(!runSafely([]() -> int { throw InvalidArgument(); }));
        QCOMPARE(q(*lastError()), QString("InvalidArgument: Unknown error"));
        QVERIFY(!runSafely([]() -> int { throw std::out_of_range("index 4"); }));
        QCOMPARE(q(*lastError()), QString("out_of_range: index 4"));
        QCOMPARE(*runSafely([] { return 42; }), 42);
        QVERIFY(!checkForException());
        // exhausted memory is fatal: it passes on, the slots stay empty
        bool passedOn = false;
        try {
            runSafely([]() -> int { throw std::bad_alloc(); });
        } catch (const std::bad_alloc&) {
            passedOn = true;
        }
        QVERIFY(passedOn);
        QVERIFY(!checkForException());
    }

    void slotsBelongToTheirThread()
    {
        // a failure on one thread is neither reported to nor cleared by another
        QVERIFY(!buildSafety(MediaItemBuilder()));
        bool otherSawFailure = true;
        bool otherKeptOwn = false;
        std::thread other([&] {
            otherSawFailure = checkForException();
            buildSafety(MediaItemBuilder().setId(MediaId("ok")).setWidth(1).setHeight(1));
            buildSafety(MediaItemBuilder().setId(MediaId("b")));
            otherKeptOwn = lastError() && lastError()->find("MediaId(value=b)") != std::string::npos;
        });
        other.join();
        QVERIFY(!otherSawFailure);
        QVERIFY(otherKeptOwn);
        QCOMPARE(q(*lastError()), QString("InvalidArgument: Required id was null."));
    }
};

RK_REGISTER_TEST(TestSafeOperations)
#include "TestSafeOperations.moc"
