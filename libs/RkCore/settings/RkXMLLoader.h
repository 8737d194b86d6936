#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QString>

#include "RkCoreExport.h"

class QFile;

// Reads XML files and texts into DOM documents. Parse errors are reported as
// warnings with the name, line and column, and for texts with the offending
// line and a marker under the column. Keeps no state; usable from any thread.
class RKCORE_EXPORT RkXMLLoader
{
public:
    RkXMLLoader() = delete;

    // The parsed document; an empty document when the file cannot be opened or parsed.
    static QDomDocument loadDocument(const QFileInfo& file);
    // The document element of loadDocument(); null on any failure.
    static QDomElement loadDocumentElement(const QFileInfo& file);
    // The whole remaining content as text (UTF-8 unless a byte-order mark says
    // otherwise); the file is closed afterwards.
    static QString readFileContent(QFile& file);
    // theName is used in messages only.
    static QDomDocument parse(const QString& theName, const QString& theContent);
    // The parser detects the encoding of the bytes itself.
    static QDomDocument parse(const QString& theName, const QByteArray& theContent);

    // The deepest nesting of elements a document may have. Deeper documents are
    // refused before a DOM is built: building and walking such a DOM takes minutes
    // or exhausts the stack, and files come from outside.
    static constexpr int theMaximumNesting = 256;
    // A streaming pass over the content: false, with a message naming the line and
    // column, when elements nest deeper than the maximum. Malformed content passes;
    // the DOM parser reports it.
    static bool checkNesting(const QByteArray& theContent, QString* theMessage = nullptr,
                             int theMaximum = theMaximumNesting);
    static bool checkNesting(const QString& theContent, QString* theMessage = nullptr,
                             int theMaximum = theMaximumNesting);
};
