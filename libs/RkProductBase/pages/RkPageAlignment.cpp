#include "RkPageAlignment.h"

RkPageAlignment::RkPageAlignment(RkPageAlignmentEnum value) : RkEnumWrapper(value) {}

RkPageAlignment::RkPageAlignment(const QString& text) : RkEnumWrapper(PageAlignmentNone)
{
    myValue = decodeCSV(text);
}

QString RkPageAlignment::describe() const
{
    switch (int(myValue)) {
    case PageAlignmentLeft:
        return tr("links");
    case PageAlignmentRight:
        return tr("rechts");
    case PageAlignmentMiddle:
        return tr("auf dem Buchrücken");
    case PageAlignmentFullPage:
        return tr("auf dieser Seite");
    case PageAlignmentTop:
        return tr("oben");
    case PageAlignmentBottom:
        return tr("unten");
    case PageAlignmentCenter:
        return tr("mittig");
    default:
        return QString();
    }
}

QString RkPageAlignment::pdfPostFix(bool filePerPageSide) const
{
    if (filePerPageSide && myValue == PageAlignmentLeft)
        return QStringLiteral("_left.pdf");
    if (filePerPageSide && myValue == PageAlignmentRight)
        return QStringLiteral("_right.pdf");
    return QStringLiteral("_center.pdf");
}

QString RkPageAlignment::modifyProductionPath(const QString& path, bool filePerPageSide) const
{
    if (path.isEmpty())
        return path;
    QString result = path;
    result.replace(QStringLiteral(".pdf"), pdfPostFix(filePerPageSide), Qt::CaseInsensitive);
    return result;
}

void RkPageAlignment::fillTable(Table* table) const
{
    table->insert(QStringLiteral("left"), PageAlignmentLeft);
    table->insert(QStringLiteral("leftpage"), PageAlignmentLeft);
    table->insert(QStringLiteral("right"), PageAlignmentRight);
    table->insert(QStringLiteral("rightpage"), PageAlignmentRight);
    table->insert(QStringLiteral("top"), PageAlignmentTop);
    table->insert(QStringLiteral("bottom"), PageAlignmentBottom);
    table->insert(QStringLiteral("center"), PageAlignmentCenter);
    table->insert(QStringLiteral("middle"), PageAlignmentMiddle);
    table->insert(QStringLiteral("fullpage"), PageAlignmentFullPage);
    table->insert(QStringLiteral("cover"), PageAlignmentLeft);
    table->insert(QStringLiteral("coverpage"), PageAlignmentLeft);
    table->myDefaultEnum = PageAlignmentLeft;
}
