#include "RkSearchCompleterModel.h"

#include <algorithm>

#include "RkSearchItemDispatcher.h"

RkSearchCompleterModel::RkSearchCompleterModel(QObject* parent)
    : QAbstractListModel(parent), myKeywordTimer(new QTimer(this))
{
    myKeywordTimer->setSingleShot(true);
    myKeywordTimer->setInterval(300);
    connect(myKeywordTimer, &QTimer::timeout, this, &RkSearchCompleterModel::notifySearchKeywordChanged);
    connect(RkSearchItemDispatcher::instance(), &RkSearchItemDispatcher::notifyChanging, this,
            &RkSearchCompleterModel::onItemChangedNotified, Qt::QueuedConnection);
}

RkSearchCompleterModel::~RkSearchCompleterModel() = default;

void RkSearchCompleterModel::setKeywordDelay(int milliseconds)
{
    myKeywordTimer->setInterval(std::max(0, milliseconds));
}

int RkSearchCompleterModel::keywordDelay() const
{
    return myKeywordTimer->interval();
}

QString RkSearchCompleterModel::searchKeyword() const
{
    return myKeyword;
}

QList<RkSearchSuggestionItem> RkSearchCompleterModel::suggestions() const
{
    return mySuggestions;
}

void RkSearchCompleterModel::setSuggestions(const QList<RkSearchSuggestionItem>& items)
{
    if (items == mySuggestions)
        return;
    beginResetModel();
    mySuggestions = items;
    endResetModel();
}

int RkSearchCompleterModel::rowCount(const QModelIndex& /*parent*/) const
{
    return int(mySuggestions.size());
}

QVariant RkSearchCompleterModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= mySuggestions.size())
        return QVariant();
    const RkSearchSuggestionItem& item = mySuggestions.at(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item.suggestion();
    case Qt::DecorationRole:
        return item.preview();
    case Qt::UserRole:
        return QVariant::fromValue(item);
    case Qt::UserRole + 1:
        return myKeyword;
    case Qt::UserRole + 2:
        return item.humanReadableType();
    default:
        return QVariant();
    }
}

void RkSearchCompleterModel::setKeyWord(const QString& theSuffix)
{
    myKeyword = theSuffix;
    myKeywordTimer->stop();
    myKeywordTimer->start();
}

void RkSearchCompleterModel::onItemChangedNotified(const RkSearchSuggestionItem& theItem)
{
    const qsizetype row = mySuggestions.indexOf(theItem);
    if (row < 0)
        return;
    const QModelIndex changed = index(int(row), 0);
    Q_EMIT dataChanged(changed, changed);
    Q_EMIT dataUpdated(changed);
}

void RkSearchCompleterModel::notifySearchKeywordChanged()
{
    Q_EMIT searchKeyWordChanged(myKeyword);
}
