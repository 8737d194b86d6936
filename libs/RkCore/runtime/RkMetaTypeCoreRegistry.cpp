#include "RkMetaTypeCoreRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QPainterPath>

#include "RkNamedColorList.h"

void RkMetaTypeCoreRegistry::setupInstance()
{
    myQDirType = qRegisterMetaType<QDir>();
    myQFileInfoListType = qRegisterMetaType<QFileInfoList>();
    myQFileInfoType = qRegisterMetaType<QFileInfo>();
    myQPainterPathType = qRegisterMetaType<QPainterPath>();
    const QMetaType colorList = QMetaType::fromType<RkNamedColorList>();
    myRkColorListType = colorList.id();
    const QByteArray alias("RkColorList");
    if (alias != colorList.name())
        myRkColorListType = qRegisterMetaType<RkNamedColorList>(alias.constData());
}

int RkMetaTypeCoreRegistry::qDirVariantUserType() const
{
    return myQDirType;
}

int RkMetaTypeCoreRegistry::qFileInfoVariantUserType() const
{
    return myQFileInfoType;
}

int RkMetaTypeCoreRegistry::qFileInfoListVariantUserType() const
{
    return myQFileInfoListType;
}

int RkMetaTypeCoreRegistry::qPainterPathVariantUserType() const
{
    return myQPainterPathType;
}

int RkMetaTypeCoreRegistry::rkColorListVariantUserType() const
{
    return myRkColorListType;
}
