#include "RkErrorEvent.h"

#include <QCoreApplication>

namespace {
const char* const theContext = "RkErrorEvent";

// Source text and disambiguation, as the translation files know them.
struct ReadableText
{
    const char* text;
    const char* disambiguation;
};

ReadableText readableTextOf(RkErrorType type)
{
    switch (type) {
    case ERROR_TYPE_FILE_NOT_FOUND:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Datei nicht gefunden", "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_OPEN_FILE:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Datei konnte nicht geöffnet werden", "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_OPEN_FILE_FOR_READ_WRITE_ACCESS:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Datei konnte nicht für Lese/Schreibzugriff geöffnet werden",
                                   "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_READ_FILE:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Aus Datei konnte nicht gelesen werden", "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_COPY_FILE:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Datei konnte nicht kopiert werden", "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_DELETE_FILE:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Datei konnte nicht gelöscht werden", "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_RENAME_FILE:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Datei konnte nicht umbenannt werden", "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_CREATE_PATH:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Dateipfad konnte nicht angelegt werden", "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_WRITE_FILE:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Datei konnte nicht geschrieben werden", "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_DECODE_FILE:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Datei konnte nicht decodiert werden", "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_WRITE_METADATA:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Metadaten konnten nicht in die Datei geschrieben werden",
                                   "RkHistoryError description");
    case ERROR_TYPE_COULD_NOT_CREATE_PDF:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Ein PDF konnte nicht erzeugt werden",
                                  "Die Bestellung ist nicht vollständig, weil ein PDF nicht erzeugt werden konnte.");
    case ERROR_TYPE_MEMORY_ALLOCATION_FAILURE:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Nicht genug Speicher für diese Operation",
                                  "ERROR_TYPE_MEMORY_ALLOCATION_FAILURE");
    case ERROR_TYPE_MAP_DOWNLOAD_FAILED:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Fehler beim Download der Karte von OSM", "RkHistoryError description");
    case ERROR_TYPE_MAP_INVALID:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Die von OSM heruntergeladene Karte ist ungültig",
                                   "RkHistoryError description");
    case ERROR_TYPE_SHADOW_NOT_PREPARED:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Schatten konnte für die Übertragung nicht vorbereitet werden",
                                   "RkHistoryError description");
    case ERROR_TYPE_ACTION_CANCELLED:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Aktion abgebrochen", "RkHistoryError description");
    case ERROR_TYPE_BACKGROUND_NOT_REFERENCED:
        return QT_TRANSLATE_NOOP3("RkErrorEvent",
                                   "Hintergrund kann nicht korrekt referenziert werden. Bitte wenden Sie sich an den "
                                   "Kundendienst",
                                   "RkHistoryError description");
    case ERROR_TYPE_ERROR:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Fehler", "RkHistoryError description");
    case ERROR_TYPE_WARNING:
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Warnung", "RkHistoryError description");
    default:
        // Connection, service and network failures are read by their message; masks and
        // unknown bits have no text of their own either.
        return QT_TRANSLATE_NOOP3("RkErrorEvent", "Unbekannter Fehler", "RkHistoryError description");
    }
}
} // namespace

RkErrorEvent::RkErrorEvent(RkErrorType theType, const QString& theMessage, qint32 theInternalErrorCode)
    : myType(theType)
    , myMessage(theMessage)
    , myDateTime(QDateTime::currentDateTime())
    , myInternalErrorCode(theInternalErrorCode)
{
}

QString RkErrorEvent::readableErrorType() const
{
    const ReadableText text = readableTextOf(myType);
    return QCoreApplication::translate(theContext, text.text, text.disambiguation);
}

QString RkErrorEvent::toString() const
{
    if (myMessage.isEmpty())
        return readableErrorType();
    return QStringLiteral("%1: %2").arg(readableErrorType(), myMessage);
}
