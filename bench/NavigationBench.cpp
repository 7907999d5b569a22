// The navigation tree: a large menu against a bare list view, and a large tree against a small one.
#include <string>

#include "bench/Bench.h"
#include "interfaces/Navigation.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/ui/Handles.h"
#include "tests/common/Desktop.h"
#include "tests/common/Device.h"

namespace {

constexpr int kMenuEntries = 2000;
constexpr int kLargeTree = 20000;
constexpr int kSmallTree = 200;
constexpr double kMaxExpansionRatio = 3.0;
constexpr double kMaxSizeRatio = 1.5;
constexpr COLORREF kTreeKeyColor = 0x808000;

// Used for the tree and for the bare list, so both insert the same texts.
std::wstring Label(int entry) { return L"Variable " + std::to_wstring(entry); }

// One module with one closed menu of variables, which is selected.
class Tree {
 public:
  // Does all the preparation that must not be timed: it creates the control in its own top window,
  // fills the menu with entries that already have value and unit, and leaves it selected.
  Tree(IGuiXmlModel& model, int entries) : m_entries(entries) {
    m_host.Create(m_frame.Handle(), progid::kNavigation, ui::ClientRect(m_frame.Handle()));
    m_control = m_host.Control<INavigationCtrl>();
    if (!m_control) throw com::Error(E_NOINTERFACE);
    com::Check(m_control->Initialize(&model, nullptr));
    m_control->SetCmdHandlerWnd(ui::ToLong(m_frame.Handle()));

    const com::Bstr icons(test::SourcePath("art/frame/tree.bmp").native());
    const com::Bstr name(L"Main"), value(L"12.5"), unit(L"m");
    long images, menu, item, list;
    m_control->LoadUserImageListFromFile(icons, kTreeKeyColor, &images);
    com::Check(m_control->AddModule(nullptr, name, images, nullptr, name, &m_module));
    m_control->AddRootMenu(m_module, name, name, ICON_ROOTMENU, ITEM_ROOTMENU, &menu);
    for (int entry = 0; entry < entries; ++entry) {
      const com::Bstr label(Label(entry));
      m_control->InsertTreeItem(m_module, menu, label, label, ICON_VARIABLE, ITEM_VARIABLE, &item);
      m_control->UpdateVariable(m_module, item, value);
      m_control->UpdateVariableUnit(m_module, item, unit);
    }
    m_control->SelectTreeItem(m_module, menu, true);
    m_control->GetControlWindow(&list);
    // The interface hands the window over as a long. The measurements then address the list view
    // directly.
    m_list = ui::ToWindow(list);
    // Handles the messages that the setup has left in the queue, which would otherwise fall into
    // the first measurement.
    test::Pump();
  }

  HWND List() const { return m_list; }

  double Expand() {
    // SendMessageW returns only when the key has been handled, so the time covers the whole
    // expansion.
    const double time = bench::Milliseconds([&] { SendMessageW(GetParent(m_list), WM_CHAR, VK_ADD, 0); });
    // 2,000 entries must give 2,001 rows. A key that opened nothing throws here instead of
    // yielding a very short time.
    if (ListView_GetItemCount(m_list) != m_entries + 1) throw com::Error(E_FAIL);
    return time;
  }

  // Opens the menu, and scrolls to the item in its middle.
  void ShowMiddle() {
    // The id is reckoned from the number of entries, not remembered from InsertTreeItem(), so this
    // relies on ids that count up in the order of insertion.
    m_control->SelectTreeItem(m_module, m_entries / 2, true);
    // A top index of 0 means that nothing was scrolled, and the middle would not be what is
    // measured.
    if (ListView_GetTopIndex(m_list) == 0) throw com::Error(E_FAIL);
  }

  double UpdateMiddle(int times) {
    ComeToFront();
    // The two values alternate, so that no update repeats the one before it and each is a real
    // change.
    const com::Bstr values[] = {com::Bstr(L"1.25"), com::Bstr(L"1.5")};
    return bench::Milliseconds([&] {
      for (int round = 0; round < times; ++round)
        m_control->UpdateVariable(m_module, m_entries / 2, values[round % 2]);
    });
  }

