// Tabs, columns, image lists, and calls that name something that does not exist.
#include "interfaces/ProgIds.h"
#include "platform/text/Encoding.h"
#include "tests/common/Servers.h"
#include "tests/navigation/NavigationTest.h"

namespace navigation_test {
namespace {

class Modules : public NavigationTest {
 protected:
  // Each as "head:width", with ">" after one that is aligned right.
  std::string Columns(long module) const {
    std::string columns;
    wchar_t head[40];
    LVCOLUMNW column{
        .mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT, .pszText = head, .cchTextMax = std::size(head)};
    // The loop ends at the first index the list has no column for.
    for (int index = 0; ListView_GetColumn(List(module), index, &column); ++index) {
      // Other format bits may be set beside the alignment, hence the mask.
      const bool right = (column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT;
      columns += text::ToUtf8(head) + ":" + std::to_string(column.cx) + (right ? "> " : " ");
    }
    return columns;
  }

  // As "text:image".
  std::string Tab(long module) const {
    wchar_t label[40] = {};
    TCITEMW tab{.mask = TCIF_TEXT | TCIF_IMAGE, .pszText = label, .cchTextMax = std::size(label)};
    TabCtrl_GetItem(Tabs(), module, &tab);
    return text::ToUtf8(label) + ":" + std::to_string(tab.iImage);
  }

  HWND ControlWindow() const {
    // Starts at -1, so that a call which writes nothing can't pass for one that reports no window.
    long window = -1;
    m_control->GetControlWindow(&window);
    return ui::ToWindow(window);
  }
};

// The name of a module decides its columns and their widths. LabelOnly has no value column, and a
// value sent to it is dropped without harm to the row.
TEST_F(Modules, FeaturesSetTheColumnsAndALanguageChangeTheirHeads) {
  AddModule("", L"Plain");
  AddModule("", L"Widths");
  AddModule("A", L"LabelOnly");
  Call(&INavigationCtrl::UpdateVariable, "A", com::Bstr(L"7"));
  EXPECT_EQ(Columns(0), "Label:250 Value:100> Unit:80 ");
  EXPECT_EQ(Columns(1), "Label:300 Value:100> Unit:45 ");
  EXPECT_EQ(Columns(2), "Label:250 ");
  EXPECT_EQ(Rows(2), "A");

  const com::Bstr german(L"de");
  // The model learns of the language first, and then module 1 is told its new name. Its heads
  // follow, while the tab of module 0, which nobody told, keeps its name.
  model->OnLanguageIDChange(german, 0);
  EXPECT_EQ(m_control->OnLanguageIDChangeModuleItem(1, com::Bstr(L"Breiten"), german), S_OK);
  EXPECT_EQ(Columns(1), "Label:300 Wert:100> Unit:45 ");
  EXPECT_EQ(Tab(0) + " " + Tab(1), "Plain:0 Breiten:0");
}

TEST_F(Modules, TheCurrentTabShowsItsListAboveTheTabs) {
  EXPECT_EQ(ControlWindow(), nullptr);
  AddModule("A");
  AddModule("B", L"Other");
  EXPECT_EQ(ControlWindow(), List(0));
  RECT tab{};
  TabCtrl_GetItemRect(Tabs(), 1, &tab);
  const RECT page = ui::RectInParent(List(0));
  // The host is 480 wide. The list leaves a margin of 4 at the left and top and of 5 at the right,
  // and ends 5 above the tabs, which lie at the bottom.
  EXPECT_EQ(std::tie(page.left, page.top, page.right, page.bottom), std::tuple(4, 4, 480 - 5, tab.top - 5));

  test::Click(Tabs(), {tab.left + 8, tab.top + 8});
  ASSERT_TRUE(test::PumpUntil([&] { return ControlWindow() == List(1); }));
  EXPECT_TRUE(IsWindowVisible(List(1)) && !IsWindowVisible(List(0)));
  m_control->SetActiveModule(0);
  EXPECT_TRUE(IsWindowVisible(List(0)) && !IsWindowVisible(List(1)));
  EXPECT_EQ(TabCtrl_GetCurSel(Tabs()), 0);

  // At a height of 20 there is no room left for a list, so it is hidden; it must return by itself
  // once there is.
  ui::Move(m_host.Handle(), {0, 0, 200, 20});
  EXPECT_FALSE(IsWindowVisible(List(0)));
  ui::Move(m_host.Handle(), {0, 0, 200, 100});
  EXPECT_TRUE(IsWindowVisible(List(0)));
  EXPECT_EQ(ui::RectInParent(List(0)).right, 200 - 5);
}

TEST_F(Modules, ImagesComeFromResourcesAndFiles) {
  const auto path = [](const char* name) { return com::Bstr(test::SourcePath(name).native()); };
  long list = 0;
  EXPECT_EQ(m_control->LoadStdImageList(0, kTreeBitmap, 0), E_FAIL);
  EXPECT_EQ(m_control->LoadStdImageList(ThisProgram(), 999, 0), E_FAIL);
  EXPECT_EQ(m_control->LoadUserImageList(0, kTreeBitmap, 0, &list), E_FAIL);
  // A failed load hands back -1. Putting the variable back to 0 makes sure that the next -1 is
  // written anew and not left over.
  EXPECT_EQ(std::exchange(list, 0), -1);
  // A file that isn't an image gives S_FALSE, whereas a missing resource above gives E_FAIL.
  EXPECT_EQ(m_control->LoadUserImageListFromFile(path("README.md"), 0, &list), S_FALSE);
  EXPECT_EQ(list, -1);
  // The failed loads have used up no number: the first list that loads is 1 and the next is 2.
  EXPECT_EQ(m_control->LoadUserImageList(ThisProgram(), kTreeBitmap, kTreeKeyColor, &list), S_OK);
  EXPECT_EQ(list, 1);
  EXPECT_EQ(m_control->LoadUserImageListFromFile(path("art/frame/toolbar.bmp"), kTreeKeyColor, &list), S_OK);
  EXPECT_EQ(list, 2);

  // The numbers 3 and -1 name no list. Such a module is still added, but its view has no images.
  for (const auto& [id, images] : {std::pair(0, 8), {1, 8}, {2, 15}, {3, 0}, {-1, 0}}) {
    const HWND view = List(AddModule("A", L"Plain", id));
    EXPECT_EQ(ImageList_GetImageCount(ListView_GetImageList(view, LVSIL_SMALL)), images) << id;
  }

  long module = -1;
  const com::Bstr name(L"Tab");
  m_control->AddModule(path("examples/level-transmitter/images/tab-parameters.ico"), name, 0, nullptr, name,
                       &module);
  EXPECT_EQ(Tab(module), "Tab:1");
  m_control->AddModule(path("README.md"), name, 0, nullptr, name, &module);
  // A file that can't be read as an icon leaves the tab with image 0.
  EXPECT_EQ(Tab(module), "Tab:0");
}

TEST_F(Modules, NeedAModelAndAWindow) {
  const auto bare = com::Create<INavigationCtrl>(progid::kNavigation);
  // The 7 is there to show at the end that none of the calls wrote to the variable.
  long module = 7;
  EXPECT_EQ(bare->SetCmdHandlerWnd(ui::ToLong(m_frame.Handle())), S_FALSE);
  EXPECT_EQ(bare->Initialize(sdk->Unknown(), nullptr), S_OK);
  // Initialize accepted an object that isn't a model, so the lack of one shows only here. With a
  // model the same call gets further and fails for want of a window.
  EXPECT_EQ(bare->AddModule(nullptr, nullptr, 0, nullptr, nullptr, &module), E_POINTER);
  EXPECT_EQ(bare->Initialize(model.Get(), nullptr), S_OK);
  EXPECT_EQ(bare->AddModule(nullptr, nullptr, 0, nullptr, nullptr, &module), E_FAIL);
  EXPECT_EQ(bare->GetActiveModule(&module), S_OK);
  EXPECT_EQ(module, 7);
  EXPECT_EQ(test::InvokeByName(bare.Get(), L"KXSetFocus"), S_OK);
}

TEST_F(Modules, WhatDoesNotExistChangesNothing) {
  AddModule("A(a1)");
  const com::Bstr text(L"x");
  const com::Variant value(L"x");
  // The module has the items 0 and 1, so -2 and 2 lie outside of them; the modules -1 and 1 lie on
  // either side of the only one there is.
  for (const auto& [module, item] : {std::pair(-1, 0), {1, 0}, {0, -2}, {0, 2}}) {
    SCOPED_TRACE(testing::Message() << module << " " << item);
    for (const HRESULT result :
         {m_control->UpdateLabel(module, item, text), m_control->UpdateVariable(module, item, text),
          m_control->UpdateVariableUnit(module, item, text), m_control->UpdateIcon(module, item, 3),
          m_control->UpdateValidity(module, item, 0), m_control->UpdateDisplayValidity(module, item, 0),
          m_control->UpdateMenuVisibilty(module, item, 0), m_control->UpdateMenu(module, item, value),
          m_control->SetConditionalLabels(module, item, value),
          m_control->UpdateLabelRef(module, item, value)}) {
      EXPECT_EQ(result, S_OK);
    }
    long handle = -1;
    // An unknown module is answered with S_FALSE and no report. In the known module an unknown
    // parent still gives S_OK and two reports, so only the handle of -1 tells the caller that
    // nothing was inserted.
    EXPECT_EQ(m_control->InsertTreeItem(module, item, text, text, 0, 0, &handle), module ? S_FALSE : S_OK);
    EXPECT_EQ(handle, -1);
    EXPECT_EQ(TakeReports(), module ? "" : "1132:? 1130:?");
  }
  // This call alone reports the missing module as an error; the three below accept it in silence.
  EXPECT_EQ(m_control->OnLanguageIDChangeModuleItem(1, text, text), E_FAIL);
  EXPECT_EQ(m_control->SetActiveModule(1), S_OK);
  EXPECT_EQ(m_control->SelectTreeItem(1, 0, true), S_OK);
  EXPECT_EQ(m_control->ExpandRoot(1), S_OK);
  EXPECT_EQ(ControlWindow(), List(0));
  // The outline is unchanged, and nothing was reported since the last round of the loop.
  EXPECT_EQ(Rows() + TakeReports(), "+A");
}

}  // namespace
}  // namespace navigation_test
