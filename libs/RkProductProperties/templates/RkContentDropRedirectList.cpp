#include "RkContentDropRedirectList.h"

#include <QDebug>

#include "RkXMLParser.h"

namespace {
int toPage(const QString& text, bool* ok)
{
    return text.toInt(ok, 10);
}
} // namespace

RkContentDropRedirectList::RkContentDropRedirectList(const QDomElement& element)
{
    for (QDomElement child = element.firstChildElement(QStringLiteral("contentredirect")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("contentredirect"))) {
        const QString from = RkXMLParser::attribute(child, QStringLiteral("from"), QString(), true);
        bool valid = false;
        int first = 0;
        int last = 0;
        if (from.contains(QLatin1Char('-'))) {
            const QStringList pieces = from.split(QLatin1Char('-'), Qt::KeepEmptyParts);
            bool okFirst = false;
            bool okLast = false;
            first = toPage(pieces.first(), &okFirst);
            last = toPage(pieces.last(), &okLast);
            valid = okFirst && okLast;
        } else {
            first = last = toPage(from, &valid);
        }
        const int to = RkXMLParser::intAttribute(child, QStringLiteral("to"), -1);
        if (!valid || last < 0 || to < 0) {
            qWarning() << "parse error";
            continue;
        }
        if (first > last)
            continue;
        myRedirects.append(Redirect{first, last, to});
    }
}

int RkContentDropRedirectList::targetPage(int page) const
{
    for (auto it = myRedirects.crbegin(); it != myRedirects.crend(); ++it)
        if (it->first <= page && page <= it->last)
            return it->target;
    return page;
}
