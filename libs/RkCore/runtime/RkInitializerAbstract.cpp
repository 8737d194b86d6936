#include "RkInitializerAbstract.h"

RkInitializerAbstract::~RkInitializerAbstract() = default;

void RkInitializerAbstract::addCommandLineOptionHandlers(RkCommandLineParserAbstract*) {}
