#pragma once

#include <QFileInfo>
#include <QRecursiveMutex>
#include <QSet>
#include <memory>

#include "RkSpellChecker.h"

class Hunspell;

// Spell checking through the Hunspell library with the dictionary chosen in
// the text settings and the user's own word list.
class RKMODELBASE_EXPORT RkHunSpell : public RkSpellChecker
{
public:
    RkHunSpell();
    ~RkHunSpell() override;

    bool spell(const QString& word, QTextDocument* document) override;
    QStringList suggest(const QString& word, QTextDocument* document) override;
    using RkSpellChecker::suggest;
    void addWord(const QString& word) override;
    void ignoreWord(const QString& word, QTextDocument* document) override;
    bool enabled() const override { return myEnabled; }
    QString version() const override;
    void updateDictionary() override;

    Hunspell* hunSpell();
    QFileInfo localWordsFile() const;
    static bool dictonariesAvailable(const QString& dicPath, const QString& affPath);

private:
    static QRecursiveMutex myMutex;

    std::unique_ptr<Hunspell> myHunspell;
    bool myEnabled;
    QSet<QString> myIgnoredWords;
};
