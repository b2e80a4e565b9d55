#pragma once
// The port for one window as its page sees it: the window operations a page may ask of its
// own window (window_commands.h checks their arguments). Each platform implements it for its
// windows. UI thread.

namespace mimble {

struct WindowSize {
  double width;  // logical pixels, finite, > 0, <= kMaxWindowEdge (window_commands.h)
  double height;
};

struct PhysicalPosition {
  long x;
  long y;
};

class WindowTarget {
public:
  virtual ~WindowTarget() = default;
  virtual void set_size(WindowSize size) = 0;
  virtual void start_drag() = 0;  // from the pointer press in progress, if any
  virtual void focus() = 0;
  virtual PhysicalPosition outer_position() = 0;
  virtual double scale_factor() = 0;
};

}  // namespace mimble
