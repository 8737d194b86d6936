#pragma once

#include <QHashFunctions>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "RkBackgroundJob.h"

// A job for the scheduler tests: named (equal names are the same work), with
// resources, a body and an optional readiness switch.
class RkBackgroundTestJob : public RkBackgroundJob
{
public:
    explicit RkBackgroundTestJob(QString name, std::function<bool()> body = {},
                                 RkResourceIDSet resources = {},
                                 std::shared_ptr<std::atomic<bool>> ready = {})
        : myName(std::move(name)), myBody(std::move(body)), myResources(std::move(resources)),
          myReady(std::move(ready))
    {
    }

    RkBackgroundJob* clone() const override { return new RkBackgroundTestJob(*this); }
    RkResourceIDSet resources() const override { return myResources; }
    bool doStuff() const override { return myBody ? myBody() : true; }
    bool operator==(const RkBackgroundJob& other) const override
    {
        const auto* job = dynamic_cast<const RkBackgroundTestJob*>(&other);
        return job && job->myName == myName;
    }
    quint64 hash() const override { return qHash(myName, 0); }
    bool isReady() const override { return !myReady || myReady->load(); }

private:
    QString myName;
    std::function<bool()> myBody;
    RkResourceIDSet myResources;
    std::shared_ptr<std::atomic<bool>> myReady;
};
