#include "guimodel/description/DocumentPass.h"

#include <algorithm>
#include <functional>
#include <span>

#include "guimodel/description/ElementReaders.h"

namespace guimodel {
namespace {

constexpr WORD kProgressRange = 11;

struct Family {
  std::wstring_view tagName;
  std::function<void(const Elements&, ModelStore&)> read;
  Elements elements = {};
};

const xercesc::DOMElement* NextInDocumentOrder(const xercesc::DOMElement& element) {
  if (const auto* child = element.getFirstElementChild()) return child;
  for (const xercesc::DOMNode* node = &element; node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE;
       node = node->getParentNode()) {
    if (const auto* next = static_cast<const xercesc::DOMElement*>(node)->getNextElementSibling())
      return next;
  }
  return nullptr;
}

// One walk for all families, where a search by tag name would take one each.
void CollectFamilies(const xercesc::DOMDocument& document, std::span<Family> families) {
  for (const xercesc::DOMElement* node = document.getDocumentElement(); node;
       node = NextInDocumentOrder(*node)) {
    const Element element(*node);
    if (!element.IsOurs()) continue;  // What it holds may be ours, though.
    const auto family = std::ranges::find(families, element.Name(), &Family::tagName);
    if (family != families.end()) family->elements.push_back(element);
  }
}

void Notify(HWND progress, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  if (progress) SendMessageW(progress, message, wParam, lParam);
}

}  // namespace

void ParseDocument(const xercesc::DOMDocument& document, int functionId, HWND progress, ModelStore& store) {
  // The order decides which of two items keeps an ID, and a MODULE_DEC only fills a module that exists.
  Family families[] = {
      {L"LABEL_DEC", ParseLabelDecList},
      {L"VAR_DEC", ParseVarDecList},
      {L"FUNCTION_ID",
       [functionId](const Elements& elements, ModelStore& target) {
         ParseFunctionIdList(elements, functionId, target);
       }},
      {L"MODULE_DEC", ParseModuleDecList},
      {L"HEADER_AREA", ParseHeaderAreaList},
      {L"METAINFORMATION", ParseMetaInformationList},
      {L"MET_DEC", ParseMetDecList},
      {L"IMAGE_DEC", ParseImageDecList},
      {L"MENUBAR", ParseMenubarList},
      {L"TOOLBAR", ParseToolbarList},
  };

  Notify(progress, PBM_KX_SETRANGE, 0, MAKELPARAM(0, kProgressRange));
  Notify(progress, PBM_KX_SETSTEP, 1);
  CollectFamilies(document, families);
  for (const Family& family : families) {
    Notify(progress, PBM_KX_STEPIT);
    family.read(family.elements, store);
  }
}

}  // namespace guimodel
