#include "RkXMLKeywords.h"

RkXMLKeywords::RkXMLKeywords()
{
    initAlignments();
}

void RkXMLKeywords::initAlignments()
{
    myAlignments.insert(QStringLiteral("alignleft"), Qt::AlignLeft);
    myAlignments.insert(QStringLiteral("alignleading"), Qt::AlignLeading);
    myAlignments.insert(QStringLiteral("alignright"), Qt::AlignRight);
    myAlignments.insert(QStringLiteral("aligntrailing"), Qt::AlignTrailing);
    myAlignments.insert(QStringLiteral("alignhcenter"), Qt::AlignHCenter);
    myAlignments.insert(QStringLiteral("alignjustify"), Qt::AlignJustify);
    myAlignments.insert(QStringLiteral("alignabsolute"), Qt::AlignAbsolute);
    myAlignments.insert(QStringLiteral("alignhorizontal_mask"), Qt::AlignHorizontal_Mask);
    myAlignments.insert(QStringLiteral("aligntop"), Qt::AlignTop);
    myAlignments.insert(QStringLiteral("alignbottom"), Qt::AlignBottom);
    myAlignments.insert(QStringLiteral("alignvcenter"), Qt::AlignVCenter);
    myAlignments.insert(QStringLiteral("alignvertical_mask"), Qt::AlignVertical_Mask);
    myAlignments.insert(QStringLiteral("aligncenter"), Qt::AlignCenter);
    myAlignments.setUnknownWord(QStringLiteral("unknown"));
    myAlignments.setUnknownValue(Qt::AlignLeft);
}

Qt::Alignment RkXMLKeywords::alignment(const QString& text) const
{
    return myAlignments.fromCommaSeparatedString(text);
}

QString RkXMLKeywords::alignmentString(Qt::Alignment alignment) const
{
    return myAlignments.toCommaSeparatedString(alignment);
}
