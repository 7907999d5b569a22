/*
 * Keeps the items, translates between values and positions, and does the window work that
 * list-like presentations share: making a child, measuring one that is not made yet, and filling
 * it. SetItems stores the items before it calls OnItemsChanged, so an override already sees the
 * new ones.
 */
#include "displays/enum/presentations/Presentation.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "dispbase/writing/ValueWindow.h"
#include "platform/text/Encoding.h"

namespace displays {

void Presentation::SetItems(std::vector<dispbase::EnumItem> items) {
  m_items = std::move(items);
  OnItemsChanged();
}

bool Presentation::IsOffered(long value, const std::vector<dispbase::EnumItem>& items) const {
  return std::ranges::any_of(items, [&](const dispbase::EnumItem& item) { return Matches(item, value); });
}

int Presentation::IndexOf(std::optional<long> value) const {
  for (int index = 0; index < Count(); ++index) {
    if (value && Matches(m_items[index], *value)) return index;
  }
  return kNone;
}

// Takes the -1 of an empty selection as no value. The result is the item's own value, which may
// differ from the one shown where the two agree only at the variable's width.
std::optional<long> Presentation::ValueAt(LRESULT index) const {
  if (index < 0 || index >= Count()) return std::nullopt;
  return m_items[index].value;
}

void Presentation::CreateChild(ui::Window& window, ui::CreateOptions options) const {
  options.parent = m_site.dialog;
  dispbase::CreateValueWindow(window, options, m_site.font);
}

int Presentation::AskOnce(ui::CreateOptions options, int (*question)(HWND)) const {
  LOGFONTW font{};
  GetObjectW(m_site.font, sizeof(font), &font);
  // The font counts by its description, not its handle, so equal fonts share an answer. Styles are
  // not in the key: windows that differ in style alone share one too.
  const std::string key = std::string(reinterpret_cast<const char*>(&font), sizeof(font)) +
                          text::ToUtf8(options.className) + std::to_string(ui::Height(options.rect));
  // Each control's thread may be another.
  static std::mutex mutex;
  static std::map<std::string, int> answers;
  {
    const std::lock_guard lock(mutex);
    if (const auto known = answers.find(key); known != answers.end()) return known->second;
  }
  ui::Window asked;
  options.parent = HWND_MESSAGE;
  options.style &= ~WS_TABSTOP;
  dispbase::CreateValueWindow(asked, options, m_site.font);
  const int answer = question(asked.Handle());
  // The lock is not held while the window is made and asked. Two threads may therefore both
  // measure, and the later answer replaces the earlier.
  const std::lock_guard lock(mutex);
  return answers[key] = answer;
}

void Presentation::Fill(const ui::Window& list, const ListMessages& messages) const {
  if (messages.reset != 0) list.Send(messages.reset);
  for (const dispbase::EnumItem& item : m_items) {
    // The list must keep the order of m_items, since IndexOf and ValueAt use the same positions; a
    // sorting style would break that.
    const LRESULT index = list.Send(messages.add, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
    list.Send(messages.setData, index, item.value);
  }
}

}  // namespace displays
