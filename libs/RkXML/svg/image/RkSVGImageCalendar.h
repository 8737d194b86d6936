#pragma once

#include <atomic>

#include "RkSVGImageAbstract.h"

// A calendar grid generated as an SVG document and kept in memory (and in the
// project file). Its hash follows the element structure only.
class RKXML_EXPORT RkSVGImageCalendar : public RkSVGImageAbstract
{
public:
    explicit RkSVGImageCalendar(const QDomElement& element);
    RkSVGImageCalendar(const QDomDocument& document, const RkCssSheetTitleIdMap& cssSheets);
    ~RkSVGImageCalendar() override;

    QDomDocument document() const override;
    QString uniqueName() const override;
    size_t calcHashValue() const override;
    RkSVGImageType type() const override;
    QDomElement buildXML(QDomElement& parent) const override;
    bool isValid() const override;
    quint64 hashValue() const override;

    static void removeAbsoluteHrefsInSVGDocument(QDomDocument& document);

private:
    QDomDocument myDocument;
    mutable std::atomic<quint64> myHashValue{0};
};
