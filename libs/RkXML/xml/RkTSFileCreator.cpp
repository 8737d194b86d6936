#include "RkTSFileCreator.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSaveFile>

#include "RkLocaleAndTranslationManager.h"
#include "RkXMLLoader.h"

namespace {
const QString STR_CONTEXT = QStringLiteral("context");
const QString STR_MESSAGE = QStringLiteral("message");
const QString STR_SOURCE = QStringLiteral("source");
const QString STR_TRANSLATION = QStringLiteral("translation");
} // namespace

RkTSFileCreator::RkTSFileCreator() = default;

RkTSFileCreator::~RkTSFileCreator() = default;

RkTSFileCreator::Translations RkTSFileCreator::readTranslations(const QFileInfo& file) const
{
    Translations translations;
    const QDomDocument document = RkXMLLoader::loadDocument(file);
    const QDomElement context = document.documentElement().firstChildElement(STR_CONTEXT);
    for (QDomElement message = context.firstChildElement(STR_MESSAGE); !message.isNull();
         message = message.nextSiblingElement(STR_MESSAGE)) {
        const QString source = message.firstChildElement(STR_SOURCE).text().simplified();
        const QString translation = message.firstChildElement(STR_TRANSLATION).text().simplified();
        if (!source.isEmpty() && !translation.isEmpty())
            translations.insert(source, translation);
    }
    return translations;
}

bool RkTSFileCreator::save(const QFileInfo& file, const Translations& translations) const
{
    QString text;
    text += QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    text += QStringLiteral("<!DOCTYPE TS>\n");
    text += QStringLiteral("<TS version=\"2.1\" language=\"%1\">\n")
                .arg(RkLocaleAndTranslationManager::instance()->languageCode());
    text += QStringLiteral("<context>\n");
    text += QStringLiteral("    <name>Translations</name>\n");
    for (auto it = translations.constBegin(); it != translations.constEnd(); ++it) {
        text += QStringLiteral("    <message>\n");
        text += QStringLiteral("        <source>%1</source>\n").arg(it.key().toHtmlEscaped());
        text += QStringLiteral("        <translation>%1</translation>\n").arg(it.value().toHtmlEscaped());
        text += QStringLiteral("    </message>\n");
    }
    text += QStringLiteral("</context>\n");
    text += QStringLiteral("</TS>\n");

    // Written beside the file and put in its place only when complete, so a
    // failed write never leaves half a file.
    QSaveFile output(file.absoluteFilePath());
    if (!output.open(QIODevice::WriteOnly))
        return false;
    output.write(text.toUtf8());
    return output.commit();
}

bool RkTSFileCreator::merge(const QFileInfo& file, const Translations& translations) const
{
    Translations existing = readTranslations(file);
    bool changed = false;
    for (auto it = translations.constBegin(); it != translations.constEnd(); ++it) {
        const auto found = existing.constFind(it.key());
        if (found == existing.constEnd() || found.value() != it.value())
            changed = true;
        existing.insert(it.key(), it.value());
    }
    // A change that did not reach the file is no change: the caller would
    // otherwise have the registry reload a file that still holds the old texts.
    const bool saved = save(file, existing);
    return changed && saved;
}
