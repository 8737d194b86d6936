#pragma once

#include <QByteArray>
#include <QString>

#include "OrtEnv.h"
#include "OrtSession.h"
#include "OrtSessionOptions.h"
#include "RkTesselExport.h"

// A model carried as a resource of the library: its bytes, read once and kept
// for the life of the process, and the environment its sessions are made in.
// It makes sessions on request and keeps none; the session pools keep them.
class RKTESSEL_EXPORT RkTesselOnnxRuntimeModelSession
{
public:
    virtual ~RkTesselOnnxRuntimeModelSession();

    // The model file's bytes, or empty (with a warning) when the resource is
    // missing or unreadable.
    QByteArray loadModel() const;
    const QByteArray& modelBytes() const { return myModel; }

    // Adopts env, or with null makes sure an environment exists. An adopted
    // environment may be shared with the other model: it is never released here.
    void initializeEnvironment(Ort::Env* env);
    Ort::Env* getEnv();

    Ort::SessionOptions createSessionOptions() const;
    // A new session of its own for the caller, who owns it. Fails with
    // Ort::Exception when the model could not be loaded.
    Ort::Session* createSessionOnCPU();
    Ort::Session* createSession() { return createSessionOnCPU(); }

protected:
    explicit RkTesselOnnxRuntimeModelSession(QString resourcePath);

private:
    QString myResourcePath;
    Ort::Env* myEnv = nullptr;
    bool myOwnsEnv = false;
    QByteArray myModel;
};
