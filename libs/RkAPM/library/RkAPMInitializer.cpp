#include "RkAPMInitializer.h"

#include <QDebug>

#include "RkAPMDataBase.h"
#include "RkAPMGlobalStatus.h"
#include "RkAPMProductChecker.h"
#include "RkInitializer.h"
#include "RkOrderingDetails.h"
#include "RkPageOrganizationCalculatorAPM.h"
#include "RkPageOrganizationManager.h"
#include "RkProductCheckerRegistry.h"

RkAPMInitializer RkAPMInitializer::me;

RkAPMInitializer::RkAPMInitializer()
{
    RkInitializer::instance()->registerInitializer(this);
}

void RkAPMInitializer::setup(RkInitializerOption)
{
    RkAPMGlobalStatus::instance();
    RkAPMDataBase::instance();
    RkOrderingDetails::instance();
    RkPageOrganizationManager::instance()->setCalculator(new RkPageOrganizationCalculatorAPM);
    qInfo() << "Calculator set for Page Organization Manager (POM).";
    RkProductCheckerRegistry::instance()->registerChecker(new RkAPMProductChecker);
    qInfo() << "Checker registerd with Product Checker Registry (PCR).";
}

void RkAPMInitializer::teardown() {}
