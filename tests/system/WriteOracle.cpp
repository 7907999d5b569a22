#include "tests/system/WriteOracle.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "dispbase/value/NumberText.h"
#include "interfaces/ProgIds.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"
#include "tests/common/Desktop.h"

namespace system_test {
namespace {

constexpr int kLabelId = 201;
constexpr int kLongestItem = 256;
constexpr double kFloatPrecision = 1e-6;

bool Is(HWND field, const wchar_t* progId) { return ui::Text(GetParent(field)) == progId; }

// The field that takes input and that the window is a part of, if any.
HWND FieldAround(HWND window) {
  const HWND field = GetParent(window);
  const bool takesInput =
      Is(field, progid::kEditDisplay) || Is(field, progid::kEnumDisplay) || Is(field, progid::kButtonDisplay);
  return takesInput && IsWindowVisible(window) && IsWindowEnabled(window) ? field : nullptr;
}

std::wstring SelectedText(HWND list, UINT getSelection, UINT getText) {
  wchar_t item[kLongestItem] = {};
  SendMessageW(list, getText, SendMessageW(list, getSelection, 0, 0), reinterpret_cast<LPARAM>(item));
  return item;
}

// In whichever order the user's locale has the three numbers.
bool SpellsDate(std::wstring text, long date) {
  std::ranges::replace_if(
      text, [](wchar_t character) { return !iswdigit(character); }, L' ');
  std::vector<long> numbers;
  for (const std::wstring& piece : text::Split(text, L' ')) {
    if (!piece.empty()) numbers.push_back(text::LeadingInt(piece));
  }
  return std::ranges::is_permutation(numbers,
                                     std::vector{date >> 16, date >> 8 & 0xFF, (date & 0xFF) + 1900});
}

// What one unit of the last digit is worth.
double LastDigit(const std::wstring& number) {
  const size_t end = std::min(number.find_first_of(L"eE"), number.size()), point = number.find(L'.');
  const int exponent = end < number.size() ? text::LeadingInt(number.substr(end + 1)) : 0;
  return std::pow(10.0, exponent - (point < end ? static_cast<int>(end - point - 1) : 0));
}

// A number that the user has not typed is the device's, which the field shows rounded. Whatever was typed
// is read as the field reads it, so "2 .000" is 2.
bool Spells(const std::wstring& shown, bool typed, const sim::Call& call) {
  if (call.value.vt == VT_BSTR) {
    // A text that the user has not changed is written as the device reported it, with the trailing blanks
    // that the field does not show. Nobody types a star here, so one can only come from a password's mask.
    const std::wstring written = com::ToText(call.value).value_or(L"");
    return (written == shown || (!typed && text::TrimRight(written) == shown)) &&
           !text::Contains(shown, L"*");
  }
  if (call.item == L"InstallationDate") return SpellsDate(shown, com::ToLong(call.value).value_or(0));
  const auto number = dispbase::ParseDouble(shown);
  const auto written = com::ToDouble(call.value);
  if (!number || !written) return false;
  return std::abs(*number - *written) <=
         std::abs(*number) * kFloatPrecision + (typed ? 0 : LastDigit(shown) / 2);
}

}  // namespace

void WriteOracle::OnKey(HWND focus, WORD key) {
  const HWND field = FieldAround(focus);
  if (!field) return;
  const bool isButton = Is(field, progid::kButtonDisplay);
  if (key == VK_RETURN || (isButton && key == VK_SPACE)) {
    m_wishes.push_back({field, Read(field)});
  } else if (!m_confirmation && !isButton && key != VK_TAB && key != VK_ESCAPE) {
    m_wishes.push_back({field});
  }
}

void WriteOracle::OnClick(HWND window) {
  // The open list of a combo box is a window of the desktop's.
  const HWND field = FieldAround(ui::ClassName(window) == L"ComboLBox" ? GetFocus() : window);
  if (!field) return;
  if (Is(field, progid::kButtonDisplay)) {
    if (ui::ClassName(window) == L"Button") m_wishes.push_back({field, Read(field)});
  } else if (!m_confirmation && Is(field, progid::kEnumDisplay)) {
    m_wishes.push_back({field});
  }
}

void WriteOracle::OnCommand(const std::wstring& item, const com::Variant& value) {
  m_wishes.push_back({.item = item, .value = value});
}

void WriteOracle::EndStep(bool repliesPending) {
  std::erase_if(m_wishes, [&](const Wish& wish) {
    return !repliesPending || wish.shown || !Is(wish.field, progid::kEditDisplay);
  });
}

std::optional<std::string> WriteOracle::Object(const sim::Call& call,
                                               const std::optional<com::Variant>& device) {
  const auto found =
      std::ranges::find_if(m_wishes, [&](const Wish& wish) { return Allows(wish, call, device); });
  if (found != m_wishes.end()) {
    m_wishes.erase(found);
    return std::nullopt;
  }
  std::wstring wishes;
  for (const Wish& wish : m_wishes) {
    const Shown shown = wish.shown ? *wish.shown : Read(wish.field);
    wishes += L" [" + wish.item + shown.label;
    for (const std::wstring& text : shown.texts) wishes += L" '" + text + L"'";
    wishes += L"]";
  }
  return "the user asked for" + (wishes.empty() ? " nothing" : text::ToUtf8(wishes));
}

WriteOracle::Shown WriteOracle::Read(HWND field) {
  Shown shown{text::Trim(text::ReplaceAll(ui::Text(GetDlgItem(field, kLabelId)), L":", L""))};
  if (shown.label.starts_with(L'(')) shown.label.erase(0, shown.label.find(L' ') + 1);  // the legend
  for (const HWND window : test::Descendants(field)) {
    const std::wstring kind = ui::ClassName(window);
    const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    if (kind == L"Button" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX))
      shown.boxes.push_back(ui::Text(window));
    if (kind == L"Edit" || (kind == L"Button" && Button_GetCheck(window) == BST_CHECKED)) {
      shown.texts.push_back(ui::Text(window));
      shown.typed = kind == L"Edit" && Edit_GetModify(window);
    } else if (kind == L"ComboBox") {
      shown.texts.push_back(SelectedText(window, CB_GETCURSEL, CB_GETLBTEXT));
    } else if (kind == L"ListBox") {
      shown.texts.push_back(SelectedText(window, LB_GETCURSEL, LB_GETTEXT));
    }
  }
  return shown;
}

