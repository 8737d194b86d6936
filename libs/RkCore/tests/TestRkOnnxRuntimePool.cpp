#include <QTest>

#include <QThread>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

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
    std::counting_semaphore<INT_MAX> myStarted{0};
    std::counting_semaphore<INT_MAX> myGate{0};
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

// Standard threads and semaphores throughout, so a thread checker sees every
// ordering the test relies on.
bool acquired(std::counting_semaphore<INT_MAX>& semaphore, int count)
{
    for (int i = 0; i < count; ++i)
        if (!semaphore.try_acquire_for(std::chrono::seconds(10)))
            return false;
    return true;
}

void sendJobs(RkOnnxRuntimePool& pool, int count, std::vector<std::thread>& threads)
{
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&pool] {
            RatingJob job{QImage()};
            pool.sendToSessionPool(&job);
        });
}

void joinAll(std::vector<std::thread>& threads)
{
    for (std::thread& t : threads)
        t.join();
}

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
        QList<float> together(colours.size());
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] {
                for (int i = t; i < colours.size(); i += 8)
                    together[i] = rate(colours[i]);
            });
        joinAll(threads);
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
        std::vector<std::thread> threads;
        sendJobs(pool, 3, threads);
        QVERIFY(acquired(pool.myStarted, 2));
        QVERIFY(!pool.myStarted.try_acquire_for(std::chrono::milliseconds(50))); // the third is held back
        pool.myGate.release();
        QVERIFY(acquired(pool.myStarted, 1));
        pool.myGate.release(2);
        joinAll(threads);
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
        std::vector<std::thread> threads;
        sendJobs(pool, 2, threads);
        QVERIFY(acquired(pool.myStarted, 3));
        pool.myGate.release(2);
        joinAll(threads);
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
