#pragma once
#include <string>

namespace Tavel::StringUtil {

// The text before the first "." (all of it without one).
std::string WithoutExtension(const std::string& value);
// MD5 of the UTF-8 bytes, 32 lower-case hex digits ("" stays "").
std::string MD5(const std::string& source);

}  // namespace Tavel::StringUtil
