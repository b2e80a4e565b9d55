#pragma once
// The settings folder belongs to one running copy at a time. Two web views of two processes
// writing one local storage would each keep their own picture of it and overwrite the other's
// changes. The session bus normally keeps a second copy from running at all
// (single_instance.h); without a bus, this lock tells a later copy to keep its settings apart.
#include <string>

namespace mimble::gtk {

class SettingsLock {
public:
  enum class Outcome {
    Held,         // this process owns the folder while the lock lives
    Busy,         // another running copy owns it
    Unavailable,  // the folder cannot be made or locked (storage_check.h reports why)
  };

  // Creates `folder` if it is missing and takes an advisory lock on the folder itself (no
  // file is written). The system drops the lock when the process ends, however it ends.
  explicit SettingsLock(const std::string& folder);
  ~SettingsLock();
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

  Outcome outcome() const { return outcome_; }
  bool busy() const { return outcome_ == Outcome::Busy; }

private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace mimble::gtk
