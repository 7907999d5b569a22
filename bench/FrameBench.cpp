// The frame's start against the bare parse of its files and a bare list view with the rows of its tree, and
// its growth with the size of the device.
#include <xercesc/util/PlatformUtils.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Bench.h"
#include "bench/LargeDevice.h"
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

  explicit TreeRows(HWND list)
      : m_style(ui::Style(list)),
        m_exStyle(ListView_GetExtendedListViewStyle(list)),
        m_size(ui::ClientRect(list)),
        m_small(Copy(ListView_GetImageList(list, LVSIL_SMALL))),
        m_state(Copy(ListView_GetImageList(list, LVSIL_STATE))) {
    const HWND header = ListView_GetHeader(list);
    for (int column = 0; column < Header_GetItemCount(header); ++column)
      m_widths.push_back(ListView_GetColumnWidth(list, column));
    for (int index = 0; index < ListView_GetItemCount(list); ++index) {
      Row& row = m_rows.emplace_back();
      wchar_t text[kLongestCell] = {};
      LVITEMW item{.mask = LVIF_IMAGE | LVIF_INDENT | LVIF_STATE, .iItem = index, .stateMask = ~0U};
      ListView_GetItem(list, &item);
      row.image = item.iImage;
      row.indent = item.iIndent;
      row.state = item.state & LVIS_STATEIMAGEMASK;
      for (int column = 0; column < std::ssize(m_widths); ++column) {
        ListView_GetItemText(list, index, column, text, kLongestCell);
        row.texts.emplace_back(text);
      }
    }
  }

  int Count() const { return static_cast<int>(m_rows.size()); }

  // In a child of `parent`, shown and painted.
  void ShowBare(HWND parent) const {
    const HWND view =
        CreateWindowExW(0, WC_LISTVIEWW, L"", (m_style & ~WS_VISIBLE) | LVS_SHAREIMAGELISTS, 0, 0,
                        m_size.right, m_size.bottom, parent, nullptr, com::ThisModule(), nullptr);
    ListView_SetExtendedListViewStyle(view, m_exStyle);
    ListView_SetImageList(view, m_small.get(), LVSIL_SMALL);
    ListView_SetImageList(view, m_state.get(), LVSIL_STATE);
    for (int column = 0; column < std::ssize(m_widths); ++column) {
      LVCOLUMNW description{.mask = LVCF_WIDTH, .cx = m_widths[column]};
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
    ShowWindow(view, SW_SHOW);
    test::Pump();
    if (ListView_GetItemCount(view) != Count()) throw std::runtime_error("the bare list is not filled");
  }

 private:
  struct Row {
    std::vector<std::wstring> texts;
    int image = 0, indent = 0;
    UINT state = 0;
  };

  static ui::ImageList Copy(HIMAGELIST images) {
    return ui::ImageList(images ? ImageList_Duplicate(images) : nullptr);
  }

  DWORD m_style = 0, m_exStyle = 0;
  RECT m_size{};
  std::vector<int> m_widths;
  std::vector<Row> m_rows;
  ui::ImageList m_small, m_state;
};

class Start {
 public:
  explicit Start(int variables) : m_variables(variables), m_device(variables) {}

  // ISDKModule::Initialize until the tree is filled; it keeps the rows that the tree then shows.
  double Ours() {
    const auto sdk = com::Make<sim::Sdk>();
    sdk->directory = m_device.Directory().native();
    sdk->journal.recording = false;
    test::Frame frame(*sdk);
    const double time = bench::Milliseconds([&] { frame.Start(); });
    if (ListView_GetItemCount(frame.Tree()) != m_variables / bench::LargeDevice::kVariablesPerDisplay) {
      throw std::runtime_error("the tree is not filled");
    }
    m_rows = TreeRows(frame.Tree());
    return time;
  }

  // The same files parsed, and the same rows in a list view of a window as large as the frame's.
  double Floor() const {
    const test::TopWindow top(1000, 700);
    return bench::Milliseconds([&] {
      m_device.ParseBare();
      m_rows.ShowBare(top.Handle());
    });
  }

 private:
  int m_variables;
  bench::LargeDevice m_device;
  TreeRows m_rows;
};

const bench::Group kFrame("frame", [] {
  xercesc::XMLPlatformUtils::Initialize();
  Start small(kSmallDevice), large(kLargeDevice);
  for (Start* start : {&small, &large}) {
    start->Ours();
    bench::Compare(
        std::string("frame: start, ") + (start == &small ? "2,000" : "20,000") +
            " items, against bare parse and list",
        kMaxStartRatio, [&] { return start->Ours(); }, [&] { return start->Floor(); }, kRuns);
  }
  bench::Compare(
      "frame: Initialize to a filled tree, 20,000 items against 2,000", kMaxGrowth,
      [&] { return large.Ours(); }, [&] { return small.Ours(); }, kRuns);
  xercesc::XMLPlatformUtils::Terminate();
});

}  // namespace
