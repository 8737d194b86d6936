#pragma once

#include <QFileInfo>
#include <QString>

// Whether a setting's new value equals its current one. Qt counts any two
// missing files as equal, so file settings compare by path instead.
template <class T>
bool rkConfigValuesEqual(const T& a, const T& b)
{
    return a == b;
}

inline bool rkConfigValuesEqual(const QFileInfo& a, const QFileInfo& b)
{
    return a.absoluteFilePath() == b.absoluteFilePath();
}

// One named setting: its current value, the value used when the store holds
// nothing, the key it is stored under and whether it lives in the group of
// the running program. The item never touches the store itself; RkSettings
// loads and saves it.
template <class T>
class RkConfigItem
{
public:
    RkConfigItem(const QString& key, const T& defaultValue, bool programDependent = false)
        : myValue(defaultValue), myDefault(defaultValue), myKey(key), myProgramDependent(programDependent)
    {
    }

    const QString& key() const { return myKey; }
    const T& value() const { return myValue; }
    const T& defaultValue() const { return myDefault; }
    bool isProgramDependent() const { return myProgramDependent; }

    // Assigns only a different value; true exactly when it assigned.
    bool setValue(const T& value)
    {
        if (rkConfigValuesEqual(myValue, value))
            return false;
        myValue = value;
        return true;
    }

private:
    T myValue;
    T myDefault;
    QString myKey;
    bool myProgramDependent;
};
