// The model: its start against the bare parser, its queries against those of a tenth of the size, its memory.
#include <xercesc/util/PlatformUtils.hpp>

#include "bench/Bench.h"
#include "bench/LargeDevice.h"
#include "interfaces/GuiModel.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace {

using bench::LargeDevice;
using com::Bstr;

// Ten times kSmall: a search that scans would come out near a ratio of 10, far above kMaxRatio.
constexpr int kLarge = 20'000;
constexpr int kSmall = 2'000;
constexpr double kMaxRatio = 1.5;
constexpr double kMaxMegabytes = 40;

// A row that timed a failure would mean nothing.
void Require(bool condition) {
  if (!condition) throw com::Error(E_UNEXPECTED);
}

com::Ptr<IGuiXmlModel> Load(const LargeDevice& device) {
  auto model = com::Create<IGuiXmlModel>(progid::kModel);
  // Compared with S_OK itself, because S_FALSE is also a success code in COM and must not pass for
  // a loaded model.
  Require(model->Initialize(Bstr(device.Directory().native()), Bstr(L"vortil.xml"), Bstr(L"vortilloc.xml"),
                            Bstr(L"de"), 1, 0) == S_OK);
  return model;
}

// An enumeration variable, with the menu and the display that hold it.
struct Probe {
  // Probes() fills these by position, so the order here and there must agree.
  Bstr module, variable, menu, display;
};

// Spread over the whole description, so that a scan would show.
std::vector<Probe> Probes(int variables) {
  constexpr int kProbes = 200;
  std::vector<Probe> probes;
  // The step is 100 for 20,000 variables and 10 for 2,000, so both sizes give 200 probes. It has
  // to stay a multiple of 5, or some probes would be no enumerations and GetParameterEnumItems
  // would be asked about floats. Fewer than 200 variables would make the step zero and the loop
  // endless.
  for (int variable = 0; variable < variables; variable += variables / kProbes) {
    // Variable1500 is on page 150, so its probe names Menu150 and Display150.
    const std::wstring page = std::to_wstring(variable / LargeDevice::kVariablesPerDisplay);
    probes.push_back({Bstr(L"Main"), Bstr(L"Variable" + std::to_wstring(variable)), Bstr(L"Menu" + page),
                      Bstr(L"Display" + page)});
  }
  return probes;
}

// Where a query puts its answers.
struct Outputs {
  // One set serves all calls of a sample. Each call writes over the answers of the last, and only
  // itemType is looked at afterwards.
  Bstr text[5];
  com::Variant table;
  int number[2];
  long flag;
  VarType type;
  HandlingType handling;
  ItemType itemType;
  DisplayType displayType;
  DisplayCondition condition;
};

