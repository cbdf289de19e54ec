// The modal loop.
#include "Toolkit/Application.h"

#include "Toolkit/Window.h"

namespace platform {

Application& Application::shared() {
  // Created on first use and lives until the process exits.
  static Application application;
  return application;
}

int Application::runModalForWindow(Window* window) {
  if (!window) return kModalResponseAbort;
  window->makeKeyAndOrderFront();
  sessions_.push_back({window, true, kModalResponseStop});
  // The session is found by index rather than by reference, because nested sessions push onto
  // sessions_ and may move its storage.
  const std::size_t depth = sessions_.size();
  while (sessions_[depth - 1].running) {
    // Calling a copy keeps the running hook alive even if it calls setModalHook while running.
    ModalHook hook = hook_;  // the hook may replace itself
    bool acted = hook && hook(*sessions_[depth - 1].window);
    // Sessions started by the hook have all ended by now.
    if (sessions_[depth - 1].running && !acted) {
      sessions_[depth - 1].running = false;
      sessions_[depth - 1].response = kModalResponseAbort;
    }
  }
  int response = sessions_[depth - 1].response;
  sessions_.pop_back();
  return response;
}

void Application::stopModalWithCode(int code) {
  // Searches from the innermost session outward and ends only the first one still running.
  for (auto session = sessions_.rbegin(); session != sessions_.rend(); ++session) {
    if (session->running) {
      session->running = false;
      session->response = code;
      return;
    }
  }
}

Window* Application::modalWindow() const {
  for (auto session = sessions_.rbegin(); session != sessions_.rend(); ++session) {
    if (session->running && session->window) return session->window;
  }
  return nullptr;
}

bool Application::isInModalSession(const Window* window) const {
  // Checks sessions at every depth, not just the innermost.
  for (const auto& session : sessions_) {
    if (session.running && session.window == window) return true;
  }
  return false;
}

void Application::beep() {
  ++beeps_;
  if (beepSound_) beepSound_();
}

void Application::windowWillClose(Window* window) {
  for (auto& session : sessions_) {
    // The pointer is cleared so that modalWindow and the loop's hook never see a destroyed window;
    // a session already stopped keeps its response.
    if (session.window == window) {
      session.window = nullptr;
      if (session.running) {
        session.running = false;
        session.response = kModalResponseAbort;
      }
    }
  }
}

void Application::clearRecords() {
  beeps_ = 0;
  alerts_.clear();
  notices_.clear();
  printingRefusals_.clear();
}

std::vector<std::string> Application::takeNotices() {
  std::vector<std::string> taken;
  // Swapping hands back all notices and leaves notices_ empty for the next call.
  taken.swap(notices_);
  return taken;
}

void NSBeep() { Application::shared().beep(); }

}  // namespace platform
