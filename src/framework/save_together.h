#pragma once
// Several records committed in one transaction of the preferences: a kill
// at any moment leaves all of them written or none. For changes that only
// make sense together (a withdraw request and the balance it took, a
// claimed task and its reward).
#include "framework/save_game.h"

namespace Tavel {

// A record that cannot be written is logged and left as stored; the others
// are still committed (as SaveGameManager::Save does).
template <typename... T>
void SaveTogether(const SaveGame<T>&... records) {
  (records.Stage(), ...);
  detail::CommitStaged();
}

}  // namespace Tavel
