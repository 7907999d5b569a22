// Owners of GDI and USER handles:  ui::Brush brush(CreateSolidBrush(color));  FillRect(dc, &rect,
// brush.get());
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>

namespace ui {
namespace detail {

struct Closer {
  void operator()(HFONT handle) const { DeleteObject(handle); }
  void operator()(HBRUSH handle) const { DeleteObject(handle); }
  void operator()(HBITMAP handle) const { DeleteObject(handle); }
  void operator()(HDC handle) const { DeleteDC(handle); }
  void operator()(HICON handle) const { DestroyIcon(handle); }
  void operator()(HMENU handle) const { DestroyMenu(handle); }
  void operator()(HIMAGELIST handle) const { ImageList_Destroy(handle); }
  void operator()(HMODULE handle) const { FreeLibrary(handle); }
};

template <class Handle>
using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, Closer>;

}  // namespace detail

using Font = detail::Owner<HFONT>;
using Brush = detail::Owner<HBRUSH>;
using Bitmap = detail::Owner<HBITMAP>;
using MemoryDc = detail::Owner<HDC>;
using Icon = detail::Owner<HICON>;
using Menu = detail::Owner<HMENU>;
using ImageList = detail::Owner<HIMAGELIST>;
using Library = detail::Owner<HMODULE>;

}  // namespace ui
