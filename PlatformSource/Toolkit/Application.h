// The application: its modal loop, the hook through which a test or a host
// acts inside a modal window, and the record of beeps and alerts.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Window;

// Answers of runModalForWindow besides the codes given to stopModalWithCode.
inline constexpr int kModalResponseStop = -1000;
inline constexpr int kModalResponseAbort = -1001;

// What an alert showed and what it was answered, kept for tests and hosts.
struct AlertRecord {
  std::string messageText;
  std::string informativeText;
  std::vector<std::string> buttonTitles;
  std::string iconPath;
  int response = 0;
};

class Application {
 public:
  // The process's one application (one per process, as the library is shared).
  static Application& shared();

  // Acts inside the modal window: called each time the loop waits for user
  // input, with the innermost modal window. It answers false when it has
  // nothing more to do; the session is then aborted, as when the user closes
  // the window, because nobody else could ever end it.
  using ModalHook = std::function<bool(Window& window)>;
  void setModalHook(ModalHook hook) { hook_ = std::move(hook); }

  // Shows the window and runs a modal session on it; returns only when the
  // session ends (stopModal, stopModalWithCode, abortModal, or the window
  // being destroyed). Sessions nest: a handler may run another one.
  int runModalForWindow(Window* window);
  // End the innermost session; no effect without a session.
  void stopModal() { stopModalWithCode(kModalResponseStop); }
  void stopModalWithCode(int code);
  void abortModal() { stopModalWithCode(kModalResponseAbort); }

  Window* modalWindow() const;
  // Whether a running session is on the window (at any depth).
  bool isInModalSession(const Window* window) const;
  int modalDepth() const { return static_cast<int>(sessions_.size()); }

  // Beeps and alerts, recorded so that tests can see them; clearRecords
  // forgets them with the notices and refusals below.
  void beep();
  // What a beep sounds like: a GUI plays the desktop's beep; headless it is
  // only counted.
  void setBeepSound(std::function<void()> sound) { beepSound_ = std::move(sound); }
  int beepCount() const { return beeps_; }
  void recordAlert(AlertRecord record) { alerts_.push_back(std::move(record)); }
  const std::vector<AlertRecord>& alerts() const { return alerts_; }

  // Notices that need no answer (a setting or password that could not be
  // remembered, a panel left out of the dialog and why): the host shows
  // each once (the scripted command on standard error), never as an alert.
  void postNotice(std::string text) { notices_.push_back(std::move(text)); }
  // The notices posted since the last call, oldest first.
  std::vector<std::string> takeNotices();
  // Reasons the job must not be printed whatever the panels answer (a
  // remembered choice that no panel is left to carry): a host refuses to
  // print while any stands, and says why.
  void refusePrinting(std::string reason) { printingRefusals_.push_back(std::move(reason)); }
  const std::vector<std::string>& printingRefusals() const { return printingRefusals_; }
  void clearRecords();

  // Called by a window being destroyed: its session, if any, is aborted.
  void windowWillClose(Window* window);

 private:
  struct Session {
    Window* window;
    bool running;
    int response;
  };

  ModalHook hook_;
  std::vector<Session> sessions_;
  int beeps_ = 0;
  std::function<void()> beepSound_;
  std::vector<AlertRecord> alerts_;
  std::vector<std::string> notices_;
  std::vector<std::string> printingRefusals_;
};

// The system beep.
void NSBeep();

}  // namespace platform
