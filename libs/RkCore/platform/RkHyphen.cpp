#include "RkHyphen.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <vector>

#include <hyphen.h>

#include "RkDirectoryConfig.h"

namespace {

const QChar softHyphen(0x00AD);

QString withoutSoftHyphens(QString text)
{
    text.remove(softHyphen);
    return text;
}

// The replacement tables that the library may allocate for non-standard breaks.
struct Replacements
{
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    int size = 0;

    ~Replacements()
    {
        if (rep) {
            for (int i = 0; i < size; ++i)
                std::free(rep[i]);
        }
        std::free(rep);
        std::free(pos);
        std::free(cut);
    }
};

} // namespace

RkHyphen::RkHyphen()
{
    const QStringList paths = availableHyphenFilePaths();
    if (!paths.isEmpty())
        loadHyphenDict(paths.first());
}

RkHyphen::~RkHyphen()
{
    if (myDictionary)
        hnj_hyphen_free(myDictionary);
}

QString RkHyphen::dictionaryFolder() const
{
    return RkDirectoryConfig::instance()->resource(QStringLiteral("international/"), false);
}

QStringList RkHyphen::availableHyphenFilePaths() const
{
    QStringList paths;
    const QFileInfoList files =
        QDir(dictionaryFolder()).entryInfoList({QStringLiteral("hyph_*.dic")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
        paths.append(file.absoluteFilePath());
    return paths;
}

void RkHyphen::loadHyphenDict(const QString& path)
{
    if (myDictionary) {
        hnj_hyphen_free(myDictionary);
        myDictionary = nullptr;
    }
    myDictionary = hnj_hyphen_load(QFile::encodeName(path).constData());
    if (!myDictionary)
        qWarning().noquote() << "HYPHEN: failed to load" << path;
}

bool RkHyphen::hyphenationAvailable() const
{
    return myDictionary != nullptr;
}

QString RkHyphen::softHyphenate(const QString& word) const
{
    if (!myDictionary || word.isEmpty() || word.contains(QLatin1Char('=')))
        return word;
    QString lower = withoutSoftHyphens(word);
    const bool restoreCase = lower != lower.toLower();
    if (restoreCase)
        lower = lower.toLower();

    // The patterns are matched byte by byte in the dictionary's own character set
    // (its first line): a UTF-8 word against Latin-1 patterns would miss every
    // umlaut. A word the set cannot hold is left as it is.
    const bool utf8 = myDictionary->utf8 != 0;
    if (!utf8) {
        for (const QChar c : lower) {
            if (c.unicode() > 0xFF)
                return word;
        }
    }
    const QByteArray bytes = utf8 ? lower.toUtf8() : lower.toLatin1();
    const int size = int(bytes.size());
    if (size == 0)
        return word;

    std::vector<char> hyphens(size_t(size) + 5, 0);
    // Twice the word holds a break after every byte; a non-standard break may put
    // a replacement of up to MAX_CHARS bytes in place of the letters it cuts.
    std::vector<char> hyphenated(size_t(size) * (2 + MAX_CHARS) + 5, 0);
    Replacements replacements;
    replacements.size = size;
    const int failed = hnj_hyphen_hyphenate2(myDictionary, bytes.constData(), size, hyphens.data(),
                                             hyphenated.data(), &replacements.rep, &replacements.pos,
                                             &replacements.cut);
    if (failed)
        return word;

    const QByteArray result(hyphenated.data());
    QString text = utf8 ? QString::fromUtf8(result) : QString::fromLatin1(result);
    text.replace(QLatin1Char('='), softHyphen);
    if (restoreCase)
        return restoreCaseSensitivity(word, text);
    return text;
}

QString RkHyphen::restoreCaseSensitivity(const QString& word, const QString& hyphenated) const
{
    const QString letters = withoutSoftHyphens(word);
    // A non-standard break can change the letters (and their number); the word's
    // own spelling cannot be laid over it then, so the dictionary's form stands.
    if (withoutSoftHyphens(hyphenated).size() != letters.size())
        return hyphenated;
    QString result;
    result.reserve(hyphenated.size());
    qsizetype next = 0;
    for (const QChar c : hyphenated) {
        if (c == softHyphen)
            result.append(c);
        else
            result.append(letters.at(next++));
    }
    return result;
}

QString RkHyphen::hyphenDictCopyrightHtml() const
{
    const QFileInfoList files = QDir(dictionaryFolder())
                                    .entryInfoList({QStringLiteral("hyph_*_copyright.txt")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return QString();
    QFile file(files.first().absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
