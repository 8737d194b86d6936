#include "RkFileEncoder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "RkDirectoryName.h"
#include "RkFileHandler.h"

namespace {

constexpr char marker = 'x';
// Fillers go into the text from this position on, every interval characters,
// only within the leading part and never into the last characters, and only
// when the text is longer than the threshold.
constexpr qsizetype fillerStart = 7;
constexpr qsizetype fillerInterval = 61;
constexpr qsizetype fillerBound = 8192;
constexpr qsizetype untouchedEnd = 24;
constexpr qsizetype fillerThreshold = 96;

} // namespace

const QString RkFileEncoder::myGarbageChars = RkFileEncoder::createGargabeChars();

QString RkFileEncoder::createGargabeChars()
{
    QString table;
    for (char c = 'g'; c <= 'z'; ++c)
        table.append(QLatin1Char(c));
    for (char c = 'G'; c <= 'Z'; ++c)
        table.append(QLatin1Char(c));
    return table;
}

QByteArray RkFileEncoder::encodeCLPData(const QByteArray& data)
{
    QByteArray text = data.toHex();
    text.prepend(marker);
    if (text.size() > fillerThreshold) {
        const QString& garbage = myGarbageChars;
        for (qsizetype position = fillerStart;
             position < qMin(fillerBound, text.size() - untouchedEnd); position += fillerInterval)
            text.insert(position, char(garbage.at(position % garbage.size()).toLatin1()));
    }
    return text;
}

QByteArray RkFileEncoder::decodeCLPData(const QByteArray& scrambled)
{
    // The decoder skips every character that is no hexadecimal digit.
    return QByteArray::fromHex(scrambled.mid(1));
}

QByteArray RkFileEncoder::decodeCLPData(const QFileInfo& file)
{
    return decodeCLPData(RkFileHandler::readBinaryFile(file));
}

QFileInfo RkFileEncoder::encodedFilenameCLP(const QFileInfo& file)
{
    QString name = file.fileName();
    name.replace(QStringLiteral(".svg"), QStringLiteral(".clp"));
    name.replace(QStringLiteral("Fotolia"), QStringLiteral("art"));
    return QFileInfo(QDir(file.path()), name);
}

QByteArray RkFileEncoder::encodeAndCopyCLP(const QFileInfo& file)
{
    const QString svgPath = file.absoluteFilePath();
    const QDateTime created = QFileInfo(svgPath).birthTime();
    const QFileInfo scrambled = encodedFilenameCLP(file);
    const QString clpPath = scrambled.absoluteFilePath();

    QByteArray content;
    if (QFileInfo::exists(clpPath)) {
        content = decodeCLPData(QFileInfo(clpPath));
        if (QFileInfo::exists(svgPath))
            QFile::remove(svgPath);
    } else {
        QFile svg(svgPath);
        const bool readable = svg.open(QIODevice::ReadOnly);
        if (readable) {
            content = svg.readAll();
            svg.close();
        }
        const QString decorations = RkDirectoryName(DIRECTORY_DECORATIONS).name();
        // An SVG file that cannot be read has nothing to scramble: it stays.
        if (readable && scrambled.absolutePath().contains(decorations, Qt::CaseSensitive)
            && RkFileHandler::writeBinaryFile(QFileInfo(clpPath), encodeCLPData(content)))
            QFile::remove(svgPath);
    }

    // Without a time from the SVG file (it was gone already) the scrambled
    // file keeps its own.
    QFile clp(clpPath);
    if (created.isValid() && clp.open(QIODevice::ReadOnly)) {
        clp.setFileTime(created, QFileDevice::FileModificationTime);
        clp.setFileTime(created, QFileDevice::FileBirthTime);
    }
    return content;
}
