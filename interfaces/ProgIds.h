// The names by which the servers find each other.
#pragma once

namespace progid {

// COM resolves a ProgID at run time, so a string that differs from the registered one still
// compiles and fails only when the object is wanted. Change one only together with its
// registration.
inline constexpr wchar_t kTypeConverter[] = L"ZOLMARETGui.KXTypeConverter";
inline constexpr wchar_t kModel[] = L"ZOLMARETGui.GuiXmlModel";
// The constant's name does not predict the string: compare kFrame with its text here, or the
// endings "Ctrl" and "Control" below.
inline constexpr wchar_t kFrame[] = L"ZOLMARETGui.KXGenericDtmGui";
inline constexpr wchar_t kNavigation[] = L"ZOLMARETGui.NavigationCtrl";
inline constexpr wchar_t kMenuBar[] = L"ZOLMARETGui.MenuBarCtrl";
inline constexpr wchar_t kToolbar[] = L"ZOLMARETGui.ToolbarControl";
inline constexpr wchar_t kHeader[] = L"ZOLMARETGui.HeaderControl";
inline constexpr wchar_t kDisplayDialog[] = L"ZOLMARETGui.DisplayDlgControl";

inline constexpr wchar_t kStaticDisplay[] = L"ZOLMARETGui.StaticDisplayCtrl";
inline constexpr wchar_t kEditDisplay[] = L"ZOLMARETGui.EditDisplayCtrl";
inline constexpr wchar_t kEnumDisplay[] = L"ZOLMARETGui.EnumDisplayCtrl";
inline constexpr wchar_t kButtonDisplay[] = L"ZOLMARETGui.ButtonDisplayCtrl";
inline constexpr wchar_t kImageDisplay[] = L"ZOLMARETGui.ImageCtrl";
inline constexpr wchar_t kModuleDisplay[] = L"ZOLMARETGui.ModuleCtrl";

inline constexpr wchar_t kStatusCallback[] = L"ZOLMARETGui.StaticStatusCallback";
// Not to be mixed up with kTreeUnitCallback: the two name different classes, but both are plain
// strings, so the compiler accepts either. The same goes for the validity pair.
inline constexpr wchar_t kUnitCallback[] = L"ZOLMARETGui.StaticUnitCallback";
inline constexpr wchar_t kValidityCallback[] = L"ZOLMARETGui.StaticValidityCallback";
// COM allows a ProgID 39 characters. This one, the longest here, has 35: 11 for the library, the
// dot, and 23 for the class.
inline constexpr wchar_t kAvailableCallback[] = L"ZOLMARETGui.StaticAvailableCallback";

inline constexpr wchar_t kTreeValueCallback[] = L"ZOLMARETGui.KXObserverCallbackGui";
inline constexpr wchar_t kTreeUnitCallback[] = L"ZOLMARETGui.KXUnitCallback";
inline constexpr wchar_t kTreeValidityCallback[] = L"ZOLMARETGui.KXValidityCallback";
inline constexpr wchar_t kTreeMenuCallback[] = L"ZOLMARETGui.KXMenuCallback";
inline constexpr wchar_t kTreeLabelRefCallback[] = L"ZOLMARETGui.KXLabelRefCallback";
inline constexpr wchar_t kTreeIconCallback[] = L"ZOLMARETGui.KXIconCallback";
inline constexpr wchar_t kTreeCondEnumCallback[] = L"ZOLMARETGui.KXCondEnumCallback";
inline constexpr wchar_t kTreeLabelCallback[] = L"ZOLMARETGui.KXLabelCallback";

}  // namespace progid
