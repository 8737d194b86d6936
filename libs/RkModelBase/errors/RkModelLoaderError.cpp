#include "RkModelLoaderError.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "RkDirectoryConfig.h"
#include "RkRequest.h"

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("RkModelLoaderError", text);
}
} // namespace

void RkModelLoaderError::recordError(const QString& text)
{
    myErrors.append(text.toHtmlEscaped());
}

void RkModelLoaderError::recordWarning(const QString& text)
{
    const QString html = text.toHtmlEscaped();
    if (!myWarnings.contains(html))
        myWarnings.append(html);
}

void RkModelLoaderError::recordOrphanedDirectory(const QString& directory)
{
    myWarnings.prepend(tr("Die Fotos und weitere Daten Ihres Projekts wurden aus dem Verzeichnis %1 importiert.<br>"
                          "Das Umbenennen von Projektverzeichnissen über das Dateisystem ist nicht ratsam und wird "
                          "nicht unterstützt.")
                           .arg(directory.toHtmlEscaped()));
}

void RkModelLoaderError::recordMissingBundledProject(const QString& fileName, bool slipcaseMissing)
{
    const QString text = slipcaseMissing
        ? tr("Der Schuber zu diesem Projekt konnte nicht gefunden werden. (Datei %1 nicht gefunden.)")
        : tr("Das Produkt, zu dem dieser Schuber gehört, konnte nicht gefunden werden. Der Schuber kann so nicht "
             "bestellt werden. (Datei %1 nicht gefunden.)");
    myWarnings.append(text.arg(fileName.toHtmlEscaped()));
}

void RkModelLoaderError::recordMissingProduct(bool scaledToReplacement, bool retailPartnerWording)
{
    const QString text = retailPartnerWording
        ? tr("Dieses Produkt ist mit dem aktuell ausgewählten Handelspartner nicht bestellbar.")
        : tr("Dieses Produkt ist aktuell nicht bestellbar.");
    if (scaledToReplacement)
        myWarnings.append(text + tr(" Ihr Projekt wird daher auf die nächst passende Größe skaliert."));
    else
        myErrors.append(text);
}

void RkModelLoaderError::recordMissingFont(const QString& font, const QString& page)
{
    recordSymptom(SymptomMissingFont, page, font);
}

void RkModelLoaderError::recordBadFont(const QString& font, const QString& page)
{
    recordSymptom(SymptomBadFont, page, font);
}

void RkModelLoaderError::recordMissingClipart(const QString& clipart, const QString& page)
{
    recordSymptom(SymptomMissingClipart, page, clipart);
}

void RkModelLoaderError::recordMissingMask(const QString& mask, const QString& page)
{
    recordSymptom(SymptomMissingMask, page, mask);
}

void RkModelLoaderError::recordMissingCssSheet(const QString& sheet, const QString& page)
{
    recordSymptom(SymptomMissingCss, page, sheet);
}

void RkModelLoaderError::recordMissingSVG(const QString& svg, const QString& page)
{
    recordSymptom(SymptomMissingSvg, page, svg);
}

void RkModelLoaderError::recordMissingTemplateBackground(const QString& background, const QString& page)
{
    recordSymptom(SymptomMissingBackground, page, background);
}

void RkModelLoaderError::recordMissingTemplate(const QString& templateName, const QString& page)
{
    recordSymptom(SymptomMissingTemplate, page, templateName);
}

void RkModelLoaderError::recordRemovedUnwantedTemplate(const QString& page, const QString& templateName)
{
    recordSymptom(SymptomRemovedTemplate, page, templateName);
}

void RkModelLoaderError::recordMissingCoverColor(const QString& coverColor)
{
    recordSymptom(SymptomMissingCoverColor, QString(), coverColor);
}

void RkModelLoaderError::recordRemovedGeoMap(const QString& page)
{
    recordSymptom(SymptomRemovedGeoMap, page, QString());
}

void RkModelLoaderError::recordRemovedQrCode(const QString& page)
{
    recordSymptom(SymptomRemovedQr, page, QString());
}

void RkModelLoaderError::reportMissingFoto(const QString& page)
{
    recordSymptom(SymptomMissingFotos, page, QString());
}

void RkModelLoaderError::reportRecoveredFoto(const QString& page)
{
    recordSymptom(SymptomRecoveredFotos, page, QString());
}

void RkModelLoaderError::recordSymptom(const RkModelLoaderErrorSymptomType& type, const QString& page,
                                       const QString& detail)
{
    RkModelLoaderErrorSymptom symptom = mySymptoms.value(type);
    symptom += RkModelLoaderErrorSymptom(type, page, detail);
    mySymptoms.insert(type, symptom);
}

