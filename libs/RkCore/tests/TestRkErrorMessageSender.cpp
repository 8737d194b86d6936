#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "RkErrorMessageSender.h"
#include "RkTestRegistry.h"

class TestRkErrorMessageSender : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneInstanceAndDirectDelivery()
    {
        RkErrorMessageSender* sender = RkErrorMessageSender::instance();
        QVERIFY(sender);
        QCOMPARE(RkErrorMessageSender::instance(), sender);
        QSignalSpy spy(sender, &RkErrorMessageSender::send);
        emit sender->send(QStringLiteral("runtime failed"));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toString(), QString("runtime failed"));
    }

    void emittedFromWorkerArrivesInReceiverThread()
    {
        QObject receiver; // lives in this (the main) thread
        QThread* deliveredIn = nullptr;
        QString delivered;
        connect(RkErrorMessageSender::instance(), &RkErrorMessageSender::send, &receiver,
                [&](const QString& text) {
                    deliveredIn = QThread::currentThread();
                    delivered = text;
                });
        QThread* worker = QThread::create([] { emit RkErrorMessageSender::instance()->send("from worker"); });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QTRY_COMPARE(delivered, QString("from worker"));
        QCOMPARE(deliveredIn, QThread::currentThread());
    }
};

RK_REGISTER_TEST(TestRkErrorMessageSender)
#include "TestRkErrorMessageSender.moc"
