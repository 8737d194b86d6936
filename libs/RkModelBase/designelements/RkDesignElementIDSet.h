#pragma once

#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include "RkDesignElementID.h"
#include "RkModelBaseExport.h"

// A set of design element numbers with its file, list and comma-separated
// forms. Every output walks the set in its hash order.
class RKMODELBASE_EXPORT RkDesignElementIDSet : public QSet<RkDesignElementID>
{
public:
    RkDesignElementIDSet() = default;
    RkDesignElementIDSet(const QSet<RkDesignElementID>& other);
    explicit RkDesignElementIDSet(const RkDesignElementID& id);
    virtual ~RkDesignElementIDSet();

    // Writes the set file through a safe save; the outcome is not reported.
    void save(const QFileInfo& file) const;
    // Replaces the content by the valid numbers of the set file; a missing or
    // broken file gives the empty set.
    void load(const QFileInfo& file);

    QStringList toStringList(bool forServer) const;
    QString toCSV(bool forServer) const;

    static RkDesignElementIDSet parse(const QString& commaSeparated);
    static RkDesignElementIDSet parse(const QStringList& texts);
    // The numbers found in names such as "image_0012.png".
    static RkDesignElementIDSet guessDesignElementIDs(const QSet<QString>& names);
};

Q_DECLARE_METATYPE(RkDesignElementIDSet)