  double Paint(int times) {
    ComeToFront();
    return bench::Milliseconds([&] {
      for (int round = 0; round < times; ++round) {
        // RDW_UPDATENOW paints before the call returns; without it the paint would wait in the
        // queue, outside the measured time.
        RedrawWindow(m_list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      }
    });
  }

 private:
  // The large and the small tree exist side by side in windows of their own. A covered window may
  // have little to paint, so each is raised before it is timed, and the messages from raising it
  // are handled first.
  void ComeToFront() {
    BringWindowToTop(m_frame.Handle());
    test::Pump();
  }

  int m_entries;
  // The order matters: the host is created inside the frame, and destruction runs backwards, so
  // the control is released first, then the host goes, and the frame last.
  test::TopWindow m_frame;
  ax::HostWindow m_host;
  com::Ptr<INavigationCtrl> m_control;
  long m_module = 0;
  HWND m_list = nullptr;
};

// The same rows, with the columns and images of `like`, and without redrawing in between.
double FillBareList(HWND like) {
  const test::TopWindow top;
  ui::Window list;
  list.Create({.className = WC_LISTVIEWW,
               .parent = top.Handle(),
               .style = ui::Style(like),
               .rect = ui::ClientRect(like)});
  const HWND view = list.Handle();
  list.Unsubclass();  // bare; it goes with its parent
  for (const int kind : {LVSIL_SMALL, LVSIL_STATE})
    ListView_SetImageList(view, ListView_GetImageList(like, kind), kind);
  // Runs up to and including the unit column, so the value and unit cells set below have their
  // columns.
  for (int index = 0; index <= TREE_COLUMN_ID_UNIT; ++index) {
    LVCOLUMNW column{.mask = LVCF_WIDTH, .cx = ListView_GetColumnWidth(like, index)};
    ListView_InsertColumn(view, index, &column);
  }
  // Built before the clock starts, as making the strings is no work of the list view.
  std::vector<std::wstring> labels;
  for (int entry = 0; entry < kMenuEntries; ++entry) labels.push_back(Label(entry));
  // Arrays and not literals, because the list view structures take a pointer to non-const text.
  wchar_t value[] = L"12.5", unit[] = L"m";
  test::Pump();

  return bench::Milliseconds([&] {
    SendMessageW(view, WM_SETREDRAW, FALSE, 0);
    LVITEMW row{.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_INDENT,
                .state = INDEXTOSTATEIMAGEMASK(3),
                .stateMask = LVIS_STATEIMAGEMASK,
                .iImage = ICON_VARIABLE,
                .iIndent = 1};
    // iItem is zero from the initialization and doubles as the counter, so each row is inserted
    // behind the last.
    for (; row.iItem < kMenuEntries; ++row.iItem) {
      row.pszText = labels[row.iItem].data();
      ListView_InsertItem(view, &row);
      ListView_SetItemText(view, row.iItem, TREE_COLUMN_ID_VALUE, value);
      ListView_SetItemText(view, row.iItem, TREE_COLUMN_ID_UNIT, unit);
    }
    SendMessageW(view, WM_SETREDRAW, TRUE, 0);
  });
}

const bench::Group kNavigation("navigation", [] {
  constexpr int kUpdates = 1000;
  constexpr int kPaints = 10;
  test::Device device;
  device.Describe(test::MainModule(""));
  Tree large(*device.model, kLargeTree), small(*device.model, kSmallTree);
  bench::Compare(
      "navigation: expand 2,000 entries, against a bare list view", kMaxExpansionRatio,
      [&] { return Tree(*device.model, kMenuEntries).Expand(); }, [&] { return FillBareList(small.List()); });

  // From here on both menus are open and scrolled to their middle, so that the comparisons below
  // deal with rows in view. The bare list above takes only style, size, images and columns from
  // the small tree.
  large.ShowMiddle();
  small.ShowMiddle();
  bench::Compare(
      "navigation: update a value, 20,000 items against 200", kMaxSizeRatio,
      [&] { return large.UpdateMiddle(kUpdates); }, [&] { return small.UpdateMiddle(kUpdates); });
  bench::Compare(
      "navigation: paint a page, 20,000 items against 200", kMaxSizeRatio,
      [&] { return large.Paint(kPaints); }, [&] { return small.Paint(kPaints); });
});

}  // namespace
