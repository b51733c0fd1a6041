#include "world/wuling/WulingRecordLayer.h"

// TODO(WulingRecordLayer): the screen is not built yet; nothing opens.
WulingRecordLayer* WulingRecordLayer::create() {
    return nullptr;
}
