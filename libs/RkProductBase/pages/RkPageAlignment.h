#pragma once

#include <QCoreApplication>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductBaseExport.h"

// The places of a page, or of something on a page, within a spread.
enum RkPageAlignmentEnum : int {
    PageAlignmentNone = 0,
    PageAlignmentLeft = 1,
    PageAlignmentRight = 2,
    PageAlignmentMiddle = 4,
    PageAlignmentFullPage = 8,
    PageAlignmentTop = 16,
    PageAlignmentBottom = 32,
    PageAlignmentCenter = 64,
    PageAlignmentAll = 127,
};

class RKPRODUCTBASE_EXPORT RkPageAlignment : public RkEnumWrapper<RkPageAlignmentEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkPageAlignment)

public:
    RkPageAlignment(RkPageAlignmentEnum value = PageAlignmentNone);
    explicit RkPageAlignment(const QString& text);

    QString describe() const;
    // The end of a production file name of a page of this alignment.
    QString pdfPostFix(bool filePerPageSide) const;
    QString modifyProductionPath(const QString& path, bool filePerPageSide) const;

    void fillTable(Table* table) const override;
};
