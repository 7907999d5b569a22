// What a built display holds, taken after each build, so that its floor makes the same things bare: the
// windows of the same classes in one parent, and the COM objects of the same classes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "simulator/sdk/Sdk.h"

namespace bench {

class DisplayCensus {
 public:
  // Of `host` and every window inside it, and of the objects that the SDK's observers are.
  static DisplayCensus Take(HWND host, const sim::Sdk& sdk);
  // Of what a user sees of `host`: the visible windows inside it but `leaveOut` and its own, and the
  // objects of the hosting windows among them and of the SDK's observers.
  static DisplayCensus TakeShown(HWND host, const sim::Sdk& sdk, HWND leaveOut);

  // The windows by class, and the objects by ProgID; a class of ours is "bare".
  std::wstring Summary() const;

  // Creates the objects by class and the windows in one child of `frame`, shows it, and returns the
  // milliseconds that this took. Throws when it did not make what the display held. `alsoInside` adds
  // more windows to that child, as part of the time, before it is shown.
  double MakeBare(HWND frame, const std::function<void(HWND page)>& alsoInside = {}) const;

 private:
  struct Shape {
    std::wstring className;  // empty for a class of ours, for which a bare window stands
    DWORD style = 0, exStyle = 0;
    RECT rect{};  // in the host's client area
    std::wstring text;
    std::vector<std::wstring> items;  // of a combo or list box
    bool hasFont = false;
  };

  static DisplayCensus Of(HWND host, const sim::Sdk& sdk, const std::vector<HWND>& windows);
  static std::map<std::wstring, int> CountByClass(const std::vector<Shape>& shapes);

  std::vector<Shape> m_windows;
  std::vector<std::wstring> m_objects;  // ProgIDs, one for each object
  bool m_shownOnly = false;             // the hidden windows were left out
};

}  // namespace bench
