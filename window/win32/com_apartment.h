// COM set up for the window's thread: the objects that screen readers ask the controls for
// travel through it, so it is initialised before the first control is made and stays until the
// window is gone.
#pragma once

namespace kartini::window::win32 {

// A single-threaded apartment for the thread while the object lives. Where the thread already
// has one of the same kind, it is joined and left again; where it has a different kind, COM stays
// as it is and this object does nothing.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // Whether this object initialised COM (and so uninitialises it when it goes).
  bool Initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace kartini::window::win32
