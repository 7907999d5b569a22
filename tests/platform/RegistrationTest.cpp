/*
 * Checks what regsvr32 writes to and removes from the class keys, working on the real registry of
 * the machine. The helpers collect key paths, the classes seen in either registry view, and the
 * GUIDs in the type libraries; the tests compare such snapshots from before and after a
 * registration. The servers must be registered when a test starts, and the tests that unregister
 * them register them again. Other programs that use these servers would be disturbed in between.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/com/Bstr.h"
#include "platform/com/Module.h"
#include "platform/text/Strings.h"
#include "tests/common/Servers.h"

namespace {

// Each word size has its own view of the class keys; regsvr32 writes to the view of its own.
constexpr bool kIs64Bit = sizeof(void*) == 8;
// Adds no flag to KEY_READ, which leaves the view to the word size of the running process.
constexpr REGSAM kOwnView = 0;
constexpr REGSAM kOtherView = kIs64Bit ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
constexpr const wchar_t* kOwnPlatform = kIs64Bit ? L"win64" : L"win32";
// Carries a backslash because it is compared with the end of a key path, whereas the platform
// above is appended to a path that already ends in one.
constexpr const wchar_t* kOtherPlatform = kIs64Bit ? L"\\win32" : L"\\win64";
// Windows redirects a 32-bit process from system32 to syswow64, so such a process reaches the
// 64-bit program through the sysnative alias.
constexpr const wchar_t* kOtherRegsvr32 =
    kIs64Bit ? L"C:\\windows\\syswow64\\regsvr32.exe" : L"C:\\windows\\sysnative\\regsvr32.exe";

// Walks the tree depth first, adding each key before its subkeys. An empty path stands for the
// root. A key that cannot be opened is left out together with all below it.
void CollectKeys(const std::wstring& path, std::set<std::wstring>& keys) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  keys.insert(path);
  // Key names have at most 255 characters, so this holds the longest one and its terminator.
  wchar_t name[256];
  for (DWORD index = 0; RegEnumKeyW(key, index, name, std::size(name)) == ERROR_SUCCESS; ++index) {
    // Below the root the name stands alone, as in "CLSID"; one level down it becomes
    // "CLSID\{...}". A leading backslash would spoil the lookups.
    CollectKeys(path.empty() ? name : path + L"\\" + name, keys);
  }
  RegCloseKey(key);
}

// A null name reads the default value. The text "(missing)" keeps a failed read apart from a value
// that exists and is empty, which is what keys such as Control are expected to have.
std::wstring Value(const std::wstring& key, const wchar_t* name = nullptr) {
  wchar_t value[MAX_PATH] = L"";
  DWORD size = sizeof(value);
  const LSTATUS status =
      RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size);
  return status == ERROR_SUCCESS ? value : L"(missing)";
}

// Returns the exit code of the program. The /s option suppresses its message boxes, which would
// otherwise wait for a click, and the quotes keep a path with spaces in one piece.
int Regsvr32(const wchar_t* program, const wchar_t* options, const std::vector<std::wstring>& servers) {
  std::wstring command = std::wstring(program) + L" /s " + options;
  for (const std::wstring& server : servers) command += L" \"" + server + L"\"";
  return _wsystem(command.c_str());
}

int Regsvr32(const wchar_t* options) { return Regsvr32(L"regsvr32", options, test::ServerNames()); }

// Opens the key first because the view is chosen in the access flags of that call. Any failure
// gives an empty text, so a class without an InprocServer32 key simply matches no server name
// below.
std::wstring ValueIn(HKEY root, const std::wstring& key, REGSAM view) {
  wchar_t value[MAX_PATH] = L"";
  DWORD size = sizeof(value);
  HKEY opened;
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | view, &opened) != ERROR_SUCCESS) return L"";
  const LSTATUS status = RegGetValueW(opened, nullptr, nullptr, RRF_RT_REG_SZ, nullptr, value, &size);
  RegCloseKey(opened);
  return status == ERROR_SUCCESS ? value : L"";
}

struct RegisteredClass {
  std::wstring clsid, server, progId;
};

// The classes of servers of this build's names, of whichever build, as one view of the class keys has them.
std::vector<RegisteredClass> ClassesIn(REGSAM view) {
  const std::vector<std::wstring> names = test::ServerNames();
  std::vector<RegisteredClass> classes;
  HKEY all;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ | view, &all) != ERROR_SUCCESS) return classes;
  // A braced GUID has 38 characters, so there is room to spare.
  wchar_t clsid[64];
  for (DWORD index = 0; RegEnumKeyW(all, index, clsid, std::size(clsid)) == ERROR_SUCCESS; ++index) {
    const std::wstring server = ValueIn(all, clsid + std::wstring(L"\\InprocServer32"), view);
    // Compares the file name alone, which finds a server in whatever directory its build lies.
    const std::wstring name = std::filesystem::path(server).filename().wstring();
    if (std::ranges::find(names, name) == names.end()) continue;
    classes.push_back(
        {clsid, server, ValueIn(all, clsid + std::wstring(L"\\VersionIndependentProgID"), view)});
  }
  RegCloseKey(all);
  return classes;
}

// All servers of the build whose classes these are; the support library has none.
std::vector<std::wstring> ServersOf(const std::vector<RegisteredClass>& classes) {
  std::vector<std::wstring> servers;
  // Without a class there is no path to take the directory from.
  if (classes.empty()) return servers;
  // The first class's directory is used for every name, so the servers of one build must lie side
  // by side.
  const std::filesystem::path directory = std::filesystem::path(classes.front().server).parent_path();
  for (const std::wstring& name : test::ServerNames()) servers.push_back((directory / name).wstring());
  return servers;
}

// Unregisters the other word size's copy for the life of the object, and registers it again at the end.
class OtherWordSizeUnregistered {
 public:
  // The paths are read before anything is unregistered, because afterwards the registry no longer
  // tells them and the destructor could not restore the servers.
  OtherWordSizeUnregistered() : m_servers(ServersOf(ClassesIn(kOtherView))) {
    // An empty list means that the other word size is not registered; then both constructor and
    // destructor leave the registry alone.
    if (!m_servers.empty()) {
      EXPECT_EQ(Regsvr32(kOtherRegsvr32, L"/u", m_servers), 0);
    }
  }
  // Also runs when an assertion leaves the test early, so the registration comes back then too.
  ~OtherWordSizeUnregistered() {
    if (!m_servers.empty()) {
      EXPECT_EQ(Regsvr32(kOtherRegsvr32, L"", m_servers), 0);
    }
  }
  // A copy would register the servers a second time when it is destroyed.
  OtherWordSizeUnregistered(const OtherWordSizeUnregistered&) = delete;
  OtherWordSizeUnregistered& operator=(const OtherWordSizeUnregistered&) = delete;

  const std::vector<std::wstring>& Servers() const { return m_servers; }

 private:
  std::vector<std::wstring> m_servers;
};

// The GUIDs that a type library describes, in lower case. `resource` is its number in the file.
std::vector<std::wstring> GuidsIn(const std::wstring& file, int resource) {
  std::vector<std::wstring> guids;
  auto add = [&](REFGUID guid) {
    // Room for the 38 characters of a braced GUID and the terminator.
    wchar_t text[39];
    StringFromGUID2(guid, text, std::size(text));
    // The null GUID is left out since it names nothing of ours. Lower case lets callers search for
    // these texts in key paths that are lowered the same way.
    if (guid != GUID_NULL) guids.push_back(text::ToLower(text));
  };
  com::Ptr<ITypeLib> library;
  // A number after the path picks one of several type libraries in a file, as in
  // "SampleServer.dll\3". REGKIND_NONE loads it without registering it, so reading does not change
  // what the tests examine.
  com::Check(LoadTypeLibEx((file + L"\\" + std::to_wstring(resource)).c_str(), REGKIND_NONE, library.Put()));
  TLIBATTR* attributes;
  com::Check(library->GetLibAttr(&attributes));
  add(attributes->guid);
  // The structure belongs to the library and has to be given back to it, after its GUID has been
  // copied.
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

// Takes a key for ours when its path contains a published GUID or one of the name marks, so
// subkeys of a match count as well. The set sorts the paths, which lets two results be compared
// directly.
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
  // Goes from the versioned ProgID to the class ID, and so checks that link along with the keys
  // below it.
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
  // The type library's entry for this word size must name the same file as the class does.
  EXPECT_EQ(Value(L"TypeLib\\" + Value(key + L"\\TypeLib") + L"\\1.0\\0\\" + kOwnPlatform), module);
  // A plain object must not be listed as a control.
  EXPECT_EQ(Value(L"CLSID\\" + Value(L"Sample.Object\\CLSID") + L"\\Control"), L"(missing)");
}

// Whoever registers an interface last takes its keys over, and removes them when it is unregistered.
TEST(Registration, LeavesTheInterfacesOfTheSdkAndOfOtherServersAlone) {
  constexpr int kOutsideLibrary = 3;
  const std::vector<std::wstring> outside = GuidsIn(L"SampleServer.dll", kOutsideLibrary);
  // Guards against reading the wrong library: an empty list would let the loop below pass without
  // checking much.
  ASSERT_THAT(outside, testing::Contains(L"{e3641a33-dbb8-4265-b19e-36d5dfb3346b}"));
  std::set<std::wstring> taken(outside.begin(), outside.end());
  taken.erase(L"{264ecc40-5e85-46af-99d4-52bdcc1412ba}");  // the navigation callback is ours to publish
  // Inserting fails for a GUID that is already there, so this finds a clash with the outside
  // interfaces and also one between two of our own servers.
  for (const std::wstring& guid : PublishedGuids()) EXPECT_TRUE(taken.insert(guid).second) << guid;
}

TEST(Registration, Regsvr32RemovesEveryKeyOfEveryServer) {
  // Has to come first, because keys shared with the other word size would stay behind and the list
  // would not become empty. It is destroyed last, when our own servers are registered again.
  const OtherWordSizeUnregistered other;
  const std::vector<std::wstring> registered = OurKeys();
  // An empty snapshot would make the comparisons below meaningless.
  ASSERT_THAT(registered, testing::Contains(L"ZOLMARETGui.KXTypeConverter.1\\CLSID"));
  EXPECT_EQ(Regsvr32(L"/u"), 0);
  EXPECT_THAT(OurKeys(), testing::IsEmpty());
  // Unregistering what is already gone must succeed too.
  EXPECT_EQ(Regsvr32(L"/u"), 0);
  EXPECT_EQ(Regsvr32(L""), 0);
  EXPECT_EQ(OurKeys(), registered);
}

// Both word sizes may be installed at once. Their ProgID keys are shared, so unregistering the one must keep
// what the other still needs. The run of the other word size's tests checks the other way round.
TEST(Registration, EachWordSizeKeepsWorkingWhileTheOtherIsUnregistered) {
  const std::vector<RegisteredClass> own = ClassesIn(kOwnView);
  ASSERT_THAT(own, testing::Not(testing::IsEmpty()));
  const std::size_t others = ClassesIn(kOtherView).size();
  if (others == 0)
    GTEST_SKIP() << "the servers of the other word size are not registered; ./dev test registers both";
  // The 64-bit view shows the 32-bit one's class keys below Wow6432Node as well.
  auto ownView = [] {
    std::vector<std::wstring> keys = OurKeys();
    std::erase_if(keys, [](const std::wstring& key) { return key.starts_with(L"Wow6432Node\\"); });
    return keys;
  };
  // Taken before anything is unregistered, this is what should remain: our keys without the other
  // platform's type library paths.
  std::vector<std::wstring> kept = ownView();
  std::erase_if(kept, [](const std::wstring& key) { return key.ends_with(kOtherPlatform); });
  {
    // Lives until the end of the block, so the count after the block sees the classes registered
    // again.
    const OtherWordSizeUnregistered other;
    EXPECT_THAT(ClassesIn(kOtherView), testing::IsEmpty());
    EXPECT_EQ(ownView(), kept) << "all but the other word size's paths of the type libraries";
    // Uses the remembered paths, as the registry has none left for this word size.
    EXPECT_EQ(Regsvr32(kOtherRegsvr32, L"/u", other.Servers()), 0) << "a second time";
    EXPECT_EQ(ClassesIn(kOwnView).size(), own.size());
    for (const RegisteredClass& entry : own) {
      // Tries both forms, for example Sample.Control and Sample.Control.1.
      for (const std::wstring& progId : {entry.progId, entry.progId + L".1"}) {
        CLSID clsid{};
        EXPECT_EQ(CLSIDFromProgID(progId.c_str(), &clsid), S_OK) << progId;
        com::Ptr<IUnknown> object;
        // Creating the object follows the chain from the class ID to a server file that loads,
        // which looking at keys alone would not prove.
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.PutVoid()),
                  S_OK)
            << progId;
      }
    }
    for (const std::wstring& server : test::ServerNames()) {
      const com::Ptr<ITypeLib> library = [&] {
        com::Ptr<ITypeLib> loaded;
        // Loaded from the file, not through the registry, to learn the GUID and version that the
        // registry is then asked for.
        com::Check(LoadTypeLibEx((server + L"\\1").c_str(), REGKIND_NONE, loaded.Put()));
        return loaded;
      }();
      TLIBATTR* attributes;
      com::Check(library->GetLibAttr(&attributes));
      com::Bstr path;
      EXPECT_EQ(QueryPathOfRegTypeLib(attributes->guid, attributes->wMajorVerNum, attributes->wMinorVerNum,
                                      attributes->lcid, path.Put()),
                S_OK)
          << server;
      library->ReleaseTLibAttr(attributes);
    }
  }
  EXPECT_EQ(ClassesIn(kOtherView).size(), others);
}

}  // namespace
