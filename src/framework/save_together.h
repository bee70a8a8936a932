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
}  // namespace detail

// Text that is not valid UTF-8 is written with U+FFFD in its place, so
// writing never throws.
template <typename... T>
void SaveTogether(const SaveGame<T>&... records) {
  detail::CommitTogether({{SaveGame<T>::KEY(), ToJsonText(static_cast<const T&>(records))}...});
}

}  // namespace Tavel