// Every query whose search could grow with the variables, menus or displays. It returns whether it got the
// answer that it should.
const struct {
  const char* name;
  // A plain function pointer: the lambdas below capture nothing, so they convert to it, and its
  // signature settles their auto parameters.
  bool (*ask)(IGuiXmlModel& model, const Probe& p, Outputs& o);
} kQueries[] = {
    {"GetParameterType",
     [](auto& model, auto& p, auto& o) {
       return model.GetParameterType(p.variable, PAR_VARIABLE, &o.type, &o.handling) == S_OK;
     }},
    {"GetParameterInfo",
     [](auto& model, auto& p, auto& o) {
       return model.GetParameterInfo(p.variable, nullptr, nullptr, PAR_VARIABLE, o.text[0].Put(),
                                     o.text[1].Put(), o.number, o.text[2].Put(), o.text[3].Put(),
                                     o.text[4].Put()) == S_OK;
     }},
    {"GetParameterDatatype",
     [](auto& model, auto& p, auto& o) {
       return model.GetParameterDatatype(p.variable, PAR_VARIABLE, &o.type, &o.number[0], &o.number[1],
                                         o.text[0].Put(), o.text[1].Put()) == S_OK;
     }},
    {"GetParameterFormat",
     [](auto& model, auto& p, auto& o) {
       return model.GetParameterFormat(p.variable, PAR_VARIABLE, o.text[0].Put(), o.text[1].Put(),
                                       &o.condition, o.text[2].Put(), &o.flag) == S_OK;
     }},
    {"GetParameterEnumItems",
     [](auto& model, auto& p, auto& o) {
       return model.GetParameterEnumItems(p.variable, PAR_VARIABLE, o.table.Put()) == S_OK;
     }},
    {"GetConditionalLabelData",
     [](auto& model, auto& p, auto& o) {
       // The generated description has no conditional labels, so S_FALSE is the right answer here
       // and S_OK would be an error.
       return model.GetConditionalLabelData(p.variable, o.table.Put()) == S_FALSE;
     }},
    {"GetMenuItems", [](auto& model, auto& p,
                        auto& o) { return model.GetMenuItems(p.module, p.menu, o.table.Put()) == S_OK; }},
    {"GetItemInfo, root",
     [](auto& model, auto& p, auto& o) {
       // Without a parent, the menu itself is the item asked for. The type is checked too, since
       // S_OK alone would not show that the right kind of item was found.
       return model.GetItemInfo(p.module, nullptr, p.menu, o.text[0].Put(), &o.number[0], &o.number[1],
                                o.text[1].Put(), &o.itemType) == S_OK &&
              o.itemType == ITEM_ROOTMENU;
     }},
    {"GetItemInfo, variable",
     [](auto& model, auto& p, auto& o) {
       // The same call with the menu as parent has to find the variable inside it.
       return model.GetItemInfo(p.module, p.menu, p.variable, o.text[0].Put(), &o.number[0], &o.number[1],
                                o.text[1].Put(), &o.itemType) == S_OK &&
              o.itemType == ITEM_VARIABLE;
     }},
    {"GetItemInfo, unknown menu",
     [](auto& model, auto& p, auto& o) {
       // Passes the name of a display where a menu belongs. The name exists in the module but not
       // as a menu, so the search has to miss; a miss is the dearest case for a scan.
       return model.GetItemInfo(p.module, p.display, p.variable, o.text[0].Put(), &o.number[0], &o.number[1],
                                o.text[1].Put(), &o.itemType) == S_FALSE;
     }},
    {"GetDisplayItems",
     [](auto& model, auto& p, auto& o) {
       return model.GetDisplayItems(p.module, p.display, o.text[0].Put(), o.table.Put(), &o.flag) == S_OK;
     }},
    {"GetDisplayInfo",
     [](auto& model, auto& p, auto& o) {
       return model.GetDisplayInfo(p.module, p.display, o.text[0].Put(), &o.displayType, o.text[1].Put()) ==
              S_OK;
     }},
    {"GetDisplayButtonNav",
     [](auto& model, auto& p, auto& o) {
       return model.GetDisplayButtonNav(p.module, p.display, o.text[0].Put(), o.text[1].Put(),
                                        o.text[2].Put(), o.text[3].Put(), o.text[4].Put()) == S_OK;
     }},
};

// Either model gets 100 rounds of 200 probes, 20,000 calls for each query and sample. As the
// number of calls is equal, the ratio shows only how the cost of one call depends on the size of
// the description.
void CompareQueries(IGuiXmlModel& large, IGuiXmlModel& small) {
  constexpr int kRounds = 100;
  for (const auto& query : kQueries) {
    const auto sample = [&query](IGuiXmlModel& model, int variables) {
      // The strings are made before the clock starts, so that only the queries are timed.
      const std::vector<Probe> probes = Probes(variables);
      Outputs outputs{};
      return bench::Milliseconds([&] {
        for (int round = 0; round < kRounds; ++round) {
          // Checking each answer keeps a query that fails early from passing as a fast one.
          for (const Probe& probe : probes) Require(query.ask(model, probe, outputs));
        }
      });
    };
    bench::Compare(
        std::string("model: ") + query.name + ", 20,000 against 2,000", kMaxRatio,
        [&] { return sample(large, kLarge); }, [&] { return sample(small, kSmall); });
  }
}

const bench::Group kModel("model", [] {
  // ParseBare() needs Xerces to be initialized around it, so the whole comparison runs inside this
  // pair.
  xercesc::XMLPlatformUtils::Initialize();
  const LargeDevice largeDevice(kLarge), smallDevice(kSmall);
  bench::Compare(
      "model: Initialize, 20,000 variables, against the bare parser", kMaxRatio,
      [&] {
        // Declared outside the timed part, so that releasing the model is not counted as part of
        // its start.
        com::Ptr<IGuiXmlModel> model;
        return bench::Milliseconds([&] { model = Load(largeDevice); });
      },
      [&] { return bench::Milliseconds([&] { largeDevice.ParseBare(); }); });
  // Comes before the first heap reading, so that what this frees is in neither of the two.
  xercesc::XMLPlatformUtils::Terminate();

  const double before = bench::HeapInUse();
  // Kept in a variable, because the model must still be alive at the second reading; the queries
  // then use it again.
  const auto large = Load(largeDevice);
  bench::LimitMegabytes("model: memory kept, 20,000 variables", bench::HeapInUse() - before, kMaxMegabytes);
  // The small model is loaded only now, after the memory was measured. The temporary lives until
  // the call returns.
  CompareQueries(*large, *Load(smallDevice));
});

}  // namespace
