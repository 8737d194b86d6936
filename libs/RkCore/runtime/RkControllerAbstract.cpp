#include "RkControllerAbstract.h"

RkControllerAbstract::RkControllerAbstract(QObject* parent) : QObject(parent) {}

RkControllerAbstract::~RkControllerAbstract() = default;

void RkControllerAbstract::finishModus() {}
