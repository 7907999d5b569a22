#include "tests/common/Field.h"

#include "platform/com/Bstr.h"

namespace test {
namespace {

constexpr int kMargin = 10;
constexpr int kWidth = 760;
constexpr int kFirstHeight = 200;

VarType TypeInModel(IGuiXmlModel* model, const FieldSetup& setup) {
  VarType type = TYPE_UNKNOWN;
  HandlingType handling = kREADONLY;
  if (model) model->GetParameterType(com::Bstr(setup.id), setup.parType, &type, &handling);
  return type;
}

}  // namespace

Field::Field(Device& device, const wchar_t* progId, FieldSetup setup)
    : m_device(device), m_setup(std::move(setup)) {
  host.Create(top.Handle(), progId, ui::RectAt(kMargin, kMargin, kWidth, kFirstHeight));
  control = host.Control<IBaseDisplayCtrl>();
  if (!control) throw com::Error(REGDB_E_CLASSNOTREG);
  const VarType type = m_setup.varType ? *m_setup.varType : TypeInModel(device.model.Get(), m_setup);
  control->SetBaseDisplayDlg(container->Unknown());
  control->SetType(m_setup.parType, type, m_setup.controlType);
  control->SetCmdHandler(ui::ToLong(top.Handle()));
  control->SetHandlingType(com::Variant(m_setup.handling));
  control->SetHandlingByDisplay();
}

Field::~Field() {
  Disconnect();
  control.Reset();
  host.Destroy();
}

HRESULT Field::Connect() {
  using com::Bstr;
  const FieldSetup& setup = m_setup;
  sim::Sdk& sdk = *m_device.sdk;
  // As the frame does before it shows a display.
  m_menu = sdk.Item(setup.menuId, setup.channel);
  sdk.DDProcessing()->EnterMenu(m_menu.Get(), 0);
  control->SetDDMenuID(m_menu.Get(), Bstr(setup.menuId), setup.channel);
  control->SetModuleID(Bstr(setup.moduleId));
  const HRESULT result = control->SetVariableInfo(
      Bstr(setup.id), Bstr(setup.labelRef), Bstr(setup.legend), setup.displayCondition, Bstr(setup.alignment),
      Bstr(setup.format), m_device.model.Get(), sdk.Unknown(), sdk.DDProcessing().Get(), setup.channel);
  control->SetDisplayStyle(0);
  control->SetDisplayConfirmation(setup.confirmation ? VARIANT_TRUE : VARIANT_FALSE);
  control->EnableObservers(setup.channel);
  control->DisplayActivation(1);
  container->onLayout = [this] { LayOut(); };
  LayOut();
  control->Display();
  Pump();
  return result;
}

void Field::LayOut() {
  long label = 0, value = 0, unit = 0, height = 0;
  control->GetDimension(&label, &value, &unit, &height);
  ui::Move(host.Handle(), ui::RectAt(kMargin, kMargin, kWidth, height));
  control->SetLayout(label, value, unit);
}

void Field::Disconnect() {
  container->onLayout = nullptr;
  if (!std::exchange(m_disconnected, true) && control) control->Disconnect();
  if (const auto menu = std::move(m_menu)) m_device.sdk->DDProcessing()->LeaveMenu(menu.Get(), 0);
}

}  // namespace test
