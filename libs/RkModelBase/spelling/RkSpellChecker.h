#pragma once

#include <QList>
#include <QStringList>
#include <QTextCursor>

#include "RkModelBaseExport.h"
#include "RkSpellCheckerPosition.h"

class QTextDocument;

// The interface of spell checking, with the common search for misspelt words.
class RKMODELBASE_EXPORT RkSpellChecker
{
public:
    virtual bool spell(const QString& word, QTextDocument* document) = 0;
    virtual QStringList suggest(const QString& word, QTextDocument* document) = 0;
    virtual QStringList suggest(const QTextCursor& cursor, QTextDocument* document);
    virtual void addWord(const QString& word) = 0;
    virtual void ignoreWord(const QString& word, QTextDocument* document) = 0;
    virtual bool enabled() const = 0;
    virtual QString version() const = 0;
    virtual void updateDictionary() {}
    virtual QList<RkSpellCheckerPosition> wrongWords(const QString& text, QTextDocument* document);
    virtual ~RkSpellChecker() = default;

    bool isWrong(int position, QTextDocument* document);
    static RkSpellChecker* instance();
};
