#include "scene/HelloWorldScene.h"

// The colour test panel's tints land with the scenery; until then they stay as the layout sets them.
void HelloWorldScene::updateBackgroundColor() {}
