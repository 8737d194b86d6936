#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "RkModelLoaderErrorSymptom.h"

class QDialog;

// The problems of one project load: errors that make it fail, warnings, and
// grouped symptoms (one per type). Texts from the project file (names,
// folders) are escaped before they reach the HTML of the reports.
class RKMODELBASE_EXPORT RkModelLoaderError
{
public:
    RkModelLoaderError() = default;
    virtual ~RkModelLoaderError() = default;

    void recordError(const QString& text);
    void recordWarning(const QString& text);
    void recordOrphanedDirectory(const QString& directory);
    void recordMissingBundledProject(const QString& fileName, bool slipcaseMissing);
    void recordMissingProduct(bool scaledToReplacement, bool retailPartnerWording);
    void recordMissingFont(const QString& font, const QString& page);
    void recordBadFont(const QString& font, const QString& page);
    void recordMissingClipart(const QString& clipart, const QString& page);
    void recordMissingMask(const QString& mask, const QString& page);
    void recordMissingCssSheet(const QString& sheet, const QString& page);
    void recordMissingSVG(const QString& svg, const QString& page);
    void recordMissingTemplateBackground(const QString& background, const QString& page);
    void recordMissingTemplate(const QString& templateName, const QString& page);
    void recordRemovedUnwantedTemplate(const QString& page, const QString& templateName);
    void recordMissingCoverColor(const QString& coverColor);
    void recordRemovedGeoMap(const QString& page);
    void recordRemovedQrCode(const QString& page);
    void reportMissingFoto(const QString& page);
    void reportRecoveredFoto(const QString& page);
    void recordSymptom(const RkModelLoaderErrorSymptomType& type, const QString& page, const QString& detail);
    void setIsDuplexProductErrors(bool duplex) { myDuplexProduct = duplex; }
    void setUserAlreadyCanceledSoNoDialogNeedsToBeShown(bool cancelled) { myUserCancelled = cancelled; }
    void clear();

    bool errorsOccurred() const { return !myErrors.isEmpty(); }
    bool hasSymptoms() const { return !mySymptoms.isEmpty(); }
    bool warningsOccurred() const { return hasSymptoms() || !myWarnings.isEmpty(); }
    bool hasMissingFonts() const;
    bool isDuplexProductErrors() const { return myDuplexProduct; }
    bool userAlreadyCanceledSoNoDialogNeedsToBeShown() const { return myUserCancelled; }
    QList<RkModelLoaderErrorSymptom> allSymptoms() const;

    QString describeErrors() const;
    // For a product of at most `maximumPageCount` pages.
    QString describeWarnings(int maximumPageCount) const;
    QString dumpErrorsAndWarnings(int maximumPageCount) const;
    static QString toHtmlList(const QList<QString>& items);
    static QString toHtmlList(const QSet<QString>& items);

    bool showErrorMessages() const;
    bool showWarningMessages(int maximumPageCount) const;
    bool showMessages(const QString& title, const QString& headline, const QString& body, const QString& footer) const;
    QDialog* createErrorDialog(const QString& title, const QString& body, const QString& footer,
                               const QString& headline) const;

private:
    // Both hold HTML: plain texts are escaped when recorded.
    QList<QString> myWarnings;
    QList<QString> myErrors;
    bool myDuplexProduct = false;
    bool myUserCancelled = false;
    QHash<RkModelLoaderErrorSymptomType, RkModelLoaderErrorSymptom> mySymptoms;
};
