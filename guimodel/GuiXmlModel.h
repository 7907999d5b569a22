// The COM class GuiXmlModel: the only way into the model. Every answer is S_OK or S_FALSE, and an output that
// the caller passes as null is skipped.
#pragma once

#include "guimodel/DDGuiModel.h"
#include "interfaces/GuiModel.h"
#include "platform/com/Object.h"

namespace guimodel {

class CGuiXmlModel : public com::Object<IGuiXmlModel> {
 public:
  STDMETHODIMP Initialize(BSTR directory, BSTR descriptionFile, BSTR localizedFile, BSTR language,
                          long functionId, long progressWindow) override;
  STDMETHODIMP GetLanguage(BSTR* language) override;
  STDMETHODIMP SetLanguage(BSTR language) override;
  STDMETHODIMP GetSupportedLanguages(VARIANT* rows) override;
  STDMETHODIMP GetHelpFilePath(long type, BSTR* helpFile, AnchorType* anchor) override;
  STDMETHODIMP GetTabModules(long isTab, VARIANT* rows) override;
  STDMETHODIMP GetModuleIcon(BSTR moduleId, BSTR* icon) override;
  STDMETHODIMP GetModuleRootMenus(BSTR moduleId, VARIANT* ids) override;
  STDMETHODIMP GetModuleTreeIconList(BSTR moduleId, BSTR* imageList) override;
  STDMETHODIMP GetModuleInfo(BSTR moduleId, BSTR* label, BSTR* icon, BSTR* imageList,
                             BSTR* helpFile) override;
  STDMETHODIMP GetExternModulePath(BSTR moduleId, BSTR* path) override;
  STDMETHODIMP GetMenuItems(BSTR moduleId, BSTR menuId, VARIANT* rows) override;
  STDMETHODIMP GetDisplayItems(BSTR moduleId, BSTR displayId, BSTR* imagePath, VARIANT* rows,
                               long* readWriteCondition) override;
  STDMETHODIMP GetDisplayInfo(BSTR moduleId, BSTR displayId, BSTR* label, DisplayType* type,
                              BSTR* validityId) override;
  STDMETHODIMP GetDisplayButtonNav(BSTR moduleId, BSTR displayId, BSTR* first, BSTR* previous, BSTR* next,
                                   BSTR* last, BSTR* home) override;
  STDMETHODIMP GetItemInfo(BSTR moduleId, BSTR parentMenuId, BSTR itemId, BSTR* label,
                           int* isConditionalLabel, int* imageIndex, BSTR* displayId,
                           ItemType* type) override;
  STDMETHODIMP GetLogo(LogoType type, VARIANT* files) override;
  STDMETHODIMP GetMetaVarRef(VARIANT* ids) override;
  STDMETHODIMP GetParameterType(BSTR id, ParType kind, VarType* type, HandlingType* handling) override;
  STDMETHODIMP GetParameterInfo(BSTR id, BSTR labelRef, BSTR legend, ParType kind, BSTR* value, BSTR* label,
                                int* isConditionalLabel, BSTR* tooltip, BSTR* helpTopic,
                                BSTR* helpRef) override;
  STDMETHODIMP GetParameterDatatype(BSTR id, ParType kind, VarType* type, int* sizeInBit,
                                    int* conditionalAttribute, BSTR* storage, BSTR* handling) override;
  STDMETHODIMP GetParameterFormat(BSTR id, ParType kind, BSTR* format, BSTR* alignment,
                                  DisplayCondition* condition, BSTR* style,
                                  long* isConditionalFormat) override;
  STDMETHODIMP GetParameterEnumItems(BSTR id, ParType kind, VARIANT* rows) override;
  STDMETHODIMP GetHeaderVarRef(Mode mode, BSTR mapping, BSTR* parameterId, ParType* origin, BSTR* labelRef,
                               BSTR* statusId, HeaderVarType* type) override;
  STDMETHODIMP GetParameterRef(BSTR id, ParType kind, BSTR* file) override;
  STDMETHODIMP GetMenubarItems(VARIANT* rows) override;
  STDMETHODIMP GetExternModule(BSTR moduleId, BSTR* externModule, BSTR* label, BSTR* initString) override;
  STDMETHODIMP GetModulebarItems(BSTR moduleId, VARIANT* rows) override;
  STDMETHODIMP GetToolbarItems(VARIANT* rows) override;
  STDMETHODIMP GetToolbarIconsList(BSTR* imageList) override;
  STDMETHODIMP OnLanguageIDChange(BSTR language, long progressWindow) override;
  STDMETHODIMP GetConditionalLabelData(BSTR id, VARIANT* rows) override;
  STDMETHODIMP GetModuleFeature(BSTR moduleId, BSTR name, BSTR* value) override;
  STDMETHODIMP GetFunctionIdIsOnline(long* online) override;
  STDMETHODIMP GetHeaderRefs(BSTR moduleId, BSTR* offline, BSTR* online) override;
  STDMETHODIMP GetHeaderCtrlInfo(Mode mode, BSTR mapping, BSTR* moduleId, BSTR* progId, BSTR* initString,
                                 long* width, long* height) override;
  STDMETHODIMP GetGuiLabel(BSTR id, BSTR* text) override;
  STDMETHODIMP SetSDKInitialization(BSTR initString) override;
  STDMETHODIMP GetSDKInitialization(BSTR* initString) override;
  STDMETHODIMP GetSDKInitHelp(BSTR* application, BSTR* parameter) override;
  STDMETHODIMP ParseInitString(BSTR key, BSTR* value) override;

 private:
  const ModelStore& Store() const { return m_model.Store(); }
  const CDDModule* FindModule(BSTR id) const;

  CDDGuiModel m_model;
};

}  // namespace guimodel
