#pragma once
// The port for one window as its page sees it: the window operations a page may ask of its
// own window (window_commands.h checks their arguments). Each platform implements it for its
// windows. UI thread.
#include <string>
#include <vector>

namespace mimble {

struct WindowSize {
  double width;  // logical pixels, finite, > 0, <= kMaxWindowEdge (window_commands.h)
  double height;
};

// The point of a window that a resize keeps where it is, as fractions of the window's width
// and height (0, 0 the top-left corner; 0.5, 1 the middle of the bottom edge).
struct ResizeAnchor {
  double x = 0;
  double y = 0;
};

// A rectangle of a window's inner area, in logical pixels from its top-left corner.
struct LogicalRect {
  double x;
  double y;
  double width;
  double height;
};

// Physical pixels, counted from the same origin as the input listener's pointer positions.
struct PhysicalPosition {
  long x;
  long y;
};

struct PhysicalRect {
  long x;
  long y;
  long width;
  long height;
};

class WindowTarget {
public:
  virtual ~WindowTarget() = default;
  // Resized about `anchor`, then kept inside the work area of its monitor.
  virtual void set_size(WindowSize size, ResizeAnchor anchor) = 0;
  // The outer top-left corner moved to `position`, then kept inside the work area of the
  // monitor it lands on (the nearest one when no monitor shows that place any more).
  virtual void set_position(PhysicalPosition position) = 0;
  // Only these parts of the window take the pointer; elsewhere clicks and the wheel go to
  // what lies beneath. Until a page sets one, the whole window does.
  virtual void set_input_region(std::vector<LogicalRect> region) = 0;
  virtual void start_drag() = 0;  // from the pointer press in progress, if any
  virtual void focus() = 0;
  // As the user closes it (the title bar's close button).
  virtual void close() = 0;
  virtual PhysicalPosition outer_position() = 0;
  virtual double scale_factor() = 0;
  // The arrangement of the monitors the window is shown on (placement.h).
  virtual std::string monitor_arrangement() = 0;
};

}  // namespace mimble
