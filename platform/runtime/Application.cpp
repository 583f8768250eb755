/*
 * Keeps a pointer to the application object constructed last; destroying an older one leaves the
 * newer one registered.
 */
#include "platform/runtime/Application.h"

#include "platform/base/Log.h"

namespace engine {
namespace {
Application* instance = nullptr;
}

Application::Application() {
    if (instance) log("Application: a second application object replaces the first");
    instance = this;
}

Application::~Application() {
    if (instance == this) instance = nullptr;
}

Application* Application::getInstance() { return instance; }

}  // namespace engine
