#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>

#include "RkCalendariumContentKey.h"
#include "RkSVGCompilerInstructions.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// Keeps the calendar instructions built for each content key, so that the
// instruction factory runs once per key and not once per rendering. Emptied
// when the user's calendar entries change.
class RKXML_EXPORT RkSVGCompilerInstructionsCache : public QObject,
                                                    public RkSingleton<RkSVGCompilerInstructionsCache>
{
    Q_OBJECT
    friend class RkSingleton<RkSVGCompilerInstructionsCache>;

public:
    ~RkSVGCompilerInstructionsCache() override;

    // Built on the first request; the mutex is held while the factory builds,
    // so no key is built twice.
    RkSVGCompilerInstructions instructions(const RkCalendariumContentKey& key);
    RkSVGCompilerInstructions createInstructions(const RkCalendariumContentKey& key) const;

public Q_SLOTS:
    void clear();

private:
    RkSVGCompilerInstructionsCache();

    QMutex myMutex;
    QHash<RkCalendariumContentKey, RkSVGCompilerInstructions> myTable;
};
