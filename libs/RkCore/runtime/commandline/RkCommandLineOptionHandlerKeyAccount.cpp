#include "RkCommandLineOptionHandlerKeyAccount.h"

#include "RkKeyAccount.h"
#include "RkKeyAccountId.h"

void RkCommandLineOptionHandlerKeyAccount::optionUsed(const QString& value)
{
    RkKeyAccount* keyAccount = RkKeyAccount::instance();
    if (keyAccount->isGeneric())
        return;
    const RkKeyAccountId id = RkKeyAccountId::fromString(value);
    if (id.isValid())
        keyAccount->setKeyAccountNumber(id);
}
