#pragma once
// The game's named sounds, each gated by the player's sound switch and
// played once at full volume through the audio manager.
#include <string>

namespace Util {

class SoundUtil {
 public:
  // True when the sound switch is off (or the switches are not loaded yet).
  static bool CheckSound();

  static void Toast();
  static void WindowShow();
  // The logo sting and its sparkle, started together.
  static void LoadingLogoSound();
  // Looping music; asking again only changes the volume.
  static void MainBGM(float volume);
  // Stops the music whatever the switch says.
  static void StopMainBGM();
  static void EnterGamePage();
  static void ReadyGo();
  // The call of a drawn ball: "Audio/Game/BingoBall/" + the number.
  static void BingoBall(int ball);
  static void SquClick();
  // 1, 2 or 3 bingos of a grid; any other count plays nothing.
  static void Bingo(int bingoCount);
  static void FirstBingo();
  static void DoubleBingo();
  static void TripleBingo();
  static void RandomWindowShow();
  static void RandomWindowShowSpin();
  static void RandomWindowStartSpin();
  static void RandomWindowStopSpin();
  static void SlotShow();
  static void SlotSpin();
  static void SlotStopOnce();
  static void SlotAgain();
  static void GridEnterShow();
  static void Coin();  // the same clip as GridEnterShow
  static void Dollar();
  static void GameOverWindowShow();
  static void GameOverItemOnceShow();
  static void ItemShow();
  static void ItemDismiss();
  static void TriggerTripleItem();
  static void TriggerCoinItem();
  static void TriggerDollarItem();
  static void TriggerMustHitItem();
  static void BingoCardAdd();
  static void IphonePieceAdd();
  static void GameOver();

 private:
  static void Play(const std::string& path);
};

}  // namespace Util
