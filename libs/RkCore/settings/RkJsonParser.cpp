#include "RkJsonParser.h"

#include <QDebug>
#include <QFile>
#include <QJsonObject>
#include <QObject>

QJsonDocument RkJsonParser::jsonDocument(const QByteArray& bytes, QJsonParseError* error)
{
    return QJsonDocument::fromJson(QString::fromUtf8(bytes).toUtf8(), error);
}

QJsonDocument RkJsonParser::loadDocument(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = jsonDocument(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << error.errorString() << "at offset" << error.offset;
        return QJsonDocument();
    }
    return document;
}

QJsonDocument RkJsonParser::loadDocument(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning() << "unable to open file:" << path;
        return QJsonDocument();
    }
    QJsonParseError error;
    const QJsonDocument document = jsonDocument(input.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << path << error.errorString() << "at offset" << error.offset;
        return QJsonDocument();
    }
    return document;
}

QJsonArray RkJsonParser::createMenuJson(const QString& id)
{
    QJsonArray menu;
    menu.append(QJsonObject{{QStringLiteral("action"), QStringLiteral("loadproposal:%1").arg(id)},
                            {QStringLiteral("title"), QObject::tr("Öffnen")}});
    menu.append(QJsonObject{{QStringLiteral("action"), QStringLiteral("deleteproposal:%1").arg(id)},
                            {QStringLiteral("title"), QObject::tr("Löschen")}});
    return menu;
}
