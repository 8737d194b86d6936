#pragma once

#include <QFileInfo>
#include <QHash>
#include <QString>

#include "RkXMLExport.h"

// Reads and writes the small translation source files (TS 2.1, one context
// "Translations") in which texts that arrive at run time are kept with their
// translations into the current user-interface language.
class RKXML_EXPORT RkTSFileCreator
{
public:
    using Translations = QHash<QString, QString>;

    RkTSFileCreator();
    ~RkTSFileCreator();

    // Source text -> translation from the first context of the file; messages
    // with an empty source or translation are left out. A missing or
    // unreadable file gives an empty table.
    Translations readTranslations(const QFileInfo& file) const;
    // Replaces the file's whole content with the table. The previous file
    // stays untouched when the new one cannot be written completely; the
    // result tells whether it was written.
    bool save(const QFileInfo& file, const Translations& translations) const;
    // Adds the table to the file's translations and rewrites the file. True
    // when the table brought anything new or different and the file with it
    // was written.
    bool merge(const QFileInfo& file, const Translations& translations) const;
};