void RkModelLoaderError::clear()
{
    myWarnings.clear();
    myErrors.clear();
    mySymptoms.clear();
    myUserCancelled = false;
}

bool RkModelLoaderError::hasMissingFonts() const
{
    return mySymptoms.contains(RkModelLoaderErrorSymptomType(SymptomMissingFont));
}

QList<RkModelLoaderErrorSymptom> RkModelLoaderError::allSymptoms() const
{
    QList<RkModelLoaderErrorSymptomType> types = mySymptoms.keys();
    std::sort(types.begin(), types.end(), [](const RkModelLoaderErrorSymptomType& a, const RkModelLoaderErrorSymptomType& b) {
        return int(a.value()) < int(b.value());
    });
    QList<RkModelLoaderErrorSymptom> result;
    for (const RkModelLoaderErrorSymptomType& type : types)
        result.append(mySymptoms.value(type));
    return result;
}

QString RkModelLoaderError::describeErrors() const
{
    QString result;
    for (const QString& error : myErrors)
        result += QStringLiteral("<p>%1</p>").arg(error);
    return result;
}

QString RkModelLoaderError::describeWarnings(int maximumPageCount) const
{
    QStringList parts;
    for (const QString& warning : myWarnings)
        parts << QStringLiteral("<p>%1</p>").arg(warning);
    for (const RkModelLoaderErrorSymptom& symptom : allSymptoms())
        parts << symptom.describe(maximumPageCount);
    return parts.join(QStringLiteral("<hr>"));
}

QString RkModelLoaderError::dumpErrorsAndWarnings(int maximumPageCount) const
{
    return describeErrors() + QLatin1Char('\n') + describeWarnings(maximumPageCount);
}

QString RkModelLoaderError::toHtmlList(const QList<QString>& items)
{
    QStringList sorted = items;
    std::sort(sorted.begin(), sorted.end(), naturalSortCallback);
    for (QString& item : sorted)
        item = item.toHtmlEscaped();
    return QStringLiteral("<ul><li>%1</li></ul>").arg(sorted.join(QStringLiteral("</li><li>")));
}

QString RkModelLoaderError::toHtmlList(const QSet<QString>& items)
{
    return toHtmlList(QList<QString>(items.begin(), items.end()));
}

bool RkModelLoaderError::showErrorMessages() const
{
    return showMessages(RkRequest::errorString(),
                        tr("Folgende schwerwiegende Probleme wurden beim Laden der Datei festgestellt:"),
                        describeErrors(), tr("Dieses Projekt kann leider mit dieser Version nicht bearbeitet werden."));
}

bool RkModelLoaderError::showWarningMessages(int maximumPageCount) const
{
    return showMessages(
        RkRequest::attentionString(), tr("Folgende Probleme wurden beim Laden der Datei festgestellt:"),
        describeWarnings(maximumPageCount),
        tr("<em>Um die Probleme zu beheben, installieren Sie bitte ggf. fehlende Komponenten und laden Sie das Projekt "
           "erneut. Bitte beachten Sie, dass ein Speichern des Projekts diese Komponenten entfernt. Das Projekt, das "
           "Sie gerade geladen haben, bleibt unberührt, solange Sie es nicht überschreiben (unter dem selben Namen "
           "speichern).</em>"));
}

bool RkModelLoaderError::showMessages(const QString& title, const QString& headline, const QString& body,
                                      const QString& footer) const
{
    if (RkDirectoryConfig::instance()->weAreAUnitTest() || myUserCancelled)
        return true;
    QDialog* dialog = createErrorDialog(title, body, footer, headline);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog;
    return accepted;
}

QDialog* RkModelLoaderError::createErrorDialog(const QString& title, const QString& body, const QString& footer,
                                               const QString& headline) const
{
    auto* dialog = new QDialog;
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);
    auto* headlineLabel = new QLabel(QStringLiteral("<h3>%1</h3>").arg(headline), dialog);
    headlineLabel->setWordWrap(true);
    layout->addWidget(headlineLabel);
    auto* browser = new QTextBrowser(dialog);
    browser->setProperty("cssstyle", QStringLiteral("dialogBackground"));
    browser->setHtml(body);
    layout->addWidget(browser);
    auto* footerLabel = new QLabel(footer, dialog);
    footerLabel->setWordWrap(true);
    layout->addWidget(footerLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog->setMinimumSize(700, 350);
    return dialog;
}
