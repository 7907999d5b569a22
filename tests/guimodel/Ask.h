// Calls a method of the model and spells out all that it answered, so that one comparison covers the result,
// every output, the outputs it must not touch, and the shape and cell types of a table:
//   Ask(*model, &IGuiXmlModel::GetDisplayInfo, L"Main", L"Page")  ==  "S_OK 'Title' 0 ''"
// An untouched output is "-", a null text "null", a table "['a' 1; 'b' 2]", a list "('a' 'b')".
#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "interfaces/GuiModel.h"
#include "platform/com/Bstr.h"

namespace guimodel_test {

inline constexpr int kUntouched = 0x5EED;

// These also free what they describe.
std::string Describe(BSTR text);
std::string Describe(VARIANT value);
std::string DescribeResult(HRESULT result);

template <class Number>
std::string Describe(Number number) {
  return static_cast<int>(number) == kUntouched ? "-" : std::to_string(static_cast<int>(number));
}

template <class T>
T Untouched() {
  if constexpr (std::is_same_v<T, BSTR>) {
    return reinterpret_cast<BSTR>(INT_PTR{kUntouched});
  } else if constexpr (std::is_same_v<T, VARIANT>) {
    VARIANT value{};
    value.vt = kUntouched;
    return value;
  } else {
    return static_cast<T>(kUntouched);
  }
}

template <class T>
auto AsInput(const T& value) {
  if constexpr (std::is_convertible_v<T, std::wstring_view> && !std::is_null_pointer_v<T>) {
    return com::Bstr(value);
  } else {
    return value;
  }
}

// The parameters that `inputs` leave over are the outputs.
template <class... Parameters, class... Inputs>
std::string Ask(IGuiXmlModel& model, HRESULT (STDMETHODCALLTYPE IGuiXmlModel::*method)(Parameters...),
                const Inputs&... inputs) {
  using All = std::tuple<Parameters...>;
  return [&]<size_t... I>(std::index_sequence<I...>) {
    [[maybe_unused]] auto outputs = std::make_tuple(
        Untouched<std::remove_pointer_t<std::tuple_element_t<sizeof...(Inputs) + I, All>>>()...);
    std::string answer = DescribeResult((model.*method)(AsInput(inputs)..., &std::get<I>(outputs)...));
    ((answer += " " + Describe(std::get<I>(outputs))), ...);
    return answer;
  }
  (std::make_index_sequence<sizeof...(Parameters) - sizeof...(Inputs)>());
}

}  // namespace guimodel_test
