// A toolbar window of the system, with the image list of its buttons.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Handles.h"
#include "platform/ui/Window.h"

namespace bars {

class ButtonStrip {
 public:
  enum class Look { Images, Texts };

  // Replaces the present window and its images; the strip takes over `images`, which may be null.
  void Create(HWND parent, Look look, ui::ImageList images);
  HWND Handle() const { return m_window.Handle(); }
  HIMAGELIST Images() const { return m_images.get(); }

  // These are false when the toolbar refuses, or does not exist.
  bool Insert(int position, const TBBUTTON& button);
  bool Append(const TBBUTTON& button) { return Insert(Count(), button); }
  bool AppendWithText(TBBUTTON button, const std::wstring& text);
  bool Check(int command, bool checked);
  bool Enable(int command, bool enabled);
  // Removes the buttons whose dwData is `mark`. Returns where the first stood, else the end of the strip.
  int RemoveMarked(DWORD_PTR mark);

  // The TBSTATE flags; nothing when there is no such button.
  std::optional<BYTE> State(int command) const;
  // Writes the size of all buttons together; without a toolbar, that of the client area of `fallback`.
  HRESULT GetMaxSize(HWND fallback, long* width, long* height) const;

 private:
  int Count() const;

  ui::ImageList m_images;  // outlives the window that draws from it
  ui::Window m_window;
};

// Of state and style, only the low byte counts.
TBBUTTON MakeButton(int image, int command, int state, int style);
inline TBBUTTON MakeSeparator() { return MakeButton(0, 0, 0, TBSTYLE_SEP); }

}  // namespace bars
