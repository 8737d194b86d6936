#include "RkTesselOnnxRuntimeModelSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

RkTesselOnnxRuntimeModelSession::RkTesselOnnxRuntimeModelSession(QString resourcePath)
    : myResourcePath(std::move(resourcePath))
{
    myModel = loadModel();
}

RkTesselOnnxRuntimeModelSession::~RkTesselOnnxRuntimeModelSession()
{
    // An environment handed in may still serve the other model; one made here
    // goes with this object.
    if (myOwnsEnv)
        delete myEnv;
}

QByteArray RkTesselOnnxRuntimeModelSession::loadModel() const
{
    QFile file(myResourcePath);
    if (!file.exists()) {
        qDebug().noquote() << QCoreApplication::applicationDirPath();
        qWarning().noquote() << "model file does not exist:" << QFileInfo(file).absoluteFilePath();
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "failed to open model file";
        return QByteArray();
    }
    return file.readAll();
}

void RkTesselOnnxRuntimeModelSession::initializeEnvironment(Ort::Env* env)
{
    if (env) {
        if (env == myEnv)
            return;
        // An environment made here is released; one handed in may be shared
        // with the other model and stays.
        if (myOwnsEnv)
            delete myEnv;
        myEnv = env;
        myOwnsEnv = false;
        return;
    }
    if (!myEnv) {
        myEnv = new Ort::Env(Ort::LoggingLevel::Warning, "");
        myOwnsEnv = true;
    }
}

Ort::Env* RkTesselOnnxRuntimeModelSession::getEnv()
{
    initializeEnvironment(nullptr);
    return myEnv;
}

Ort::SessionOptions RkTesselOnnxRuntimeModelSession::createSessionOptions() const
{
    Ort::SessionOptions options;
    options.SetGraphOptimizationLevel(99)
        .SetExecutionMode(Ort::ExecutionMode::Sequential)
        .SetIntraOpNumThreads(1)
        .SetInterOpNumThreads(1);
    return options;
}

Ort::Session* RkTesselOnnxRuntimeModelSession::createSessionOnCPU()
{
    const Ort::SessionOptions options = createSessionOptions();
    Ort::Env* env = getEnv();
    return new Ort::Session(*env, myModel.constData(), size_t(myModel.size()), options);
}
