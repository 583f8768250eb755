#pragma once

// The game's resources as the launch prepares them.
// The search paths "res", "UI", "fonts", "spine", "batchs", "sound", "animation", appended in this order.
void addGameSearchPaths();
// The sprite-frame lists the field and its scenery draw from, loaded once at launch.
void loadSharedSpriteFrameLists();
