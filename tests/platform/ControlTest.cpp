/*
 * Runs a sample ActiveX control through its life in two containers, the project's host window and
 * the system's. Exercise holds the checks that both must pass: in-place window, size, focus and
 * Tab. The other tests cover creation by factory, name or class ID, persistence, destruction from
 * inside a handler and unloading of the server. After each test TearDown expects no busy server,
 * so objects made in a test must be released when its body ends.
 */
#include <gmock/gmock.h>
#include <ocidl.h>

#include "platform/ax/Extent.h"
#include "tests/common/Desktop.h"
#include "tests/common/Servers.h"
#include "tests/common/SystemContainer.h"
#include "tests/platform/server/Sample.h"

namespace {

using testing::IsEmpty;

constexpr wchar_t kControl[] = L"Sample.Control";
constexpr RECT kPlace = {10, 10, 310, 210};

class Control : public testing::Test {
 protected:
  // Runs after the locals of the test body are destroyed, so a reference that is still held shows
  // up here.
  void TearDown() override { EXPECT_THAT(test::BusyServers(), IsEmpty()); }

  // Resizes, focuses and tabs through the control inside `container`.
  static void Exercise(HWND container, IUnknown* control) {
    const auto object = com::Query<IOleInPlaceActiveObject>(control);
    ASSERT_TRUE(object);
    HWND window = nullptr;
    ASSERT_EQ(object->GetWindow(&window), S_OK);
    EXPECT_EQ(GetParent(window), container);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(ui::Contains(window, GetFocus())) << "creation must not take the focus";

    ui::Move(container, {0, 0, 250, 120});
    EXPECT_EQ(ui::ClientRect(window).right, 250);
    EXPECT_EQ(ui::ClientRect(window).bottom, 120);

    // Focus given to the control's window must pass on to its first item, 201.
    SetFocus(window);
    EXPECT_EQ(GetFocus(), GetDlgItem(window, 201));
    MSG tab{.hwnd = GetFocus(), .message = WM_KEYDOWN, .wParam = VK_TAB};
    EXPECT_EQ(object->TranslateAccelerator(&tab), S_OK);
    EXPECT_EQ(GetFocus(), GetDlgItem(window, 202));
    // The focus has moved to 202, so the message must name that window before it is used again.
    tab.hwnd = GetFocus();
    object->TranslateAccelerator(&tab);
    EXPECT_EQ(GetFocus(), GetDlgItem(window, 202)) << "after the last item, Tab is the container's";
  }

  test::TopWindow top;
};

TEST_F(Control, LivesInOurHost) {
  ax::HostWindow host;
  ASSERT_TRUE(host.Create(top.Handle(), kControl, kPlace));
  EXPECT_EQ(ui::ClassName(host.Handle()), L"AtlAxWin");
  Exercise(host.Handle(), host.Control<IUnknown>().Get());

  // Here Tab comes as a typed key by way of the message loop, while Exercise calls
  // TranslateAccelerator directly.
  const test::MessageFilter filter(host);
  test::Click(GetDlgItem(host.ControlWindow(), 201));
  test::Type(L"a");
  test::PressKey(VK_TAB);
  test::Type(L"b\u00E4");
  EXPECT_EQ(ui::Text(GetDlgItem(host.ControlWindow(), 202)), L"b\u00E4");
}

// Makes its objects with the server's own factory, and counts them.
class CountingFactory : public com::Object<IClassFactory> {
 public:
  explicit CountingFactory(com::Ptr<IClassFactory> real) : m_real(std::move(real)) {}
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    // Counts the attempt before passing it on, so a failed creation counts as well.
    ++made;
    return m_real->CreateInstance(outer, iid, object);
  }
  STDMETHODIMP LockServer(BOOL lock) override { return m_real->LockServer(lock); }

  int made = 0;

 private:
  com::Ptr<IClassFactory> m_real;
};

TEST_F(Control, AHostMakesItsControlWithTheFactoryThatItIsGiven) {
  CLSID clsid;
  ASSERT_EQ(com::ClassIdOf(kControl, clsid), S_OK);
  com::Ptr<IClassFactory> real;
  ASSERT_EQ(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, real.PutVoid()), S_OK);
  const auto factory = com::Make<CountingFactory>(std::move(real));
  ax::HostWindow host;
  ASSERT_TRUE(host.Create(top.Handle(), kControl, kPlace, WS_CHILD | WS_VISIBLE, factory.Get()));
  // Exactly one call shows that the host used the given factory and made no second object with it.
  EXPECT_EQ(factory->made, 1);
  EXPECT_EQ(ui::Text(host.Handle()), kControl);
  Exercise(host.Handle(), host.Control<IUnknown>().Get());
}

TEST_F(Control, LivesInTheSystemsContainer) {
  const test::SystemContainer container(top.Handle(), kControl, kPlace);
  Exercise(container.Handle(), container.Control().Get());
}

