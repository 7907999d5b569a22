// The frame's start against the bare parse of its files, a bare list view with the rows of its tree and the
// other windows and objects of the started frame made bare, and its growth with the size of the device.
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Bench.h"
#include "bench/DisplayCensus.h"
#include "bench/LargeDevice.h"
#include "platform/text/Encoding.h"
#include "platform/ui/Handles.h"
#include "tests/common/Frame.h"

namespace {

constexpr int kSmallDevice = 2000;
constexpr int kLargeDevice = 20000;
constexpr double kMaxGrowth = 12;
constexpr double kMaxStartRatio = 2.0;
constexpr int kRuns = 5;
constexpr int kLongestCell = 256;

// What the filled tree shows: its list view's style and columns, and each row's texts, image and indent.
class TreeRows {
 public:
  TreeRows() = default;

  // `host` is the window in whose client area the list's place is taken.
  TreeRows(HWND list, HWND host)
      : m_style(ui::Style(list)),
        m_exStyle(ListView_GetExtendedListViewStyle(list)),
        m_rect(ui::ScreenRect(list)),
        m_small(Copy(ListView_GetImageList(list, LVSIL_SMALL))),
        m_state(Copy(ListView_GetImageList(list, LVSIL_STATE))) {
    MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&m_rect), 2);
    const HWND header = ListView_GetHeader(list);
    for (int column = 0; column < Header_GetItemCount(header); ++column) {
      wchar_t text[kLongestCell] = {};
      LVCOLUMNW description{
          .mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT, .pszText = text, .cchTextMax = kLongestCell};
      ListView_GetColumn(list, column, &description);
      m_columns.push_back({.text = text, .format = description.fmt, .width = description.cx});
    }
    for (int index = 0; index < ListView_GetItemCount(list); ++index) {
      Row& row = m_rows.emplace_back();
      wchar_t text[kLongestCell] = {};
      LVITEMW item{.mask = LVIF_IMAGE | LVIF_INDENT | LVIF_STATE, .iItem = index, .stateMask = ~0U};
      ListView_GetItem(list, &item);
      row.image = item.iImage;
      row.indent = item.iIndent;
      row.state = item.state & LVIS_STATEIMAGEMASK;
      for (int column = 0; column < std::ssize(m_columns); ++column) {
        ListView_GetItemText(list, index, column, text, kLongestCell);
        row.texts.emplace_back(text);
      }
    }
  }

  int Count() const { return static_cast<int>(m_rows.size()); }

  // In a child of `parent`, filled without drawing and visible, to be painted once with its parent.
  void MakeBare(HWND parent) const {
    const HWND view = CreateWindowExW(
        0, WC_LISTVIEWW, L"", (m_style & ~WS_VISIBLE) | LVS_SHAREIMAGELISTS, m_rect.left, m_rect.top,
        m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, parent, nullptr, com::ThisModule(), nullptr);
    SendMessageW(view, WM_SETREDRAW, FALSE, 0);
    ListView_SetExtendedListViewStyle(view, m_exStyle);
    ListView_SetImageList(view, m_small.get(), LVSIL_SMALL);
    ListView_SetImageList(view, m_state.get(), LVSIL_STATE);
    for (int column = 0; column < std::ssize(m_columns); ++column) {
      const Column& shape = m_columns[column];
      LVCOLUMNW description{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT,
                            .fmt = shape.format,
                            .cx = shape.width,
                            .pszText = const_cast<wchar_t*>(shape.text.c_str())};
      ListView_InsertColumn(view, column, &description);
    }
    for (int index = 0; index < Count(); ++index) {
      const Row& row = m_rows[index];
      LVITEMW item{.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT | LVIF_STATE,
                   .iItem = index,
                   .state = row.state,
                   .stateMask = LVIS_STATEIMAGEMASK,
                   .pszText = const_cast<wchar_t*>(row.texts.front().c_str()),
                   .iImage = row.image,
                   .iIndent = row.indent};
      ListView_InsertItem(view, &item);
      for (int column = 1; column < std::ssize(row.texts); ++column)
        ListView_SetItemText(view, index, column, const_cast<wchar_t*>(row.texts[column].c_str()));
    }
    SendMessageW(view, WM_SETREDRAW, TRUE, 0);
    ShowWindow(view, SW_SHOW);
    if (ListView_GetItemCount(view) != Count()) throw std::runtime_error("the bare list is not filled");
  }

 private:
  struct Column {
    std::wstring text;
    int format = 0, width = 0;
  };
  struct Row {
    std::vector<std::wstring> texts;
    int image = 0, indent = 0;
    UINT state = 0;
  };

  static ui::ImageList Copy(HIMAGELIST images) {
    return ui::ImageList(images ? ImageList_Duplicate(images) : nullptr);
  }

  DWORD m_style = 0, m_exStyle = 0;
  RECT m_rect{};  // in the host's client area
  std::vector<Column> m_columns;
  std::vector<Row> m_rows;
  ui::ImageList m_small, m_state;
};

class Start {
 public:
  explicit Start(int variables) : m_variables(variables), m_device(variables) {}

  // ISDKModule::Initialize until the frame has started; it keeps the rows that the tree then shows, and
  // the census of the rest of what the frame shows.
  double Ours() {
    const auto sdk = com::Make<sim::Sdk>();
    sdk->directory = m_device.Directory().native();
    sdk->journal.recording = false;
    test::Frame frame(*sdk);
    const double time = bench::Milliseconds([&] { frame.Start(); });
    if (ListView_GetItemCount(frame.Tree()) != m_variables / bench::LargeDevice::kVariablesPerDisplay) {
      throw std::runtime_error("the tree is not filled");
    }
    m_rows = TreeRows(frame.Tree(), frame.Window());
    // The splash is gone by now, destroyed or hidden, and is no part of the result.
    m_census = bench::DisplayCensus::TakeShown(frame.Window(), *sdk, frame.Tree());
    return time;
  }

  std::wstring Summary() const { return m_census.Summary(); }

  // The same files parsed; in a window as large as the frame's, the same rows in a bare list view, filled
  // without drawing, and every other window and object that the started frame shows, made bare; all of
  // it shown and painted once. A list view filled while it draws costs a fraction of a millisecond a
  // row under Wine, which the frame does not spend, and the header, bars, tabs, splitters, navigation
  // bar and first display with its fields are part of the same result.
  double Floor() const {
    const test::TopWindow top(1000, 700);
    const double parse = bench::Milliseconds([&] { m_device.ParseBare(); });
    return parse + m_census.MakeBare(top.Handle(), [&](HWND page) { m_rows.MakeBare(page); });
  }

 private:
  int m_variables;
  bench::LargeDevice m_device;
  TreeRows m_rows;
  bench::DisplayCensus m_census;
};

const bench::Group kFrame("frame", [] {
  xercesc::XMLPlatformUtils::Initialize();
  Start small(kSmallDevice), large(kLargeDevice);
  for (Start* start : {&small, &large}) {
    start->Ours();
    std::printf("  %s\n", text::ToUtf8(start->Summary()).c_str());
    bench::Compare(
        std::string("frame: start, ") + (start == &small ? "2,000" : "20,000") +
            " items, against bare parse, list and windows",
        kMaxStartRatio, [&] { return start->Ours(); }, [&] { return start->Floor(); }, kRuns);
  }
  bench::Compare(
      "frame: Initialize to a filled tree, 20,000 items against 2,000", kMaxGrowth,
      [&] { return large.Ours(); }, [&] { return small.Ours(); }, kRuns);
  xercesc::XMLPlatformUtils::Terminate();
});

}  // namespace