bool WriteOracle::Allows(const Wish& wish, const sim::Call& call,
                         const std::optional<com::Variant>& device) const {
  if (!wish.field) return wish.item == call.item && sim::Describe(wish.value) == sim::Describe(call.value);
  const Shown shown = wish.shown ? *wish.shown : Read(wish.field);
  const std::wstring texts = TextsOf(call.item);
  // A label that the device chooses is blank until it has.
  const std::wstring label = shown.label.empty() ? L"<LABEL DDSTRING" : L">" + shown.label + L"</LABEL>";
  if (!text::Contains(texts, label)) return false;
  if (text::Contains(texts, L"<ENUM ")) return IsMarked(shown, call, device);
  if (call.value.vt == VT_EMPTY) return shown.texts.empty();
  return shown.texts.size() == 1 && Spells(shown.texts.front(), shown.typed, call);
}

// The values of the marked items add up to the value: there is one item, or each is a bit. Of check boxes
// only the bits of the boxes that the user has changed are the user's; the others are the device's latest,
// which the write keeps, also when the boxes still show the value before it.
bool WriteOracle::IsMarked(const Shown& shown, const sim::Call& call,
                           const std::optional<com::Variant>& device) const {
  const std::wstring items = TextsOf(call.item);
  const auto sumOf = [&](const std::vector<std::wstring>& texts) -> std::optional<long> {
    long sum = 0;
    for (const std::wstring& marked : texts) {
      const size_t end = items.find(L"\">" + text::Trim(marked) + L"</ENUM>");
      if (end == items.npos) return std::nullopt;
      sum += text::LeadingInt(items.substr(items.rfind(L'"', end - 1) + 1));
    }
    return sum;
  };
  const auto sum = sumOf(shown.texts), shownBits = sumOf(shown.boxes);
  const auto value = com::ToLong(call.value);
  if (!sum || !shownBits || !value) return false;
  if (shown.texts.empty() && call.item != L"ProcessConditions") return false;
  const long mask = shown.boxes.empty() ? ~0L : *shownBits;
  if ((*value & mask) == *sum) return true;
  const auto now = device ? com::ToLong(*device) : std::nullopt;
  if (shown.boxes.empty() || !now) return false;
  return std::ranges::all_of(shown.boxes, [&](const std::wstring& box) {
    const long bits = sumOf({box}).value_or(0);
    const long marked = std::ranges::find(shown.texts, box) != shown.texts.end() ? bits : 0;
    const long written = *value & bits;
    return written == marked || written == (*now & bits);
  });
}

// The item's elements in all languages.
std::wstring WriteOracle::TextsOf(const std::wstring& item) const {
  const std::wstring opening = L"<ID NAME=\"" + item + L"\">";
  std::wstring texts;
  for (size_t at = m_texts.find(opening); at != m_texts.npos; at = m_texts.find(opening, at + 1)) {
    texts += m_texts.substr(at, m_texts.find(L"</ID>", at) - at);
  }
  return texts;
}

}  // namespace system_test
