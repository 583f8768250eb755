#pragma once
#include "platform/runtime/Device.h"

namespace engine {

// The game's application object: the host calls these hooks. One instance per process.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationScreenSizeChanged(int /*width*/, int /*height*/) {}

    LanguageType getCurrentLanguage() const { return Device::getLanguage(); }

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

}  // namespace engine
