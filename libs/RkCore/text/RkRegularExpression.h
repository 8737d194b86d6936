#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include "RkCoreExport.h"

QT_BEGIN_NAMESPACE
class QStringRef;
QT_END_NAMESPACE

// A regular expression compiled once, that any number of threads may share
// without waiting for each other. Held as a constant by its users. Each thread
// matches with a compiled copy of its own: the framework's expression counts
// references and takes a lock of its own on every match, which threads sharing
// one object would contend for.
class RKCORE_EXPORT RkRegularExpression
{
public:
    RkRegularExpression(const QString& pattern,
                        QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption);
    virtual ~RkRegularExpression();
    RkRegularExpression(const RkRegularExpression&) = delete;
    RkRegularExpression& operator=(const RkRegularExpression&) = delete;

    QRegularExpressionMatch match(const QString& subject, int offset = 0,
                                  QRegularExpression::MatchType matchType = QRegularExpression::NormalMatch,
                                  QRegularExpression::MatchOptions matchOptions =
                                      QRegularExpression::NoMatchOption) const;
    // The subject is read as a view; the string behind it must outlive the result.
    QRegularExpressionMatch match(const QStringRef& subject, int offset = 0,
                                  QRegularExpression::MatchType matchType = QRegularExpression::NormalMatch,
                                  QRegularExpression::MatchOptions matchOptions =
                                      QRegularExpression::NoMatchOption) const;
    QRegularExpressionMatch match(QStringView subject, int offset = 0,
                                  QRegularExpression::MatchType matchType = QRegularExpression::NormalMatch,
                                  QRegularExpression::MatchOptions matchOptions =
                                      QRegularExpression::NoMatchOption) const;

    QRegularExpressionMatchIterator globalMatch(const QString& subject, int offset = 0,
                                                QRegularExpression::MatchType matchType =
                                                    QRegularExpression::NormalMatch,
                                                QRegularExpression::MatchOptions matchOptions =
                                                    QRegularExpression::NoMatchOption) const;
    QRegularExpressionMatchIterator globalMatch(const QStringRef& subject, int offset = 0,
                                                QRegularExpression::MatchType matchType =
                                                    QRegularExpression::NormalMatch,
                                                QRegularExpression::MatchOptions matchOptions =
                                                    QRegularExpression::NoMatchOption) const;
    QRegularExpressionMatchIterator globalMatch(QStringView subject, int offset = 0,
                                                QRegularExpression::MatchType matchType =
                                                    QRegularExpression::NormalMatch,
                                                QRegularExpression::MatchOptions matchOptions =
                                                    QRegularExpression::NoMatchOption) const;

    // Removes every match from the text.
    void removeFrom(QString& text) const;
    // Replaces every match; \1 ... \99 in the replacement stand for the captured groups.
    void replaceIn(QString& text, const QString& replacement) const;

private:
    const QRegularExpression& forThisThread() const;

    QRegularExpression myExpression;
    // Names this object in the threads' copies; never reused, unlike an address.
    const quint64 myId;
};
