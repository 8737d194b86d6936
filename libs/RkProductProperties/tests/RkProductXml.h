#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Parses a piece of XML and keeps its document alive for the element.
class RkProductXml
{
public:
    explicit RkProductXml(const QString& xml)
    {
        const bool parsed = static_cast<bool>(myDocument.setContent(xml));
        Q_ASSERT(parsed);
        Q_UNUSED(parsed);
    }
    QDomElement root() const { return myDocument.documentElement(); }
    QDomElement child(const QString& name) const { return root().firstChildElement(name); }

private:
    QDomDocument myDocument;
};
