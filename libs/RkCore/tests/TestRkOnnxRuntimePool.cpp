#include <QTest>

#include <QSemaphore>
#include <QThread>
#include <QtConcurrent>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "OrtSession.h"
#include "RkOnnxRuntimePool.h"
#include "RkTestRegistry.h"
#include "RkTesselNetAiEvaluator.h"
#include "RkTesselOnnxRuntimeTesselNetSession.h"

namespace {
// A photo to rate and the aesthetics score the model gives it.
class RatingJob : public RkOnnxRuntimeParameterBase
{
public:
    explicit RatingJob(QImage image) : myImage(std::move(image)) {}
    QImage myImage;
    float myScore = -1.0f;
};

// Rates photos with the vision model on sessions of its own.
class RatingPool : public RkOnnxRuntimePool
{
protected:
    Ort::Session* createSession() const override
    {
        return RkTesselOnnxRuntimeTesselNetSession::instance()->createSession();
    }
    void useOnnxSession(RkOnnxRuntimeParameterBase* parameter) override
    {
        auto* job = static_cast<RatingJob*>(parameter);
        job->myScore = RkTesselNetAiEvaluator().evaluate(job->myImage, *job->session()).aestheticsScore;
    }
};

// Jobs that wait until the test lets them go, counting how many run at once;
// session creation can be made to fail after a number of sessions.
class GatedPool : public RkOnnxRuntimePool
{
public:
    QSemaphore myStarted;
    QSemaphore myGate;
    std::atomic<int> myRunning{0};
    std::atomic<int> myMostAtOnce{0};
    std::atomic<int> myRuns{0};
    int myFailAfter = 1000;
    mutable int myMade = 0;
    bool myThrow = false;

protected:
    Ort::Session* createSession() const override
    {
        if (myMade == myFailAfter)
            throw std::runtime_error("no more sessions");
        ++myMade;
        return RkTesselOnnxRuntimeTesselNetSession::instance()->createSession();
    }
    void useOnnxSession(RkOnnxRuntimeParameterBase* parameter) override
    {
        QVERIFY(parameter->session());
        const int now = ++myRunning;
        int most = myMostAtOnce.load();
        while (now > most && !myMostAtOnce.compare_exchange_weak(most, now)) {
        }
        ++myRuns;
        myStarted.release();
        myGate.acquire();
        --myRunning;
        if (myThrow)
            throw std::runtime_error("job failed");
    }
};

float expectedScore(QRgb colour)
{
    // The stand-in's aesthetics head: sigmoid(2 * mean of the prepared pixels + 0.25).
    const float mean = ((qRed(colour) + qGreen(colour) + qBlue(colour)) / 127.5f - 3.0f) / 3.0f;
    return 1.0f / (1.0f + std::exp(-(2.0f * mean + 0.25f)));
}
} // namespace

class TestRkOnnxRuntimePool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Many threads rating different photos at once each get their own photo's
    // score: the same as when the photos are rated one after the other.
    void concurrentJobsKeepTheirResults()
    {
        RatingPool pool;
        pool.createSessions(2);
        QList<QRgb> colours;
        for (int i = 0; i < 64; ++i)
            colours << qRgb((i * 37) % 256, (i * 91) % 256, (i * 13) % 256);
        const auto rate = [&pool](QRgb colour) {
            QImage image(224, 224, QImage::Format_RGB32);
            image.fill(colour);
            RatingJob job(image);
            pool.sendToSessionPool(&job);
            return job.myScore;
        };
        QList<float> alone;
        for (QRgb colour : std::as_const(colours))
            alone << rate(colour);
        QThreadPool threads;
        threads.setMaxThreadCount(8);
        const QList<float> together = QtConcurrent::blockingMapped(&threads, colours, rate);
        for (int i = 0; i < colours.size(); ++i) {
            // The stand-in's aesthetics head follows the photo's mean colour.
            QVERIFY2(std::abs(alone[i] - expectedScore(colours[i])) < 1e-3f, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(together[i] - alone[i]) < 1e-6f, qPrintable(QString::number(i)));
        }
        QVERIFY(alone[1] != alone[2]);
    }

    void withoutSessionsNothingRuns()
    {
        GatedPool pool;
        RatingJob job{QImage()};
        pool.sendToSessionPool(&job);
        QCOMPARE(pool.myRuns.load(), 0);
        QVERIFY(!job.session());

        pool.createSessions(1);
        pool.deleteSessions();
        pool.sendToSessionPool(&job);
        QCOMPARE(pool.myRuns.load(), 0);
    }

    // Two permits: two jobs run, the third waits for one to end.
    void permitsBoundTheJobsRunningAtOnce()
    {
        if (QThread::idealThreadCount() < 2)
            QSKIP("needs two processor threads");
        GatedPool pool;
        pool.createSessions(2);
        QThreadPool threads;
        threads.setMaxThreadCount(3);
        for (int i = 0; i < 3; ++i)
            threads.start([&pool] {
                RatingJob job{QImage()};
                pool.sendToSessionPool(&job);
            });
        QVERIFY(pool.myStarted.tryAcquire(2, 10000));
        QVERIFY(!pool.myStarted.tryAcquire(1, 50)); // the third is held back
        pool.myGate.release();
        QVERIFY(pool.myStarted.tryAcquire(1, 10000));
        pool.myGate.release(2);
        threads.waitForDone();
        QCOMPARE(pool.myRuns.load(), 3);
        QCOMPARE(pool.myMostAtOnce.load(), 2);
    }

    // A failing job gives its session and permit back: the pool still runs two at once.
    void failingJobKeepsThePool()
    {
        if (QThread::idealThreadCount() < 2)
            QSKIP("needs two processor threads");
        GatedPool pool;
        pool.createSessions(2);
        pool.myThrow = true;
        pool.myGate.release();
        RatingJob failing{QImage()};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, pool.sendToSessionPool(&failing));
        pool.myThrow = false;
        QThreadPool threads;
        threads.setMaxThreadCount(2);
        for (int i = 0; i < 2; ++i)
            threads.start([&pool] {
                RatingJob job{QImage()};
                pool.sendToSessionPool(&job);
            });
        QVERIFY(pool.myStarted.tryAcquire(3, 10000));
        pool.myGate.release(2);
        threads.waitForDone();
        QCOMPARE(pool.myMostAtOnce.load(), 2);
    }

    // Sessions made before a failure stay usable, one permit each.
    void failedSessionCreationKeepsWhatWasMade()
    {
        GatedPool pool;
        pool.myFailAfter = 1;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, pool.createSessions(2));
        pool.myGate.release();
        RatingJob job{QImage()};
        pool.sendToSessionPool(&job);
        QCOMPARE(pool.myRuns.load(), 1);
        QVERIFY(job.session());
    }
};

RK_REGISTER_TEST(TestRkOnnxRuntimePool)
#include "TestRkOnnxRuntimePool.moc"
