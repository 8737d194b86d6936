#pragma once

#include <QHash>
#include <QTranslator>

// A translator with a few fixed entries, for display names outside ASCII.
class RkFixedTranslator : public QTranslator
{
public:
    void add(const char* context, const QString& source, const QString& translation)
    {
        myEntries.insert(QString::fromLatin1(context) + QLatin1Char('|') + source, translation);
    }
    bool isEmpty() const override { return myEntries.isEmpty(); }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return myEntries.value(QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> myEntries;
};
