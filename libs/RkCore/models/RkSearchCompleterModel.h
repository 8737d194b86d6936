#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QTimer>

#include "RkCoreExport.h"
#include "RkSearchSuggestionItem.h"

// The list behind a search field's completer popup. It announces the typed
// keyword only once the user has paused, and repaints a row when its
// suggestion is reported changed.
class RKCORE_EXPORT RkSearchCompleterModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RkSearchCompleterModel(QObject* parent = nullptr);
    ~RkSearchCompleterModel() override;

    QString searchKeyword() const;
    // How long the user must pause before the keyword is announced (300 ms).
    void setKeywordDelay(int milliseconds);
    int keywordDelay() const;
    QList<RkSearchSuggestionItem> suggestions() const;
    // An unchanged list leaves the model alone; any other resets it.
    void setSuggestions(const QList<RkSearchSuggestionItem>& items);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void searchKeyWordChanged(const QString& theKeyWord);
    void dataUpdated(const QModelIndex& theIndex);

public Q_SLOTS:
    void setKeyWord(const QString& theSuffix);
    void onItemChangedNotified(const RkSearchSuggestionItem& theItem);

private Q_SLOTS:
    void notifySearchKeywordChanged();

private:
    QList<RkSearchSuggestionItem> mySuggestions;
    QString myKeyword;
    QTimer* myKeywordTimer;
};
