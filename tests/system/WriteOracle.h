// Decides whether the user has asked for a write, from what stood on the screen and from the device's text
// file. It knows nothing of the controls' insides. Each wish is good for one call, of one item, with one
// value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulator/sdk/Journal.h"

namespace system_test {

class WriteOracle {
 public:
  // Without confirmation every input in a field asks for the value that the field then shows.
  WriteOracle(std::wstring localizedFile, bool confirmation)
      : m_texts(std::move(localizedFile)), m_confirmation(confirmation) {}

  // Each comes before the input that it names.
  void OnKey(HWND focus, WORD key);
  void OnClick(HWND window);
  void OnCommand(const std::wstring& item, const com::Variant& value = {});
  // What was typed during a pending write may follow that write; no other wish outlasts its step.
  void EndStep(bool repliesPending);

  // For a ProcessItem or CallFunction, with the value that the device holds before it. Uses up the wish that
  // allows it; else says what is wrong.
  std::optional<std::string> Object(const sim::Call& call, const std::optional<com::Variant>& device = {});

 private:
  // What a field shows: the text of an edit field, or of each item that is marked.
  struct Shown {
    std::wstring label;
    std::vector<std::wstring> texts;
    std::vector<std::wstring> boxes;  // every check box, marked or not
    bool typed = false;
  };
  struct Wish {
    HWND field = nullptr;
    std::optional<Shown> shown;  // when not given, the field is read at the time of the write
    std::wstring item;           // of a command, which has no field
    com::Variant value;
  };

  static Shown Read(HWND field);
  bool Allows(const Wish& wish, const sim::Call& call, const std::optional<com::Variant>& device) const;
  bool IsMarked(const Shown& shown, const sim::Call& call, const std::optional<com::Variant>& device) const;
  std::wstring TextsOf(const std::wstring& item) const;

  std::wstring m_texts;
  bool m_confirmation;
  std::vector<Wish> m_wishes;
};

}  // namespace system_test
