#include "RkDirectoryWorker.h"

RkDirectoryWorker::~RkDirectoryWorker() = default;
