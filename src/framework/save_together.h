#pragma once
// Several records committed in one transaction of the preferences: a kill
// at any moment leaves all of them written or none. For changes that only
// make sense together (a withdraw request and the balance it took).
#include <string>
#include <utility>
#include <vector>

#include "framework/save_game.h"

namespace Tavel {

namespace detail {
// Sets every key to its text and flushes once.
void CommitTogether(const std::vector<std::pair<std::string, std::string>>& keyTexts);
// The record's JSON with invalid UTF-8 replaced, so the text always exists.
template <typename T>
std::string SafeJsonText(const T& record) {
  Json j;
  JsonCodec<T>::Write(j, record);
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace detail

template <typename... T>
void SaveTogether(const SaveGame<T>&... records) {
  detail::CommitTogether({{SaveGame<T>::KEY(), detail::SafeJsonText(static_cast<const T&>(records))}...});
}

}  // namespace Tavel
