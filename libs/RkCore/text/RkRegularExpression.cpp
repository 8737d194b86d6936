#include "RkRegularExpression.h"

#include <QStringRef>

#include <array>
#include <atomic>

namespace {
QStringView viewOf(const QStringRef& subject)
{
    return QStringView(subject.unicode(), subject.size());
}

std::atomic<quint64> theNextId{1};

// The compiled copies of one thread: a few slots, reused round robin once all
// are taken. A thread that cycles through more expressions than slots compiles
// again, never wrongly: a slot is found by the expression's id, and ids are
// never reused.
struct ThreadCopy
{
    quint64 id = 0;
    QRegularExpression expression;
};
constexpr std::size_t theCopiesPerThread = 32;

struct ThreadCopies
{
    std::array<ThreadCopy, theCopiesPerThread> copies;
    std::size_t lastUsed = 0;
    std::size_t nextToReplace = 0;
};

thread_local ThreadCopies theThreadCopies;
} // namespace

RkRegularExpression::RkRegularExpression(const QString& pattern, QRegularExpression::PatternOptions options)
    : myExpression(pattern, options), myId(theNextId.fetch_add(1, std::memory_order_relaxed))
{
    myExpression.optimize();
}

RkRegularExpression::~RkRegularExpression() = default;

const QRegularExpression& RkRegularExpression::forThisThread() const
{
    ThreadCopies& mine = theThreadCopies;
    if (mine.copies[mine.lastUsed].id == myId)
        return mine.copies[mine.lastUsed].expression;
    for (std::size_t i = 0; i < mine.copies.size(); ++i) {
        if (mine.copies[i].id == myId) {
            mine.lastUsed = i;
            return mine.copies[i].expression;
        }
    }
    // A new expression from the pattern, not a copy of myExpression: a copy
    // would share (and count references on) the same compiled data.
    const std::size_t slot = mine.nextToReplace;
    mine.nextToReplace = (slot + 1) % mine.copies.size();
    mine.copies[slot].id = myId;
    mine.copies[slot].expression = QRegularExpression(myExpression.pattern(), myExpression.patternOptions());
    mine.copies[slot].expression.optimize();
    mine.lastUsed = slot;
    return mine.copies[slot].expression;
}

QRegularExpressionMatch RkRegularExpression::match(const QString& subject, int offset,
                                                   QRegularExpression::MatchType matchType,
                                                   QRegularExpression::MatchOptions matchOptions) const
{
    return forThisThread().match(subject, offset, matchType, matchOptions);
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
    return forThisThread().match(subject, offset, matchType, matchOptions);
}

QRegularExpressionMatchIterator RkRegularExpression::globalMatch(const QString& subject, int offset,
                                                                 QRegularExpression::MatchType matchType,
                                                                 QRegularExpression::MatchOptions matchOptions) const
{
    return forThisThread().globalMatch(subject, offset, matchType, matchOptions);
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
    return forThisThread().globalMatch(subject, offset, matchType, matchOptions);
}

void RkRegularExpression::removeFrom(QString& text) const
{
    text.remove(forThisThread());
}

void RkRegularExpression::replaceIn(QString& text, const QString& replacement) const
{
    text.replace(forThisThread(), replacement);
}
