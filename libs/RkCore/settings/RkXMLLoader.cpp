#include "RkXMLLoader.h"

#include <QDebug>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {
void warnParseError(const QString& theName, int theLine, int theColumn, const QString& theMessage)
{
    qWarning().noquote() << QStringLiteral("-- error parsing %1, line %2, column %3: %4")
                                .arg(theName)
                                .arg(theLine)
                                .arg(theColumn)
                                .arg(theMessage);
}

// Text and raw bytes are parsed alike: a failure is warned about with its place,
// which is also handed back for a closer report.
template <typename Content>
bool nestingWithin(const Content& theContent, int theMaximum, QString* theMessage)
{
    QXmlStreamReader reader(theContent);
    // Prefixes are taken as they are, as by the DOM parser: an undeclared one is no
    // reason to stop counting.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > theMaximum) {
                if (theMessage)
                    *theMessage = QStringLiteral("elements nested deeper than %1 levels at line %2, column %3")
                                      .arg(theMaximum)
                                      .arg(reader.lineNumber())
                                      .arg(reader.columnNumber());
                return false;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return true;
}

template <typename Content>
bool parseInto(QDomDocument& document, const QString& theName, const Content& theContent, int& line, int& column)
{
    QString message;
    if (!nestingWithin(theContent, RkXMLLoader::theMaximumNesting, &message)) {
        qWarning().noquote() << QStringLiteral("-- error parsing %1: %2").arg(theName, message);
        return false;
    }
    if (document.setContent(theContent, false, &message, &line, &column))
        return true;
    warnParseError(theName, line, column, message);
    return false;
}
} // namespace

QDomDocument RkXMLLoader::loadDocument(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    QFile xmlFile(path);
    if (!xmlFile.open(QIODevice::ReadOnly)) {
        qWarning() << "-- unable to open file: " << path.toLocal8Bit();
        return QDomDocument();
    }
    return parse(path, readFileContent(xmlFile));
}

QDomElement RkXMLLoader::loadDocumentElement(const QFileInfo& file)
{
    return loadDocument(file).documentElement();
}

QString RkXMLLoader::readFileContent(QFile& file)
{
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    stream.setAutoDetectUnicode(true);
    const QString content = stream.readAll();
    file.close();
    return content;
}

QDomDocument RkXMLLoader::parse(const QString& theName, const QString& theContent)
{
    QDomDocument document;
    int line = 0;
    int column = 0;
    if (parseInto(document, theName, theContent, line, column))
        return document;
    // A refusal before parsing has no place to show.
    if (line < 1)
        return QDomDocument();

    QString content = theContent;
    content.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QStringList lines = content.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    const QString offending = (line >= 1 && line <= lines.size()) ? lines.at(line - 1) : QString();
    qWarning().noquote() << QStringLiteral("-- line: ") + offending;
    qWarning().noquote() << QStringLiteral("-- here: ") + QString(qMax(column, 0), QLatin1Char(' ')) + QLatin1Char('^');
    return QDomDocument();
}

QDomDocument RkXMLLoader::parse(const QString& theName, const QByteArray& theContent)
{
    QDomDocument document;
    int line = 0;
    int column = 0;
    return parseInto(document, theName, theContent, line, column) ? document : QDomDocument();
}

bool RkXMLLoader::checkNesting(const QByteArray& theContent, QString* theMessage, int theMaximum)
{
    return nestingWithin(theContent, theMaximum, theMessage);
}

bool RkXMLLoader::checkNesting(const QString& theContent, QString* theMessage, int theMaximum)
{
    return nestingWithin(theContent, theMaximum, theMessage);
}
