#include "RkDefaultTemplateKey.h"

RkDefaultTemplateKey::RkDefaultTemplateKey(const RkPageContext& context, RkDefaultTemplateType type, int pageNumber,
                                           int scenePageCount)
    : myContext(context), myType(type), myPageNumber(pageNumber), myScenePageCount(scenePageCount)
{
}

bool RkDefaultTemplateKey::operator==(const RkDefaultTemplateKey& other) const
{
    return myType == other.myType && myContext == other.myContext && myPageNumber == other.myPageNumber
        && myScenePageCount == other.myScenePageCount;
}
