#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include "RkCoreExport.h"

// Clip-art SVG files of the decorations folder are kept on disk scrambled, with
// the extension ".clp": the bytes as lower-case hexadecimal text behind a marker
// character, with filler letters (no hexadecimal digits) strewn into its first part.
class RKCORE_EXPORT RkFileEncoder
{
public:
    RkFileEncoder() = delete;

    static QByteArray encodeCLPData(const QByteArray& data);
    static QByteArray decodeCLPData(const QByteArray& scrambled);
    static QByteArray decodeCLPData(const QFileInfo& file);
    // flower.svg gives flower.clp, Fotolia_123.svg gives art_123.clp, in the same folder.
    static QFileInfo encodedFilenameCLP(const QFileInfo& file);
    static QString createGargabeChars();
    // The plain bytes of the SVG file. Inside the decorations folder the SVG file
    // is replaced by its scrambled file, which keeps the SVG file's time stamps.
    static QByteArray encodeAndCopyCLP(const QFileInfo& file);

private:
    static const QString myGarbageChars;
};
