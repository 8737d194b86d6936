#include "RkAPMOrderTxtContent.h"

void RkAPMOrderTxtContent::update(const QDomElement& article)
{
    const QDomElement lines = article.firstChildElement(QStringLiteral("order_txt_lines"));
    if (lines.isNull())
        return;
    myLines.clear();
    myHead = lines.attribute(QStringLiteral("head"));
    for (QDomElement line = lines.firstChildElement(); !line.isNull(); line = line.nextSiblingElement())
        myLines.append(line.text());
}

// Looked up on every call rather than cached: copies of one definition are
// read from several threads, and the lines are few.
QString RkAPMOrderTxtContent::orderTxtValue(const QString& key) const
{
    const QString prefix = key.endsWith(QLatin1Char('=')) ? key : key + QLatin1Char('=');
    for (const QString& line : myLines)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return QString();
}
