// A field is the sink of its own value, so only the end of its registrations lets it go.
#include "interfaces/ProgIds.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/Field.h"
#include "tests/common/Servers.h"

namespace {

using namespace test;
using testing::IsEmpty;

using FieldLifetime = DeviceTest;

TEST_F(FieldLifetime, AWindowThatGoesWithoutDisconnectEndsTheRegistrations) {
  for (const wchar_t* progId :
       {progid::kStaticDisplay, progid::kEditDisplay, progid::kEnumDisplay, progid::kButtonDisplay}) {
    Describe(MainModule("") + Variable("V", "DD_UINT8", 8, ""), English("GLOBAL", Labelled("V", "Count")));
    sdk->Set(L"V", 1);
    std::optional<Field> field(std::in_place, *this, progId, FieldSetup{.id = L"V"});
    field->Connect();
    ASSERT_THAT(sdk->Observed(L"V", sim::kOnline), testing::Not(IsEmpty()));
    field->control.Reset();
    field->host.Destroy();
    EXPECT_THAT(sdk->Observed(L"V", sim::kOnline), IsEmpty()) << testing::PrintToString(progId);
    field.reset();
    model.Reset();
    EXPECT_THAT(BusyServers(), IsEmpty()) << testing::PrintToString(progId);
  }
}

}  // namespace
