#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QPainterPath>
#include <QTest>

#include "RkMetaTypeCoreRegistry.h"
#include "RkNamedColorList.h"
#include "RkTestRegistry.h"

class TestRkMetaTypeCoreRegistry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void metaTypesAreRegistered()
    {
        const RkMetaTypeCoreRegistry* registry = RkMetaTypeCoreRegistry::instance();
        QCOMPARE(registry->qDirVariantUserType(), QMetaType::fromType<QDir>().id());
        QCOMPARE(registry->qFileInfoVariantUserType(), QMetaType::fromType<QFileInfo>().id());
        QCOMPARE(registry->qFileInfoListVariantUserType(), QMetaType::fromType<QFileInfoList>().id());
        QCOMPARE(registry->qPainterPathVariantUserType(), QMetaType::fromType<QPainterPath>().id());
        QVERIFY(registry->rkColorListVariantUserType() > 0);
        QCOMPARE(QMetaType::fromName("RkColorList").id(), registry->rkColorListVariantUserType());
        QCOMPARE(QMetaType::fromName("RkColorList"), QMetaType::fromType<RkNamedColorList>());
    }
};

RK_REGISTER_TEST(TestRkMetaTypeCoreRegistry)
#include "TestRkMetaTypeCoreRegistry.moc"
