#pragma once

#include <QMutex>
#include <QSet>

#include "RkProjectIdentifier.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// The identifiers whose projects exist in saved form, for this process run only.
// Reached from the graphical thread and from background loaders alike.
class RKXML_EXPORT RkProjectIdentifierRegistry : public RkSingleton<RkProjectIdentifierRegistry>
{
    friend class RkSingleton<RkProjectIdentifierRegistry>;

public:
    void finalize(const RkProjectIdentifier& identifier);
    bool isFinalized(const RkProjectIdentifier& identifier) const;

private:
    RkProjectIdentifierRegistry() = default;

    mutable QMutex myMutex;
    QSet<RkProjectIdentifier> myFinalIdentifiers;
};
