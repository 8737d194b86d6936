#pragma once

#include <QDomDocument>
#include <QString>

// Small XML fixtures for the readers and writers of decorations.
namespace RkXmlTestHelpers {

// The root element of the parsed text; a null element when it does not parse.
inline QDomElement parse(QDomDocument& document, const QString& text)
{
    if (!document.setContent(text))
        return QDomElement();
    return document.documentElement();
}

inline QString serialized(const QDomElement& element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, -1);
    return text;
}

} // namespace RkXmlTestHelpers
