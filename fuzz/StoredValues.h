#pragma once
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "platform/store/KeyValueStore.h"

// Stores a value of a type the input picks under `key`, as a damaged or edited store file could hold it: the
// readers then convert (a float or a text where an int was written, and so on).
inline void storeFuzzedValue(FuzzedDataProvider& input, engine::KeyValueStore& store, const std::string& key) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: store.setBoolForKey(key, input.ConsumeBool()); break;
        case 1: store.setIntegerForKey(key, input.ConsumeIntegral<int>()); break;
        case 2: store.setFloatForKey(key, input.ConsumeFloatingPoint<float>()); break;
        case 3: store.setDoubleForKey(key, input.ConsumeFloatingPoint<double>()); break;
        default: store.setStringForKey(key, input.ConsumeRandomLengthString(40)); break;
    }
}
