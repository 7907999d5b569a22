/*
 * Turns the short row notation of a Page into a module description, and hosts the dialog control
 * that shows it. Description translates each row, adds the matching menu entries and wraps both in
 * the main module. Display creates the control in its constructor, passes its public members on at
 * each Initialize, and reads the result back from the child windows. The device must outlive the
 * Display, which keeps a reference to it.
 */
#include "tests/displaydlg/Display.h"

#include <gtest/gtest.h>

#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"

namespace displaydlg_test {
namespace {

// What matches no prefix becomes a variable, placeholders and undeclared names included. "_" is
// compared as a whole, so "__1" is not taken for a gap.
std::string Row(const std::string& row) {
  if (row == "_") return "<EMPTYFIELD_PARDIS/>";
  if (row == "|") return "<NEWCOLUMN_PARDIS/>";
  if (row.starts_with("h:"))
    return "<HEADLINE_PARDIS FONTNAME='Arial' HEIGHT='10' WEIGHT='700' LABEL_REF='" + row.substr(2) + "'/>";
  if (row.starts_with("m:")) {
    return "<MODULE_PARDIS MOD_PROGID='ZOLMARETSim.ExternModule' WIDTH='120' HEIGHT='40' MOD_ID='" +
           row.substr(2) + "'/>";
  }
  return "<VARIABLE_PARDIS VAR_REF='" + row + "'/>";
}

// Declares the same variables whatever the rows are. A row with any other name, such as "Unknown",
// therefore refers to nothing.
std::string Variables() {
  std::string all = test::Variable("R", "DD_FLOAT", 32, "<MODIFIER HANDLING='READONLY'/>") +
                    test::Variable("K", "DD_FLOAT", 32, "<MODIFIER HANDLING='COND'/>") +
                    test::Variable("X", "DD_BITSTRING");
  for (const char* id : {"A", "B", "C", "D", "__1", "__2"}) all += test::Variable(id, "DD_FLOAT");
  return all;
}

std::wstring IdOf(HWND host) { return ui::Text(GetWindow(host, GW_CHILD)); }

}  // namespace

std::string Page::Description() const {
  std::string entries, fields;
  for (const std::wstring& wide : text::Split(rows, L' ')) {
    const std::string row = text::ToUtf8(wide);
    // An empty piece would otherwise become a variable with an empty reference, and a page without
    // rows would have one.
    if (row.empty()) continue;
    fields += Row(row);
    // Variables and placeholders match this prefix and get a menu entry; modules, headlines, gaps
    // and column breaks do not.
    if (Row(row).starts_with("<VAR")) entries += "<VARIABLE_NAV PARDIS_REF='Page' VAR_REF='" + row + "'/>";
  }
  return Variables() +
         test::MainModule("<FEATURES><FEATURE " + feature + "/></FEATURES>" +
                          "<NAVIGATION_AREA><MENU MENU_REF='Menu' PARDIS_REF='Page'/>"
                          "<MENU_DEC MENU_ID='Menu' RWRO_COND='" +
                          (menuDecidesAccess ? "1" : "0") + "'>" + entries +
                          "</MENU_DEC></NAVIGATION_AREA>"
                          "<PARDIS_AREA><PARDIS_DEC PARDIS_ID='Page' xsi:type='vtl:custompardisdecType'>" +
                          fields + "</PARDIS_DEC></PARDIS_AREA>");
}

Display::Display(test::Device& device, HWND parent) : m_device(device), m_parent(parent) {
  host.Create(parent, progid::kDisplayDialog, {0, 0, 400, 300});
  control = host.Control<IDisplayDlgControl>();
  if (!control) throw std::runtime_error("the display dialog is not registered");
}

Display::~Display() {
  // A test may have released the control already.
  if (control) control->Disconnect();
}

// Gives S_FALSE for the first build and S_OK for a later one. The mask keeps the channel of the
// menu item at 0 or 1, so that a test can hand an invalid channel such as 2 or -1 to the dialog
// itself.
HRESULT Display::Initialize(int channel) {
  const auto& sdk = m_device.sdk;
  return control->Initialize(com::Bstr(moduleId), com::Bstr(menuId), com::Bstr(displayId),
                             m_device.model.Get(), sdk->Unknown(), sdk->DDProcessing().Get(),
                             sdk->Item(menuId, channel & 1).Get(), ui::ToLong(m_parent),
                             ui::ToLong(progressWindow), channel, type);
}

void Display::Open() {
  // A failed ASSERT leaves this method but not its caller, so the test goes on with a display that
  // is not open.
  ASSERT_EQ(Initialize(), S_FALSE);
  ASSERT_EQ(control->DisplayActivation(TRUE), S_OK);
}

std::vector<HWND> Display::Hosts() const {
  std::vector<HWND> hosts;
  // Walks the direct children from the top of the Z order, which is also the order in which Tab
  // visits them.
  for (HWND child = GetWindow(Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    hosts.push_back(child);
  }
  return hosts;
}

std::wstring Display::Fields() const {
  std::wstring ids;
  for (const HWND child : Hosts()) ids += L" " + IdOf(child);
  return text::Trim(ids);
}

HWND Display::HostOf(const std::wstring& id) const {
  for (const HWND child : Hosts()) {
    if (IdOf(child) == id) return child;
  }
  return nullptr;
}

std::string Display::Place(const std::wstring& id) const {
  // Measures the host window around the control. "5,10,231,30" is a field 226 wide and 20 high.
  const RECT rect = ui::RectInParent(HostOf(id));
  std::ostringstream text;
  text << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom;
  return text.str();
}

}  // namespace displaydlg_test
