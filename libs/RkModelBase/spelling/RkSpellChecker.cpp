#include "RkSpellChecker.h"

#include <QMutex>
#include <QTextDocument>
#include <atomic>

#include "RkHunSpell.h"

QStringList RkSpellChecker::suggest(const QTextCursor& cursor, QTextDocument* document)
{
    return suggest(cursor.selectedText(), document);
}

QList<RkSpellCheckerPosition> RkSpellChecker::wrongWords(const QString& text, QTextDocument* document)
{
    QList<RkSpellCheckerPosition> positions;
    QTextDocument plain;
    plain.setPlainText(text);
    QTextCursor cursor(&plain);
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::StartOfWord);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    bool atEnd = false;
    while (!atEnd) {
        atEnd = cursor.atEnd();
        QString word = cursor.selectedText();
        word.remove(QChar(0x00AD));
        if (word.size() > 1 && word.at(0).isLetter() && !spell(word, document))
            positions.append(RkSpellCheckerPosition(cursor.selectionStart(),
                                                    cursor.selectionEnd() - cursor.selectionStart()));
        if (cursor.hasSelection())
            cursor.setPosition(cursor.selectionEnd());
        else
            cursor.movePosition(QTextCursor::NextWord);
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    }
    return positions;
}

bool RkSpellChecker::isWrong(int position, QTextDocument* document)
{
    for (const RkSpellCheckerPosition& span : wrongWords(document->toPlainText(), document))
        if (span.contains(position))
            return true;
    return false;
}

RkSpellChecker* RkSpellChecker::instance()
{
    static std::atomic<RkSpellChecker*> theInstance{nullptr};
    static QMutex theMutex;
    if (RkSpellChecker* existing = theInstance.load(std::memory_order_acquire))
        return existing;
    QMutexLocker lock(&theMutex);
    if (!theInstance.load(std::memory_order_relaxed))
        theInstance.store(new RkHunSpell, std::memory_order_release);
    return theInstance.load(std::memory_order_relaxed);
}
