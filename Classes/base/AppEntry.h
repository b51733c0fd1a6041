// The game's entry point that the host calls once, after the window and GL are ready.
#pragma once

namespace engine {
class Application;
}

// A new application object, owned by the caller.
engine::Application* wuxiaCreateApplication();
