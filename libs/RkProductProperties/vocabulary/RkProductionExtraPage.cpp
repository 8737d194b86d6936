#include "RkProductionExtraPage.h"

#include "RkProductFileName.h"

RkProductionExtraPage::RkProductionExtraPage(const QDomElement& element)
{
    const QString filename = element.attribute(QStringLiteral("filename"));
    if (!filename.isEmpty() && !RkProductFileName::isPlainFileName(filename))
        qWarning() << "production page file refused:" << filename;
    else
        myFilename = filename;
    myTemplateType = element.attribute(QStringLiteral("type"));
    bool ok = false;
    const int layer = element.attribute(QStringLiteral("layer")).toInt(&ok, 10);
    myTargetLayer = ok ? layer : 0;
}
