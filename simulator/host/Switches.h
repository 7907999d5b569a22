// The strip with which the user plays the frame application: connection, data-set lock and user level.
#pragma once

#include <functional>

#include "platform/ui/Dialog.h"
#include "simulator/sdk/Sdk.h"

namespace sim {

class Switches : public ui::Dialog {
 public:
  // Lock and user level go to the SDK's reserved variables; the connection is the owner's to pass on.
  Switches(Sdk& sdk, std::function<void(bool connected)> onConnection);

 private:
  void OnInitDialog() override;
  ui::Result OnMessage(const ui::Message& message) override;

  Sdk& m_sdk;
  std::function<void(bool)> m_onConnection;
};

}  // namespace sim
