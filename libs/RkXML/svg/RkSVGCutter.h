#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

#include "RkSVGSnippet.h"
#include "RkXMLExport.h"

// Cuts the pieces out of an SVG tree that carry a marking attribute with a
// marking value: each becomes a stand-alone snippet with its id, bounds and
// transform as Qt's SVG renderer sees them inside the whole drawing.
class RKXML_EXPORT RkSVGCutter
{
public:
    RkSVGCutter(const QString& cutAttribute, const QString& cutValue);

    QString cutAttribute() const { return myCutAttribute; }
    QString cutValue() const { return myCutValue; }

    // The marked elements in document order; below a marked element nothing
    // more is searched.
    QList<QDomElement> findCutMarks(const QDomElement& element) const;
    // The element and its subtree as SVG text of its own.
    QString createSubTree(const QDomElement& element) const;
    // The element is moved into a document of its own for measuring: it leaves
    // the caller's tree. Pass a copy to keep it there.
    QList<RkSVGSnippet> cut(QDomElement element) const;

private:
    QString myCutAttribute;
    QString myCutValue;
};
