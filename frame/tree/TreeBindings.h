// Keeps the items current that can be seen in the tree, and no others.
#pragma once

#include <memory>

#include "frame/tree/GuiPresentationModel.h"
#include "frame/tree/ItemBindings.h"

namespace frame {

class TreeBindings {
 public:
  TreeBindings(const Session& session, CGuiPresentationModel& presentation)
      : m_session(session), m_presentation(presentation) {}

  // The item has come into sight, or gone out of it.
  void Bind(ItemKey key);
  void Release(ItemKey key);
  // The SDK has reported the items of that menu: its placeholders learn what they stand for.
  void ResolvePlaceholders(ItemKey menu);

  void SuspendAll();
  void ResumeAll();
  // Has every value reported again, to be shown with the texts of the new language.
  void OnLanguageChange();
  void ReleaseAll();

 private:
  using Items = std::map<ItemKey, std::shared_ptr<ItemBindings>>;

  void Rename(ItemKey key, const std::wstring& id);

  const Session& m_session;
  CGuiPresentationModel& m_presentation;
  Items m_items;
  std::vector<std::shared_ptr<ItemBindings>> m_releasing;  // taken from m_items, and not released yet
  bool m_suspended = false;
};

}  // namespace frame
