#pragma once
// The player's sound and vibration switches.
#include "framework/save_game.h"

namespace Data {

class GameConfigData : public Tavel::SaveGame<GameConfigData> {
 public:
  TAVEL_SAVE_GAME(GameConfigData)

  bool isClickSoundSwitch = false;    // the player touched the sound switch at least once
  bool isClickVibrateSwitch = false;  // ... the vibration switch
  bool isOpenSound = false;
  bool isOpenVibrate = false;

  TAVEL_FIELDS(isClickSoundSwitch, isClickVibrateSwitch, isOpenSound, isOpenVibrate)
};

}  // namespace Data
