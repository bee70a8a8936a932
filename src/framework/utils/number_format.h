#pragma once
#include <string>

namespace Tavel::NumberFormat {

// Above 1,000,000 whole millions + "M", above 1,000 whole thousands + "K",
// else the number's own text.
std::string Format(float value);

}  // namespace Tavel::NumberFormat
