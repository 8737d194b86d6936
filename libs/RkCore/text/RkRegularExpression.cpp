#include "RkRegularExpression.h"

#include <QMutexLocker>
#include <QStringRef>

namespace {
QStringView viewOf(const QStringRef& subject)
{
    return QStringView(subject.unicode(), subject.size());
}
} // namespace

RkRegularExpression::RkRegularExpression(const QString& pattern, QRegularExpression::PatternOptions options)
    : myExpression(pattern, options)
{
    myExpression.optimize();
}

RkRegularExpression::~RkRegularExpression() = default;

QRegularExpressionMatch RkRegularExpression::match(const QString& subject, int offset,
                                                   QRegularExpression::MatchType matchType,
                                                   QRegularExpression::MatchOptions matchOptions) const
{
    QMutexLocker lock(&myMutex);
    return myExpression.match(subject, offset, matchType, matchOptions);
}

QRegularExpressionMatch RkRegularExpression::match(const QStringRef& subject, int offset,
                                                   QRegularExpression::MatchType matchType,
                                                   QRegularExpression::MatchOptions matchOptions) const
{
    return match(viewOf(subject), offset, matchType, matchOptions);
}

QRegularExpressionMatch RkRegularExpression::match(QStringView subject, int offset,
                                                   QRegularExpression::MatchType matchType,
                                                   QRegularExpression::MatchOptions matchOptions) const
{
    QMutexLocker lock(&myMutex);
    return myExpression.match(subject, offset, matchType, matchOptions);
}

QRegularExpressionMatchIterator RkRegularExpression::globalMatch(const QString& subject, int offset,
                                                                 QRegularExpression::MatchType matchType,
                                                                 QRegularExpression::MatchOptions matchOptions) const
{
    QMutexLocker lock(&myMutex);
    return myExpression.globalMatch(subject, offset, matchType, matchOptions);
}

QRegularExpressionMatchIterator RkRegularExpression::globalMatch(const QStringRef& subject, int offset,
                                                                 QRegularExpression::MatchType matchType,
                                                                 QRegularExpression::MatchOptions matchOptions) const
{
    return globalMatch(viewOf(subject), offset, matchType, matchOptions);
}

QRegularExpressionMatchIterator RkRegularExpression::globalMatch(QStringView subject, int offset,
                                                                 QRegularExpression::MatchType matchType,
                                                                 QRegularExpression::MatchOptions matchOptions) const
{
    QMutexLocker lock(&myMutex);
    return myExpression.globalMatch(subject, offset, matchType, matchOptions);
}

void RkRegularExpression::removeFrom(QString& text) const
{
    QMutexLocker lock(&myMutex);
    text.remove(myExpression);
}

void RkRegularExpression::replaceIn(QString& text, const QString& replacement) const
{
    QMutexLocker lock(&myMutex);
    text.replace(myExpression, replacement);
}
