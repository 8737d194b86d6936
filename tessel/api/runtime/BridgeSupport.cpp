#include "api/runtime/BridgeSupport.h"

namespace tessel::api {

Ref checkedResult(Ref object, const TypeRecord* record)
{
    if (object && object->type() != record && !isInstanceOf(object->type(), record))
        failWrongType(*object, record, "result");
    return object;
}

} // namespace tessel::api
