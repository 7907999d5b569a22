/*
 * Answers the COM interface of the GUI model by looking things up in the store and writing the
 * results to the caller's output pointers. Queries run through Answer, which reports a hit as S_OK
 * and a miss as S_FALSE; plain setters and getters run through com::Guard directly. Before
 * Initialize the store is empty, so lookups by id find nothing. File names from the description
 * mostly pass through InDirectory on their way out, and which outputs are written on a miss
 * differs from method to method.
 */
#include "guimodel/GuiXmlModel.h"

#include "guimodel/Outputs.h"
#include "guimodel/lookups/ParameterLookups.h"
#include "guimodel/lookups/Rows.h"
#include "guimodel/lookups/StructureLookups.h"

namespace guimodel {
namespace {

// For the outputs that the interface has and no element of a description fills.
constexpr std::wstring_view kNotInFormat = L"";

// A null BSTR stands for an empty string in COM, hence the check. The view copies nothing and is
// good only as long as the caller's string, so whatever is to be kept has to go through com::Text
// instead.
std::wstring_view View(BSTR text) { return text ? text : L""; }

// Runs a query that returns whether it found what was asked for.
template <class Query>
HRESULT Answer(Query&& query) noexcept {
  // S_FALSE is a success code, so a caller that tests with SUCCEEDED cannot tell a miss from a
  // hit; TreeLoader compares with S_OK for that reason. Since the function is noexcept, an
  // exception that got past the guard would end the process.
  return com::Guard([&] { return query() ? S_OK : S_FALSE; });
}

}  // namespace

// Null for an unknown id, which callers have to check before they touch the module.
const CDDModule* CGuiXmlModel::FindModule(BSTR id) const { return Store().modules.First(View(id)); }

STDMETHODIMP CGuiXmlModel::Initialize(BSTR directory, BSTR descriptionFile, BSTR localizedFile, BSTR language,
                                      long functionId, long progressWindow) {
  return Answer([&] {
    const auto alive = KeepAlive();  // Progress messages and message boxes let the host run.
    // Every result but Ok becomes S_FALSE. That includes LocalizedFileFailed, where the
    // description itself has been read and its items can already be queried.
    return m_model.Initialize(com::Text(directory), com::Text(descriptionFile), com::Text(localizedFile),
                              com::Text(language), functionId,
                              static_cast<HWND>(LongToHandle(progressWindow))) == ParseResult::Ok;
  });
}

STDMETHODIMP CGuiXmlModel::GetLanguage(BSTR* language) {
  return com::Guard([&] { Give(language, m_model.Language()); });
}

STDMETHODIMP CGuiXmlModel::SetLanguage(BSTR language) {
  // Stores the name and reads no texts. If OnLanguageIDChange then comes with the same language,
  // ReloadLanguage sees no change and reads none either.
  return com::Guard([&] { m_model.SetLanguage(com::Text(language)); });
}

STDMETHODIMP CGuiXmlModel::GetSupportedLanguages(VARIANT* rows) {
  return Answer([&] { return GiveTable(rows, LanguageRows(Store())); });
}

STDMETHODIMP CGuiXmlModel::GetHelpFilePath(long type, BSTR* helpFile, AnchorType* anchor) {
  return Answer([&] {
    // Here S_FALSE does not mean that the outputs are unset: path and anchor are written in any
    // case, and the answer tells whether the description declares a help file of this type or the
    // default stands in.
    const HelpLocation location = m_model.GetHelpFilePath(type);
    Give(helpFile, location.help.file);
    Give(anchor, location.help.anchor);
    return location.isDeclared;
  });
}

STDMETHODIMP CGuiXmlModel::GetTabModules(long isTab, VARIANT* rows) {
  return Answer([&] { return GiveTable(rows, TabModuleRows(Store(), isTab != 0)); });
}

STDMETHODIMP CGuiXmlModel::GetModuleIcon(BSTR moduleId, BSTR* icon) {
  return Answer([&] {
    const CDDModule* module = FindModule(moduleId);
    return module && GiveOrNull(icon, m_model.InDirectory(module->icon));
  });
}

STDMETHODIMP CGuiXmlModel::GetModuleRootMenus(BSTR moduleId, VARIANT* ids) {
  return Answer([&] {
    const CDDModule* module = FindModule(moduleId);
    // A module without root menus counts as a miss, and the output is then not touched, because
    // the chain stops before GiveList.
    return module && !module->rootEntries.Empty() && GiveList(ids, Ids(module->rootEntries));
  });
}

STDMETHODIMP CGuiXmlModel::GetModuleTreeIconList(BSTR moduleId, BSTR* imageList) {
  return Answer([&] {
    const CDDModule* module = FindModule(moduleId);
    return module && GiveUnlessEmpty(imageList, m_model.InDirectory(module->treeImageList));
  });
}

STDMETHODIMP CGuiXmlModel::GetModuleInfo(BSTR moduleId, BSTR* label, BSTR* icon, BSTR* imageList,
                                         BSTR* helpFile) {
  return Answer([&] {
    const CDDModule* module = FindModule(moduleId);
    // An unknown module leaves all four outputs as the caller set them, so callers should
    // initialize them.
    if (!module) return false;
    Give(label, module->Label());
    Give(icon, m_model.InDirectory(module->icon));
    Give(imageList, m_model.InDirectory(module->treeImageList));
    Give(helpFile, kNotInFormat);
    return true;
  });
}

STDMETHODIMP CGuiXmlModel::GetExternModulePath(BSTR moduleId, BSTR* path) {
  return Answer([&] {
    const CDDModule* module = FindModule(moduleId);
    // Gives the path resolved inside the description's directory, whereas GetExternModule hands
    // out the same entry as it was written.
    return module && GiveUnlessEmpty(path, m_model.InDirectory(module->externModule));
  });
}

STDMETHODIMP CGuiXmlModel::GetMenuItems(BSTR moduleId, BSTR menuId, VARIANT* rows) {
  return Answer([&] {
    // The menu is looked up within its module, so both ids must fit. TreeLoader passes the id from
    // its own record of the menu.
    const CDDMenu* menu = FindMenu(Store(), View(moduleId), View(menuId));
    return menu && GiveTable(rows, MenuEntryRows(*menu));
  });
}

STDMETHODIMP CGuiXmlModel::GetDisplayItems(BSTR moduleId, BSTR displayId, BSTR* imagePath, VARIANT* rows,
                                           long* readWriteCondition) {
  return Answer([&] {
    // Written before the lookup, so this output is set even for an unknown display, while the
    // condition and the rows are not.
    Give(imagePath, kNotInFormat);
    const CDDDisplay* display = FindDisplay(Store(), View(moduleId), View(displayId));
    if (!display) return false;
    Give(readWriteCondition, display->readWriteCondition);
    return GiveTable(rows, DisplayItemRows(*display));
  });
}

STDMETHODIMP CGuiXmlModel::GetDisplayInfo(BSTR moduleId, BSTR displayId, BSTR* label, DisplayType* type,
                                          BSTR* validityId) {
  return Answer([&] {
    const CDDDisplay* display = FindDisplay(Store(), View(moduleId), View(displayId));
    // On a miss nothing is written. TreeLoader ignores the result and relies on its own initial
    // values in that case.
    if (!display) return false;
    Give(label, display->Label());
    Give(type, display->type);
    Give(validityId, display->validityId);
    return true;
  });
}

STDMETHODIMP CGuiXmlModel::GetDisplayButtonNav(BSTR moduleId, BSTR displayId, BSTR* first, BSTR* previous,
                                               BSTR* next, BSTR* last, BSTR* home) {
  return Answer([&] {
    const CDDDisplay* display = FindDisplay(Store(), View(moduleId), View(displayId));
    // The five targets are written together or not at all.
    if (!display) return false;
    Give(first, display->targets.first);
    Give(previous, display->targets.previous);
    Give(next, display->targets.next);
    Give(last, display->targets.last);
    Give(home, display->targets.home);
    return true;
  });
}

STDMETHODIMP CGuiXmlModel::GetItemInfo(BSTR moduleId, BSTR parentMenuId, BSTR itemId, BSTR* label,
                                       int* isConditionalLabel, int* imageIndex, BSTR* displayId,
                                       ItemType* type) {
  return Answer([&] {
    const ItemInfo info = LookUpItemInfo(Store(), View(moduleId), View(parentMenuId), View(itemId));
    // Given before the check, so the caller gets a type even when the entry is not found. The
    // other outputs then keep their values, which is why ReadItemInfo starts from defaults.
    Give(type, info.type);
    if (!info.found) return false;
    Give(label, info.label);
    Give(isConditionalLabel, info.isConditionalLabel);
    Give(imageIndex, info.imageIndex);
    Give(displayId, info.displayRef);
    return true;
  });
}

STDMETHODIMP CGuiXmlModel::GetLogo(LogoType type, VARIANT* files) {
  // The first test looks at logos of any type. If there are some, but none of the type asked for,
  // GiveList gets an empty list and decides the answer.
  return Answer([&] { return !Store().logos.empty() && GiveList(files, m_model.LogoFiles(type)); });
}

STDMETHODIMP CGuiXmlModel::GetMetaVarRef(VARIANT* ids) {
  return Answer([&] { return !Store().metaVariables.Empty() && GiveList(ids, Ids(Store().metaVariables)); });
}

STDMETHODIMP CGuiXmlModel::GetParameterType(BSTR id, ParType kind, VarType* type, HandlingType* handling) {
  return Answer([&] {
    if (kind == PAR_METHODE) {  // It has a handling, but no type.
      // The handling is written when the method exists, yet the answer stays S_FALSE, because
      // there is no type to report. A caller interested in the handling must look at the output
      // and not at the result.
      if (const CDDMethod* method = Store().methods.First(View(id))) Give(handling, method->handling);
      return false;
    }
    const CDDVariable* variable = FindTypedVariable(Store(), View(id), kind);
    if (!variable) return false;
    Give(type, variable->type);
    Give(handling, variable->handling);
    // A variable of unknown type is answered with S_FALSE although both outputs have been written
    // by then.
    return variable->type != TYPE_UNKNOWN;
  });
}

STDMETHODIMP CGuiXmlModel::GetParameterInfo(BSTR id, BSTR labelRef, BSTR legend, ParType kind, BSTR* value,
                                            BSTR* label, int* isConditionalLabel, BSTR* tooltip,
                                            BSTR* helpTopic, BSTR* helpRef) {
  return Answer([&] {
    // The lookup always yields a result object, and all outputs are written from it; found decides
    // only about S_OK or S_FALSE.
    const ParameterInfo info = LookUpParameterInfo(Store(), View(id), View(labelRef), kind);
    std::wstring prefix = com::Text(legend);
    // The blank is added only behind a legend: "Input" and "Range" give "Input Range", while
    // without a legend the label stays "Range" with no leading blank.
    if (!prefix.empty()) prefix += L' ';
    Give(value, info.value);
    Give(label, prefix.append(info.label));
    Give(isConditionalLabel, info.isConditionalLabel);
    Give(tooltip, info.tooltip);
    Give(helpTopic, info.helpTopic);
    Give(helpRef, kNotInFormat);
    return info.found;
  });
}

STDMETHODIMP CGuiXmlModel::GetParameterDatatype(BSTR id, ParType kind, VarType* type, int* sizeInBit,
                                                int* conditionalAttribute, BSTR* storage, BSTR* handling) {
  return Answer([&] {
    // As in GetParameterInfo, the outputs are written on a miss too. ReadObservedFacts compares
    // conditionalAttribute with ConditionalItems::ByKey to learn whether the enumeration depends
    // on a key.
    const ParameterDatatype datatype = LookUpDatatype(Store(), View(id), kind);
    Give(type, datatype.type);
    Give(sizeInBit, datatype.sizeInBit);
    Give(conditionalAttribute, datatype.conditionalAttribute);
    Give(storage, datatype.storage);
    Give(handling, datatype.handling);
    return datatype.found;
  });
}

STDMETHODIMP CGuiXmlModel::GetParameterFormat(BSTR id, ParType kind, BSTR* format, BSTR* alignment,
                                              DisplayCondition* condition, BSTR* style,
                                              long* isConditionalFormat) {
  return Answer([&] {
    const CDDVariable* variable = FindVariable(Store(), View(id), kind);
    // Without a variable the defaults of GuiFormat are handed out, so the caller has a format to
    // work with even when the answer is S_FALSE.
    const GuiFormat guiFormat = variable ? variable->guiFormat : GuiFormat();
    Give(format, guiFormat.format);
    Give(alignment, guiFormat.alignment);
    Give(condition, guiFormat.displayCondition);
    Give(style, kNotInFormat);
    // Conditional formats are reported for PAR_VARIABLE alone; the same variable asked for under
    // another kind counts as unconditional.
    Give(isConditionalFormat, guiFormat.isConditional && kind == PAR_VARIABLE);
    return variable != nullptr;
  });
}

STDMETHODIMP CGuiXmlModel::GetParameterEnumItems(BSTR id, ParType, VARIANT* rows) {
  return Answer([&] {
    // The kind is ignored. The id is searched among all items, and only a CDDVariable can have
    // enumeration rows.
    const auto* variable = Store().allItems.Find<CDDVariable>(View(id));
    return variable && GiveTable(rows, EnumItemRows(*variable));
  });
}

STDMETHODIMP CGuiXmlModel::GetHeaderVarRef(Mode mode, BSTR mapping, BSTR* parameterId, ParType* origin,
                                           BSTR* labelRef, BSTR* statusId, HeaderVarType* type) {
  return Answer([&] {
    // An entry is identified by mode and mapping together; GetHeaderCtrlInfo uses the same lookup
    // for the control's side of the entry.
    const CDDHeaderEntry* entry = FindHeaderEntry(Store(), mode, View(mapping));
    if (!entry) return false;
    Give(parameterId, entry->parameterId);
    Give(origin, entry->origin);
    Give(labelRef, kNotInFormat);
    Give(statusId, entry->statusId);
    Give(type, entry->type);
    return true;
  });
}

STDMETHODIMP CGuiXmlModel::GetParameterRef(BSTR id, ParType kind, BSTR* file) {
  return Answer([&] {
    // Images are the only kind with a file, so any other kind is a miss without a search.
    const CDDImage* image = kind == PAR_IMAGE ? Store().images.First(View(id)) : nullptr;
    Give(file, image ? m_model.InDirectory(image->regularFile) : std::wstring());
    // Tells whether the image is known, not whether its path could be resolved: a file outside the
    // directory gives an empty path with S_OK.
    return image != nullptr;
  });
}

STDMETHODIMP CGuiXmlModel::GetMenubarItems(VARIANT* rows) {
  return Answer([&] { return GiveTable(rows, MenubarItemRows(Store().menubar)); });
}

STDMETHODIMP CGuiXmlModel::GetExternModule(BSTR moduleId, BSTR* externModule, BSTR* label, BSTR* initString) {
  return Answer([&] {
    const CDDModule* module = FindModule(moduleId);
    if (!module) return false;
    bool any = GiveUnlessEmpty(externModule, module->externModule);
    // The operator |= evaluates its right side in any case, so each output gets its turn. With ||
    // a module that has an extern module would never hand out its label and init string. One
    // successful output is enough for S_OK.
    any |= GiveUnlessEmpty(label, module->Label());
    any |= GiveUnlessEmpty(initString, module->initString);
    return any;
  });
}

STDMETHODIMP CGuiXmlModel::GetModulebarItems(BSTR moduleId, VARIANT* rows) {
  return Answer([&] {
    const CDDModule* module = FindModule(moduleId);
    return module && GiveTable(rows, ModulebarItemRows(module->menubar));
  });
}

STDMETHODIMP CGuiXmlModel::GetToolbarItems(VARIANT* rows) {
  return Answer([&] { return GiveTable(rows, ToolbarItemRows(Store())); });
}

STDMETHODIMP CGuiXmlModel::GetToolbarIconsList(BSTR* imageList) {
  return Answer([&] {
    const std::wstring file = m_model.InDirectory(Store().toolbarImageList);
    // Written before the test, so the caller's output is replaced even when there is no image list
    // and the answer is S_FALSE.
    Give(imageList, file);
    return !file.empty();
  });
}

STDMETHODIMP CGuiXmlModel::OnLanguageIDChange(BSTR language, long) {
  return Answer([&] {
    // ReloadLanguage shows a message box on failure, and its message loop may let the host drop
    // its last reference; the share keeps this object until the call is over.
    const auto alive = KeepAlive();
    return m_model.ReloadLanguage(com::Text(language));
  });
}

STDMETHODIMP CGuiXmlModel::GetConditionalLabelData(BSTR id, VARIANT* rows) {
  return Answer([&] {
    // Searches all items, whatever their class, since conditional labels are not tied to
    // variables. LoadConditionalLabels hands the rows to the tree only on S_OK.
    const CDDGuiItem* item = Store().allItems.Find(View(id));
    return item && GiveTable(rows, ConditionalLabelRows(*item));
  });
}

STDMETHODIMP CGuiXmlModel::GetModuleFeature(BSTR moduleId, BSTR name, BSTR* value) {
  return Answer([&] {
    const CDDModule* module = FindModule(moduleId);
    if (!module) return false;
    const auto feature = module->features.find(View(name));
    // An unknown module and a feature that the module does not list are both S_FALSE; the caller
    // cannot tell them apart.
    return feature != module->features.end() && GiveOrNull(value, feature->second);
  });
}

STDMETHODIMP CGuiXmlModel::GetFunctionIdIsOnline(long* online) {
  return Answer([&] {
    Give(online, Store().functionIsOnline);
    // The store always has this value, so the answer depends only on whether the caller passed a
    // place for it.
    return online != nullptr;
  });
}

STDMETHODIMP CGuiXmlModel::GetHeaderRefs(BSTR moduleId, BSTR* offline, BSTR* online) {
  return Answer([&] {
    const CDDModule* module = FindModule(moduleId);
    if (!module) return false;
    bool any = GiveOrNull(offline, module->offlineHeaderRef);
    // Both references are tried, as in GetExternModule, so a module with only an online header
    // still answers S_OK.
    any |= GiveOrNull(online, module->onlineHeaderRef);
    return any;
  });
}

STDMETHODIMP CGuiXmlModel::GetHeaderCtrlInfo(Mode mode, BSTR mapping, BSTR* moduleId, BSTR* progId,
                                             BSTR* initString, long* width, long* height) {
  return Answer([&] {
    const CDDHeaderEntry* entry = FindHeaderEntry(Store(), mode, View(mapping));
    // A miss leaves all outputs alone, the size included, so width and height must be initialized
    // by the caller.
    if (!entry) return false;
    Give(moduleId, entry->moduleId);
    Give(progId, entry->moduleProgId);
    Give(initString, entry->moduleInitString);
    Give(width, entry->width);
    Give(height, entry->height);
    return true;
  });
}

STDMETHODIMP CGuiXmlModel::GetGuiLabel(BSTR id, BSTR* text) {
  return Answer([&] {
    const CDDGuiItem* label = Store().guiLabels.First(View(id));
    // Searches the GUI labels alone. The text is in the current language, as ParseLocFile last
    // read it into the store.
    if (label) Give(text, label->Label());
    return label != nullptr;
  });
}

STDMETHODIMP CGuiXmlModel::SetSDKInitialization(BSTR initString) {
  // Keeps the string whole; it is taken apart at each query by ParseInitString, so a new one takes
  // effect at once.
  return com::Guard([&] { m_model.SetSDKInitialization(com::Text(initString)); });
}

STDMETHODIMP CGuiXmlModel::GetSDKInitialization(BSTR* initString) {
  return com::Guard([&] { Give(initString, m_model.SDKInitialization()); });
}

STDMETHODIMP CGuiXmlModel::GetSDKInitHelp(BSTR* application, BSTR* parameter) {
  // Missing settings are no miss here: both values may be empty, and the caller has to look at
  // them rather than at the result.
  return com::Guard([&] {
    Give(application, m_model.HelpApplication());
    Give(parameter, m_model.HelpParameter());
  });
}

STDMETHODIMP CGuiXmlModel::ParseInitString(BSTR key, BSTR* value) {
  // Depends on an earlier SetSDKInitialization; a key without a value is answered with S_FALSE.
  return Answer([&] { return GiveUnlessEmpty(value, m_model.ParseInitString(View(key))); });
}

}  // namespace guimodel
