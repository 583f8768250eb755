#pragma once

namespace engine {
class View;
}

// The game's resources as the launch prepares them.

// The launch's own steps, in order: the search paths, the pictures decoded in parallel, the frame rate, the language sheet and tables, the
// landscape design and its content scale on `view`, the game manager (volumes, achievements), the shared
// sprite-frame lists. The application's launch and the tests' headless game both run exactly this.
void prepareGameLaunch(engine::View* view);

// The search paths "res", "UI", "fonts", "spine", "batchs", "sound", "animation", appended in this order.
void addGameSearchPaths();
// Every picture of the folders the launch shows (UI, res, batchs) decoded at once on a few threads.
void preloadGamePictures();
// The sprite-frame lists the field and its scenery draw from, loaded once at launch.
void loadSharedSpriteFrameLists();
// 750 x 1334 standing, 1334 x 750 lying; the height stays, the visible width follows the screen.
void setOrientationDesign(engine::View* view, bool portrait);
// The size class just above the frame's height sets the director's content scale.
void applyContentScale(const engine::View* view);
