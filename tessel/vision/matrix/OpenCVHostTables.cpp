#include "vision/matrix/OpenCVHostTables.h"

#include <atomic>

#include "base/InvalidArgument.h"

namespace tessel::vision::opencv {

#define TESSEL_HOST_TABLE_HOLDER_BODY(Holder, Table, registerName)                                                 \
    namespace {                                                                                                    \
    std::atomic<const Table*>& Holder##Slot()                                                                      \
    {                                                                                                              \
        static std::atomic<const Table*> slot{nullptr};                                                            \
        return slot;                                                                                               \
    }                                                                                                              \
    }                                                                                                              \
    const Table* Holder::tablePointer() { return Holder##Slot().load(std::memory_order_acquire); }                 \
    void Holder::setTablePointer(const Table* table) { Holder##Slot().store(table, std::memory_order_release); }   \
    const Table& Holder::table()                                                                                   \
    {                                                                                                              \
        const Table* t = tablePointer();                                                                           \
        if (!t)                                                                                                    \
            throw tessel::internal::InvalidArgument("Required value was null.");                                   \
        return *t;                                                                                                 \
    }                                                                                                              \
    void registerName(const Table* table) { Holder::setTablePointer(table); }

TESSEL_HOST_TABLE_HOLDER_BODY(OpenCVCoreFunctionsNative, OpenCVCoreFunctionTable, registerOpenCVCoreFunctions)
TESSEL_HOST_TABLE_HOLDER_BODY(OpenCVImgProcFunctionsNative, OpenCVImgProcFunctionTable, registerOpenCVImgProcFunctions)
TESSEL_HOST_TABLE_HOLDER_BODY(OpenCVMatFunctions, OpenCVMatFunctionTable, registerOpenCVMatFunctions)
TESSEL_HOST_TABLE_HOLDER_BODY(OpenCVMatUtilFunctionsNative, OpenCVMatUtilFunctionTable, registerOpenCVMatUtilFunctions)
TESSEL_HOST_TABLE_HOLDER_BODY(OpenCVScalarFunctions, OpenCVScalarFunctionTable, registerOpenCVScalarFunctions)
TESSEL_HOST_TABLE_HOLDER_BODY(OpenCVScalarFunctionsUtilsNative, OpenCVScalarUtilFunctionTable,
                              registerOpenCVScalarUtilFunctions)

#undef TESSEL_HOST_TABLE_HOLDER_BODY

} // namespace tessel::vision::opencv
