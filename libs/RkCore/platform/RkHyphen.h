#pragma once

#include <QString>
#include <QStringList>

#include "RkCoreExport.h"
#include "RkSingleton.h"

struct _HyphenDict;

// Soft hyphens (U+00AD) at the break points of a word, from the first pattern
// dictionary "hyph_*.dic" in the resource folder "international/". The
// process-wide instance keeps its dictionary to the end of the process; an
// instance of its own (for the dictionary's notice text) keeps it while it lives.
class RKCORE_EXPORT RkHyphen : public RkSingleton<RkHyphen>
{
public:
    RkHyphen();
    ~RkHyphen();
    RkHyphen(const RkHyphen&) = delete;
    RkHyphen& operator=(const RkHyphen&) = delete;

    void setupInstance() override {}

    QStringList availableHyphenFilePaths() const;
    // Replaces the loaded dictionary; only while the object is being set up.
    void loadHyphenDict(const QString& path);
    bool hyphenationAvailable() const;
    QString softHyphenate(const QString& word) const;
    // The hyphenated form spelled with the letters of the word.
    QString restoreCaseSensitivity(const QString& word, const QString& hyphenated) const;
    QString hyphenDictCopyrightHtml() const;

private:
    QString dictionaryFolder() const;

    _HyphenDict* myDictionary = nullptr;
};
