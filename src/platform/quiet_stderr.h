// Keeps what libraries print on stderr while they start (sound servers, ALSA, display probing)
// out of the player's terminal: stderr goes to /dev/null until restore() or the end of the scope.
#pragma once

namespace platform {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr() { restore(); }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  void restore();

 private:
  int saved_ = -1;
};

}  // namespace platform
