#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#include "RkCoreExport.h"

// JSON loading with logged parse errors; re-entrant.
class RKCORE_EXPORT RkJsonParser
{
public:
    // Invalid UTF-8 sequences become replacement characters before parsing.
    static QJsonDocument jsonDocument(const QByteArray& bytes, QJsonParseError* error);
    static QJsonDocument loadDocument(const QByteArray& bytes);
    static QJsonDocument loadDocument(const QFileInfo& file);
    // The menu of a book proposal: open and delete actions for the id.
    static QJsonArray createMenuJson(const QString& id);
};
