#pragma once

#include <QDomElement>
#include <QRegularExpressionMatch>
#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"
#include "RkIntRange.h"

enum RkTextTransformEnum : int {
    TEXT_TRANSFORM_NONE = 0,
    TEXT_TRANSFORM_SUBSTRING = 1,
    TEXT_TRANSFORM_DIGITS = 2,
    TEXT_TRANSFORM_LOWERCASE = 4,
    TEXT_TRANSFORM_UPPERCASE = 8,
};

// A small change that a template applies to the text it puts into a page: cut out a
// substring, fill with leading zeros, change case. Written as blank-separated items
// such as "substring(0,2) uppercase" or "digits(3)".
class RKCORE_EXPORT RkTextTransform : public RkEnumWrapper<RkTextTransformEnum>
{
public:
    RkTextTransform(RkTextTransformEnum value = TEXT_TRANSFORM_NONE);

    static RkTextTransform parse(const QString& text);
    // The element's attribute "vebo:text-transform"; none when it is missing.
    static RkTextTransform parse(const QDomElement& element);
    // Begin from the first group, end from the second (100000000, the text's end, when absent).
    static RkIntRange parseRange(const QRegularExpressionMatch& match, int beginGroup, int endGroup);

    // Fill, then cut, then lower case, then upper case.
    QString apply(const QString& text) const;
    // An end above 0 is a position; 0 or below counts back from the text's end.
    QString applySubString(const QString& text) const;

    RkIntRange subStringRange() const { return mySubStringRange; }
    void setSubStringRange(const RkIntRange& range) { mySubStringRange = range; }
    void setMinimumLength(int length) { myMinimumLength = length; }

    void fillTable(Table* table) const override;

private:
    RkIntRange mySubStringRange;
    int myMinimumLength = 0;
};
