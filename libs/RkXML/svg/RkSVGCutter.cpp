#include "RkSVGCutter.h"

#include <QDomDocument>
#include <QSvgRenderer>
#include <QTextStream>

namespace {
const QString STR_SVG = QStringLiteral("svg");
const QString STR_ID = QStringLiteral("id");
} // namespace

RkSVGCutter::RkSVGCutter(const QString& cutAttribute, const QString& cutValue)
    : myCutAttribute(cutAttribute), myCutValue(cutValue)
{
}

QList<QDomElement> RkSVGCutter::findCutMarks(const QDomElement& element) const
{
    if (element.attribute(myCutAttribute) == myCutValue)
        return {element};
    QList<QDomElement> marks;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        marks += findCutMarks(child);
    return marks;
}

QString RkSVGCutter::createSubTree(const QDomElement& element) const
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 1);
    stream.flush();
    return QStringLiteral("<svg>%1</svg>").arg(text);
}

QList<RkSVGSnippet> RkSVGCutter::cut(QDomElement element) const
{
    const QList<QDomElement> marks = findCutMarks(element);

    QDomDocument document(STR_SVG);
    document.appendChild(element);
    QSvgRenderer renderer(document.toString(1).toLocal8Bit());

    QList<RkSVGSnippet> snippets;
    snippets.reserve(marks.size());
    for (const QDomElement& mark : marks) {
        const QString id = mark.attribute(STR_ID);
        snippets.append(RkSVGSnippet(createSubTree(mark), id, renderer.boundsOnElement(id),
                                     renderer.transformForElement(id)));
    }
    return snippets;
}
