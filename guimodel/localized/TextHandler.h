// Follows a localized file as it is parsed, and puts the texts of the current and the default language into
// the items of the store.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "guimodel/store/ModelStore.h"
#include "guimodel/xml/Sandbox.h"

namespace guimodel {

enum class TextKind { Label, Tooltip, HelpTopic, Enumeration };

class TextHandler : public xercesc::DefaultHandler {
 public:
  TextHandler(ModelStore& store, std::wstring language, Sandbox& sandbox)
      : m_store(store), m_language(std::move(language)), m_sandbox(sandbox) {}

  void startDTD(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                    const xercesc::Attributes& attributes) override;
  void characters(const XMLCh* characters, XMLSize_t length) override;
  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;

 private:
  enum class Scope { None, Items, GuiLabels, UnknownModule };

  // The text element that is open.
  struct Text {
    TextKind kind;
    std::wstring descriptionString;
    std::wstring enumId;
    std::wstring legend;
    std::wstring characters;
  };

  void StartInLanguage(std::wstring_view name, const xercesc::Attributes& attributes);
  void EnterScope(const std::wstring& id);
  void LeaveScope();
  std::vector<CDDGuiItem*> FindTargets(const std::wstring& id);
  static void Apply(const Text& text, CDDGuiItem& target);

  ModelStore& m_store;
  const std::wstring m_language;
  Sandbox& m_sandbox;

  // The namespace of the root. Elements of any other are an editor's or another tool's, and are skipped with
  // all that they hold.
  std::optional<std::wstring> m_namespace;
  int m_foreignDepth = 0;  // The elements open from the outermost foreign one inwards.

  bool m_languageActive = false;
  Scope m_scope = Scope::None;
  const CDDItemRegistry* m_registry = nullptr;  // Of Scope::Items.
  std::vector<CDDGuiItem*> m_targets;           // What the open ID names.
  std::optional<Text> m_text;
};

}  // namespace guimodel
