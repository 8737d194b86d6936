#pragma once

#include <QHash>

#include "RkJig.h"
#include "RkJigRegistryAbstract.h"

// A design element of the tests: its key, files and the elements standing for it.
class RkTestJig : public RkJig
{
public:
    RkTestJig(RkJigTypeEnum type, int id, const QString& name = QStringLiteral("element"))
        : RkJig(RkJigType(type), RkDesignElementID(id)), myName(name)
    {
    }

    RkJigKey createKey() const override
    {
        return RkJigKey(QStringLiteral("test"), myName, jigType(), designElementID());
    }
    QList<QFileInfo> associatedFiles() const override { return myFiles; }
    QList<RkJig*> effectiveJigs() const override
    {
        return myEffective.isEmpty() ? QList<RkJig*>{const_cast<RkTestJig*>(this)} : myEffective;
    }
    bool mayBeRemoved() const override { return true; }
    bool isUserLayout() const override { return myUserLayout; }
    QString basicDragAndDropHint() const override { return QStringLiteral("Ziehen Sie das Element auf die Seite"); }
    QString masterModeToolTip() const override { return QStringLiteral("master: ") + myName; }

    QString myName;
    QList<QFileInfo> myFiles;
    QList<RkJig*> myEffective;
    bool myUserLayout = false;
};

// A kind registry of the tests.
class RkTestJigRegistry : public RkJigRegistryAbstract
{
public:
    explicit RkTestJigRegistry(QList<RkJigType> kinds) : myKinds(std::move(kinds)) {}

    RkJig* find(const RkJigKey& key) const override
    {
        ++myFindCalls;
        for (RkJig* jig : myJigs)
            if (jig->createKey() == key)
                return jig;
        return nullptr;
    }
    RkJig* consumeLastAddedJig(const RkJigType& type) override
    {
        RkJig* jig = myLastAdded;
        if (!jig || !jig->isJigType(type))
            return nullptr;
        myLastAdded = nullptr;
        return jig;
    }
    QList<RkJigType> supportedJigs() const override { return myKinds; }
    bool isInstalled(const RkDesignElementID& id) const override
    {
        ++myIdCalls;
        return myInstalled.contains(id.id());
    }
    bool isActive(const RkDesignElementID& id) const override
    {
        ++myIdCalls;
        return myInstalled.value(id.id(), false);
    }

    QList<RkJigType> myKinds;
    QList<RkJig*> myJigs;
    RkJig* myLastAdded = nullptr;
    // Installed IDs, each with whether it is active.
    QHash<int, bool> myInstalled;
    mutable int myFindCalls = 0;
    mutable int myIdCalls = 0;
};
