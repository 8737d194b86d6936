#include "RkErrorMessageSender.h"