TEST_F(Control, OutlivesItsContainerInsideItsOwnHandler) {
  ax::HostWindow host;
  host.Create(top.Handle(), kControl, kPlace);
  // The sample answers WM_APP in a way that takes its own host window down, so the control has to
  // live until its handler returns. The servers are checked here already, while the host object is
  // still in scope.
  EXPECT_GT(SendMessageW(host.ControlWindow(), WM_APP, 0, 0), 0);
  EXPECT_EQ(host.Handle(), nullptr);
  EXPECT_THAT(test::BusyServers(), IsEmpty());
}

TEST_F(Control, AHostTakesAClassIdButNoUrlAndNoUnknownName) {
  // Room for the 38 characters of a class ID in braces and the terminating null.
  wchar_t classId[39];
  StringFromGUID2(__uuidof(SampleControl), classId, std::size(classId));
  ax::HostWindow host;
  ASSERT_TRUE(host.Create(top.Handle(), classId));
  EXPECT_TRUE(host.Control<ISample>());
  for (const wchar_t* name : {L"No.Such.Control", L"http://localhost/", L"MSHTML:<p>", L""}) {
    // The host window is created even for a name that yields no control; just the inside stays
    // empty. Success of Create alone thus doesn't prove that there is a control.
    EXPECT_TRUE(host.Create(top.Handle(), name));
    EXPECT_FALSE(host.Control<IUnknown>()) << name;
    EXPECT_EQ(host.ControlWindow(), nullptr);
  }
}

TEST_F(Control, AHostClearsThePointersThatItCannotGive) {
  ax::HostWindow host;
  host.Create(top.Handle(), kControl);
  com::Ptr<IOleClientSite> site;
  ASSERT_EQ(host.Control<IOleObject>()->GetClientSite(site.Put()), S_OK);
  // The address of the host serves as a mark that isn't null and is not to be used as an
  // interface. COM asks a failing method to clear its out pointers, and with null at the start
  // that couldn't be seen.
  auto* moniker = reinterpret_cast<IMoniker*>(&host);
  auto* extended = reinterpret_cast<IDispatch*>(&host);
  EXPECT_EQ(site->GetMoniker(OLEGETMONIKER_ONLYIFTHERE, OLEWHICHMK_CONTAINER, &moniker), E_NOTIMPL);
  EXPECT_EQ(com::Query<IOleControlSite>(site)->GetExtendedControl(&extended), E_NOTIMPL);
  EXPECT_EQ(moniker, nullptr);
  EXPECT_EQ(extended, nullptr);
}

TEST_F(Control, StartsWithTheSizeOfItsDialogAndSavesItsExtent) {
  auto extentOf = [](const com::Ptr<IOleObject>& object) {
    SIZEL extent{};
    object->GetExtent(DVASPECT_CONTENT, &extent);
    return ax::ToPixels(extent);
  };
  ax::HostWindow host;
  host.Create(top.Handle(), kControl, kPlace);
  RECT dialog = {0, 0, 200, 60};
  // Dialog units depend on the dialog's font, so the conversion to pixels needs the real control
  // window.
  MapDialogRect(host.ControlWindow(), &dialog);
  // This object has no container and so no place; its extent must come from the dialog.
  const auto fresh = com::Create<IOleObject>(kControl);
  EXPECT_EQ(extentOf(fresh).cx, dialog.right);
  EXPECT_EQ(extentOf(fresh).cy, dialog.bottom);

  com::Ptr<IStream> stream;
  com::Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
  ASSERT_EQ(host.Control<IPersistStreamInit>()->Save(stream.Get(), TRUE), S_OK);
  // Saving leaves the stream position at the end, so there is nothing to read. After the seek the
  // same object must load well, which shows that the failure did it no harm.
  EXPECT_EQ(com::Query<IPersistStreamInit>(fresh)->Load(stream.Get()), STG_E_READFAULT);
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  ASSERT_EQ(com::Query<IPersistStreamInit>(fresh)->Load(stream.Get()), S_OK);
  // The hosted control saved the extent of its place, 210 - 10 = 200 pixels high, and not that of
  // the dialog.
  EXPECT_EQ(extentOf(fresh).cy, ui::Height(kPlace));
}

TEST_F(Control, ItsServerUnloadsWithItsWindowClass) {
  ax::HostWindow host;
  host.Create(top.Handle(), kControl);
  // GetModuleHandleW adds no reference, so this handle doesn't keep the DLL loaded. Later it
  // serves just to look up the class.
  const HMODULE server = GetModuleHandleW(L"SampleServer.dll");
  // The system's container registers a global class of the same name.
  auto hasOwnClass = [&] {
    WNDCLASSW found;
    return GetClassInfoW(server, L"AtlAxWin", &found) && !(found.style & CS_GLOBALCLASS);
  };
  ASSERT_TRUE(hasOwnClass());
  host.Destroy();
  // A delay of 0 unloads at once instead of after a waiting time. The host has to be destroyed
  // first, as a living control keeps its server loaded. Windows doesn't remove a DLL's window
  // classes on unloading, so the server must unregister its own.
  CoFreeUnusedLibrariesEx(0, 0);
  EXPECT_EQ(GetModuleHandleW(L"SampleServer.dll"), nullptr);
  EXPECT_FALSE(hasOwnClass());
}

}  // namespace
