#pragma once
// Value texts of the SDK layer's debug lines: booleans as "True"/"False",
// numbers in their shortest round-trip form ("7.36", "60", "1E+16").
#include <string>

namespace Sdk::TextFormat {

const char* Bool(bool value);
std::string Number(double value);
std::string Number(float value);

}  // namespace Sdk::TextFormat
