#include "RkHunSpell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>
#include <hunspell.hxx>

#include "RkDirectoryConfig.h"
#include "RkFileHandler.h"
#include "RkSpellCheckerConfig.h"
#include "RkTextSettings.h"

QRecursiveMutex RkHunSpell::myMutex;

namespace {
bool inMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// Checks may run while a caller holds the engine's lock (the highlighter does
// during layout): the box is posted to the event loop, so that it never opens
// inside the lock.
void postWarning(const QString& text)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [text]() {
            QMessageBox::warning(nullptr, QCoreApplication::translate("RkHunSpell", "Warnung"), text,
                                 QMessageBox::Ok);
        },
        Qt::QueuedConnection);
}
} // namespace

RkHunSpell::RkHunSpell() : myEnabled(RkSpellCheckerConfig::instance()->useHunSpell()) {}

RkHunSpell::~RkHunSpell() = default;

Hunspell* RkHunSpell::hunSpell()
{
    QMutexLocker lock(&myMutex);
    if (myHunspell)
        return myHunspell.get();
    const QString dic = RkTextSettings::instance()->spellCheckingDictionary();
    QString aff = dic;
    aff.replace(QRegularExpression(QStringLiteral("dic$")), QStringLiteral("aff"));
    if (!dictonariesAvailable(dic, aff))
        return nullptr;
    myHunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    const QFileInfo words = localWordsFile();
    if (words.exists())
        for (const QString& word : RkFileHandler::readTextFile(words))
            myHunspell->add(word.toStdString());
    return myHunspell.get();
}

bool RkHunSpell::dictonariesAvailable(const QString& dicPath, const QString& affPath)
{
    if (QFileInfo::exists(dicPath) && QFileInfo::exists(affPath)) {
        QFile file(dicPath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString firstLine = QString::fromUtf8(file.readLine(16));
        file.close();
        bool ok = false;
        firstLine.trimmed().toInt(&ok, 10);
        if (ok)
            return true;
        if (inMainThread())
            postWarning(QCoreApplication::translate(
                            "RkHunSpell",
                            "Die Datei %1 ist keine gültige Wörterbuchdatei. Die Rechtschreibprüfung wird deaktiviert.")
                            .arg(dicPath));
    } else if (inMainThread()) {
        postWarning(QCoreApplication::translate("RkHunSpell", "Die Wörterbuchdateien %1 und %2 sind nicht vorhanden. "
                                                              "Die Rechtschreibprüfung wird deaktiviert.")
                        .arg(dicPath, affPath));
    }
    RkTextSettings::instance()->setSpellChecking(false);
    return false;
}

bool RkHunSpell::spell(const QString& word, QTextDocument*)
{
    if (!myEnabled || !RkTextSettings::instance()->spellChecking())
        return true;
    QMutexLocker lock(&myMutex);
    Hunspell* engine = hunSpell();
    if (!engine)
        return true;
    if (myIgnoredWords.contains(word))
        return true;
    return engine->spell(word.toStdString());
}

QStringList RkHunSpell::suggest(const QString& word, QTextDocument*)
{
    QStringList suggestions;
    if (!myEnabled)
        return suggestions;
    QMutexLocker lock(&myMutex);
    Hunspell* engine = hunSpell();
    if (!engine)
        return suggestions;
    for (const std::string& suggestion : engine->suggest(word.toStdString()))
        suggestions.append(QString::fromStdString(suggestion));
    return suggestions;
}

void RkHunSpell::addWord(const QString& word)
{
    if (!myEnabled)
        return;
    {
        QMutexLocker lock(&myMutex);
        Hunspell* engine = hunSpell();
        if (!engine)
            return;
        engine->add(word.toStdString());
    }
    const QFileInfo words = localWordsFile();
    const QDir folder = words.absoluteDir();
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
        qWarning() << " --" << folder.absolutePath() << "could not be create";
    QFile file(words.absoluteFilePath());
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream << word << '\n';
}

void RkHunSpell::ignoreWord(const QString& word, QTextDocument*)
{
    QMutexLocker lock(&myMutex);
    myIgnoredWords.insert(word);
}

QString RkHunSpell::version() const
{
    return myEnabled ? QStringLiteral("Hunspell Version 1.7.0") : QString();
}

void RkHunSpell::updateDictionary()
{
    QMutexLocker lock(&myMutex);
    myHunspell.reset();
}

QFileInfo RkHunSpell::localWordsFile() const
{
    return QFileInfo(RkDirectoryConfig::instance()->userDictionary().filePath(QStringLiteral("mywords.txt")));
}
