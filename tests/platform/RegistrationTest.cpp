#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "platform/com/Module.h"
#include "platform/text/Strings.h"
#include "tests/common/Servers.h"

namespace {

void CollectKeys(const std::wstring& path, std::set<std::wstring>& keys) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  keys.insert(path);
  wchar_t name[256];
  for (DWORD index = 0; RegEnumKeyW(key, index, name, std::size(name)) == ERROR_SUCCESS; ++index) {
    CollectKeys(path.empty() ? name : path + L"\\" + name, keys);
  }
  RegCloseKey(key);
}

std::wstring Value(const std::wstring& key, const wchar_t* name = nullptr) {
  wchar_t value[MAX_PATH] = L"";
  DWORD size = sizeof(value);
  const LSTATUS status =
      RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size);
  return status == ERROR_SUCCESS ? value : L"(missing)";
}

int Regsvr32(const wchar_t* options) {
  std::wstring command = std::wstring(L"regsvr32 /s ") + options;
  for (const std::wstring& server : test::ServerNames()) command += L" " + server;
  return _wsystem(command.c_str());
}

// The GUIDs that a type library describes, in lower case. `resource` is its number in the file.
std::vector<std::wstring> GuidsIn(const std::wstring& file, int resource) {
  std::vector<std::wstring> guids;
  auto add = [&](REFGUID guid) {
    wchar_t text[39];
    StringFromGUID2(guid, text, std::size(text));
    if (guid != GUID_NULL) guids.push_back(text::ToLower(text));
  };
  com::Ptr<ITypeLib> library;
  com::Check(LoadTypeLibEx((file + L"\\" + std::to_wstring(resource)).c_str(), REGKIND_NONE, library.Put()));
  TLIBATTR* attributes;
  com::Check(library->GetLibAttr(&attributes));
  add(attributes->guid);
  library->ReleaseTLibAttr(attributes);
  for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
    com::Ptr<ITypeInfo> info;
    TYPEATTR* type;
    com::Check(library->GetTypeInfo(index, info.Put()));
    com::Check(info->GetTypeAttr(&type));
    add(type->guid);
    info->ReleaseTypeAttr(type);
  }
  return guids;
}

// What the servers' own type libraries describe.
std::vector<std::wstring> PublishedGuids() {
  std::vector<std::wstring> guids;
  for (const std::wstring& server : test::ServerNames()) {
    std::ranges::move(GuidsIn(server, 1), std::back_inserter(guids));
  }
  return guids;
}

std::vector<std::wstring> OurKeys() {
  std::set<std::wstring> all;
  CollectKeys(L"", all);
  std::vector<std::wstring> marks = PublishedGuids();
  marks.insert(marks.end(), {L"zolmaret", L"sample."});
  std::vector<std::wstring> ours;
  std::ranges::copy_if(all, std::back_inserter(ours), [&](const std::wstring& key) {
    const std::wstring lower = text::ToLower(key);
    return std::ranges::any_of(marks, [&](const std::wstring& mark) { return text::Contains(lower, mark); });
  });
  return ours;
}

TEST(Registration, WritesTheKeysOfAControl) {
  EXPECT_EQ(Value(L"Sample.Control\\CurVer"), L"Sample.Control.1");
  const std::wstring key = L"CLSID\\" + Value(L"Sample.Control.1\\CLSID");
  const std::wstring module = Value(key + L"\\InprocServer32");
  EXPECT_TRUE(module.ends_with(L"\\SampleServer.dll"));
  EXPECT_EQ(Value(key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
  const std::pair<const wchar_t*, std::wstring> kExpected[] = {
      {L"", L"Sample Control"},
      {L"\\ProgID", L"Sample.Control.1"},
      {L"\\VersionIndependentProgID", L"Sample.Control"},
      {L"\\Control", L""},
      {L"\\Insertable", L""},
      {L"\\Programmable", L""},
      {L"\\MiscStatus", L"0"},
      {L"\\MiscStatus\\1", L"131473"},
      {L"\\Version", L"1.0"},
      {L"\\ToolboxBitmap32", module + L", 101"}};
  for (const auto& [subkey, value] : kExpected) EXPECT_EQ(Value(key + subkey), value) << subkey;
  EXPECT_EQ(Value(L"TypeLib\\" + Value(key + L"\\TypeLib") + L"\\1.0\\0\\win64"), module);
  EXPECT_EQ(Value(L"CLSID\\" + Value(L"Sample.Object\\CLSID") + L"\\Control"), L"(missing)");
}

// Whoever registers an interface last takes its keys over, and removes them when it is unregistered.
TEST(Registration, LeavesTheInterfacesOfTheSdkAndOfOtherServersAlone) {
  constexpr int kOutsideLibrary = 3;
  const std::vector<std::wstring> outside = GuidsIn(L"SampleServer.dll", kOutsideLibrary);
  ASSERT_THAT(outside, testing::Contains(L"{e3641a33-dbb8-4265-b19e-36d5dfb3346b}"));
  std::set<std::wstring> taken(outside.begin(), outside.end());
  taken.erase(L"{264ecc40-5e85-46af-99d4-52bdcc1412ba}");  // the navigation callback is ours to publish
  for (const std::wstring& guid : PublishedGuids()) EXPECT_TRUE(taken.insert(guid).second) << guid;
}

TEST(Registration, Regsvr32RemovesEveryKeyOfEveryServer) {
  const std::vector<std::wstring> registered = OurKeys();
  ASSERT_THAT(registered, testing::Contains(L"ZOLMARETGui.KXTypeConverter.1\\CLSID"));
  EXPECT_EQ(Regsvr32(L"/u"), 0);
  EXPECT_THAT(OurKeys(), testing::IsEmpty());
  EXPECT_EQ(Regsvr32(L"/u"), 0);
  EXPECT_EQ(Regsvr32(L""), 0);
  EXPECT_EQ(OurKeys(), registered);
}

}  // namespace
