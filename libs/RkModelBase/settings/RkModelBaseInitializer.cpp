#include "RkModelBaseInitializer.h"

#include <memory>

#include "RkCommandLineOptionHandlerReleaseArtworkRestrictions.h"
#include "RkCommandLineParserAbstract.h"
#include "RkConfiguredArticleVariantRegistry.h"
#include "RkInitializer.h"
#include "RkProductCheckerRegistry.h"

RkModelBaseInitializer RkModelBaseInitializer::me;

RkModelBaseInitializer::RkModelBaseInitializer()
{
    RkInitializer::instance()->registerInitializer(this);
}

RkModelBaseInitializer::~RkModelBaseInitializer() = default;

void RkModelBaseInitializer::addCommandLineOptionHandlers(RkCommandLineParserAbstract* parser)
{
    parser->addOption(CLO_RAR, std::make_unique<RkCommandLineOptionHandlerReleaseArtworkRestrictions>(),
                      {QStringLiteral("rar")}, QStringLiteral("Release control artwork restriction."), QString(),
                      QString());
}

void RkModelBaseInitializer::setup(RkInitializerOption)
{
    RkProductCheckerRegistry::instance()->registerChecker(RkSingleton<RkConfiguredArticleVariantRegistry>::instance());
}

void RkModelBaseInitializer::teardown() {}
