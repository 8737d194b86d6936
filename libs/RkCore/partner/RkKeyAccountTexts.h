#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include "RkCoreExport.h"
#include "RkSingleton.h"

// The words of the user interface that name the place of collection, the
// program, the default project file name and the disc image.
enum KeyAccountTextRole {
    ShopName = 0,
    ProgramName = 1,
    ProjectFileName = 2,
    DiscImageName = 3,
};

// One table of these words, translated once when first used, so that every
// dialog uses the same words.
class RKCORE_EXPORT RkKeyAccountTexts : public QObject, public RkSingleton<RkKeyAccountTexts>
{
    Q_OBJECT
    friend class RkSingleton<RkKeyAccountTexts>;

public:
    // Empty for a role outside the table.
    QString text(KeyAccountTextRole theRole) const;
    // The file-dialog filters for opening and saving projects.
    QString defaultFilenameLoad() const;
    QString defaultFilenameSave() const;
    QString defaultFilenameISO() const;

private:
    RkKeyAccountTexts();
    void initTexts();

    QMap<KeyAccountTextRole, QString> myTexts;
};
