#include "RkModelLoaderErrorSymptomType.h"

#include <QCoreApplication>

namespace {
struct Texts
{
    RkModelLoaderErrorSymptomTypeEnum type;
    const char* key;
    const char* symptom;
    const char* intro;
    const char* solution;
};

const Texts texts[] = {
    {SymptomMissingFont, "missingfont",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige verwendete Schriftarten sind nicht auf diesem System installiert."),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene Schriftarten"),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Die fehlenden Schriftarten wurden durch eine Standard-Schriftart ersetzt.")},
    {SymptomBadFont, "badfont",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige verwendete Schriftarten können nicht korrekt produziert werden."),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene Schriftarten"),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Die entsprechenden Schriftarten wurden durch eine Standard-Schriftart ersetzt.")},
    {SymptomMissingClipart, "missingclipart",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige verwendete Cliparts sind nicht auf diesem System installiert."),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene Cliparts"),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Fehlende Cliparts können nicht im Buch angezeigt werden.")},
    {SymptomMissingMask, "missingmask",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige verwendete Masken und Rahmen sind nicht auf diesem System installiert."),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene Masken und Rahmen"),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Fotos mit fehlenden Masken oder Rahmen werden 'einfach eckig' angezeigt.")},
    {SymptomMissingCss, "missingcss",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige verwendete CSS Stylesheets sind nicht auf diesem System installiert."),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene CSS-Sheets"),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "SVG-Bereiche mit fehlenden CSS Stylesheets werden nicht angezeigt.")},
    {SymptomMissingSvg, "missingsvg",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige verwendete SVGs sind nicht auf diesem System installiert."),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene SVG-Bereiche"),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Fehlende SVG-Bereiche werden nicht angezeigt.")},
    {SymptomRemovedGeoMap, "removedgeomap",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Alle Kartenbereiche wurden aus Ihrem Produkt entfernt."), "",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Entfernte Kartenbereiche werden nicht angezeigt.")},
    {SymptomRemovedQr, "removedqr",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Alle QR-Codes wurden aus Ihrem Produkt entfernt."), "",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Entfernte QR-Codes werden nicht angezeigt.")},
    {SymptomMissingFotos, "missingfotos",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige Fotos oder Videos im Projekt wurden nicht gefunden."), "",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Es wurde versucht, diese wieder aus den Originaldateien herzustellen, aber das hat nicht funktioniert.")},
    {SymptomRecoveredFotos, "recoveredFotos",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige Fotos oder Videos im Projekt wurden nicht gefunden."), "",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Sie wurden aus den Originaldateien wiederhergestellt. Bitte prüfen Sie, ob alle Fotos und Videos vorhanden sind und jeweils der richtige Ausschnitt angezeigt wird.")},
    {SymptomMissingBackground, "missingbackground",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige verwendete Hintergründe sind nicht auf diesem System installiert."),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene Vorlagen"),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Fehlende Hintergründe werden nicht angezeigt.")},
    {SymptomMissingTemplate, "missingtemplate",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige verwendete Vorlagen sind nicht auf diesem System installiert."),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene Vorlagen"),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Fehlende Vorlagen werden nicht angezeigt.")},
    {SymptomMissingCoverColor, "missingcovercolor",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Der bisher ausgewählte Einband steht nicht mehr zur Verfügung und wird durch eine andere Vorauswahl ersetzt."),
     "", QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Bitte kontrollieren Sie deshalb den Einband.")},
    {SymptomRemovedTemplate, "removedTemplate",
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Einige Vorlagen wurden aus dem Sortiment gestrichen. Die Seiten bekommen ggf. einen weissen Hintergrund."),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene Vorlagen"),
     QT_TRANSLATE_NOOP("RkModelLoaderErrorSymptomType", "Betroffene Vorlagen:")},
};

const Texts* find(RkModelLoaderErrorSymptomTypeEnum type)
{
    for (const Texts& entry : texts)
        if (entry.type == type)
            return &entry;
    return nullptr;
}

QString translated(const char* text)
{
    return *text ? QCoreApplication::translate("RkModelLoaderErrorSymptomType", text) : QString();
}
} // namespace

RkModelLoaderErrorSymptomType::RkModelLoaderErrorSymptomType(RkModelLoaderErrorSymptomTypeEnum value)
    : RkEnumWrapper(value)
{
}

RkModelLoaderErrorSymptomType::RkModelLoaderErrorSymptomType(const QString& text) : RkEnumWrapper(SymptomNone)
{
    myValue = decodeCSV(text);
}

void RkModelLoaderErrorSymptomType::fillTable(Table* table) const
{
    for (const Texts& entry : texts)
        table->insert(QString::fromLatin1(entry.key), entry.type);
}

QString RkModelLoaderErrorSymptomType::describeSymptom() const
{
    const Texts* entry = find(myValue);
    return entry ? translated(entry->symptom)
                 : QCoreApplication::translate("RkModelLoaderErrorSymptomType", "Unbekannter Fehler.");
}

QString RkModelLoaderErrorSymptomType::describeDetailIntro() const
{
    const Texts* entry = find(myValue);
    return entry ? translated(entry->intro) : QString();
}

QString RkModelLoaderErrorSymptomType::describeSolution() const
{
    const Texts* entry = find(myValue);
    return entry ? translated(entry->solution) : QString();
}
