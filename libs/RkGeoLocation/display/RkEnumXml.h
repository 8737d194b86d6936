#pragma once

#include <QDomElement>

namespace RkEnumXml {
// Appends <name>text</name> to the element; an empty text gives an empty element.
inline void appendTextChild(QDomElement& element, const QString& name, const QString& text)
{
    QDomDocument document = element.ownerDocument();
    QDomElement child = document.createElement(name);
    if (!text.isEmpty())
        child.appendChild(document.createTextNode(text));
    element.appendChild(child);
}
} // namespace RkEnumXml
