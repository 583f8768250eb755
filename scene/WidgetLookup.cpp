#include "scene/WidgetLookup.h"

#include "platform/base/RefVector.h"
#include "platform/scene/Node.h"

void keepLookupStandIn(engine::Node* standIn) {
    // Never released: fields of the scene may point at a stand-in for the whole run.
    static auto* kept = new engine::RefVector<engine::Node>();
    kept->pushBack(standIn);
}
