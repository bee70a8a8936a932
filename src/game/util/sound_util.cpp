/*
 * Maps named game events to clip paths and hands them to the sound manager if the sound switch
 * allows it. One-shot sounds go through Play, which makes the check and fixes the volume at 1. The
 * logo pair and the music make the same check themselves, since they need two clips or the
 * background channel. Stopping the music is not gated.
 */
#include "game/util/sound_util.h"

#include "data/records/data_mgr.h"
#include "framework/sound_manager.h"
#include "game/util/constant_sound.h"

namespace Util {

namespace S = Constant::Sound;

// Note the sense: true means stay silent, so callers return on it.
bool SoundUtil::CheckSound() {
  // Before the loading scene read the switches nothing may sound.
  const Data::GameConfigData* config = Data::DataMgr::Instance().GameConfigData;
  return !config || !config->isOpenSound;
}

// The switch is read at each call, so a change applies from the next sound; one already playing is
// not touched here.
void SoundUtil::Play(const std::string& path) {
  if (CheckSound()) return;
  Tavel::SoundManager::Instance()->Play(path, 1.0f);
}

void SoundUtil::Toast() { Play(S::Common::Toast); }
void SoundUtil::WindowShow() { Play(S::Common::WindowShow); }

// One check covers both clips, so they start together or not at all.
void SoundUtil::LoadingLogoSound() {
  if (CheckSound()) return;
  Tavel::SoundManager::Instance()->Play(S::Loading::LogoSound, 1.0f);
  Tavel::SoundManager::Instance()->Play(S::Loading::Sound1, 1.0f);
}

// Bypasses Play, because music uses the manager's background sound and the caller's volume.
void SoundUtil::MainBGM(float volume) {
  if (CheckSound()) return;
  Tavel::SoundManager::Instance()->PlayBackgroundSound(S::Game::MainBGM, volume);
}

// Ungated on purpose of use: music started while the switch was on must still be stoppable once it
// is off.
void SoundUtil::StopMainBGM() { Tavel::SoundManager::Instance()->StopBackgroundSound(); }

void SoundUtil::EnterGamePage() { Play(S::Game::EnterGamePage); }
void SoundUtil::ReadyGo() { Play(S::Game::ReadyGO); }
// Ball 7 gives "Audio/Game/BingoBall/7"; the number is not range-checked, so each ball called
// needs a clip of that name.
void SoundUtil::BingoBall(int ball) { Play(std::string(S::Game::Ball) + std::to_string(ball)); }
void SoundUtil::SquClick() { Play(S::Game::SquClick); }

// The count picks a separate method, though the three constants currently name one clip and so
// sound alike.
void SoundUtil::Bingo(int bingoCount) {
  switch (bingoCount) {
    case 1: FirstBingo(); break;
    case 2: DoubleBingo(); break;
    case 3: TripleBingo(); break;
    default: break;
  }
}

void SoundUtil::FirstBingo() { Play(S::Game::Bingo); }
void SoundUtil::DoubleBingo() { Play(S::Game::DoubleBingo); }
void SoundUtil::TripleBingo() { Play(S::Game::TripleBingo); }
void SoundUtil::RandomWindowShow() { Play(S::Game::RandomWindowShow); }
void SoundUtil::RandomWindowShowSpin() { Play(S::Game::RandomWindowShowSpin); }
void SoundUtil::RandomWindowStartSpin() { Play(S::Game::RandomWindowStartSpin); }
void SoundUtil::RandomWindowStopSpin() { Play(S::Game::RandomWindowStopSpin); }
void SoundUtil::SlotShow() { Play(S::Game::SlotShow); }
void SoundUtil::SlotSpin() { Play(S::Game::SlotSpin); }
void SoundUtil::SlotStopOnce() { Play(S::Game::SlotStopOnce); }
void SoundUtil::SlotAgain() { Play(S::Game::SlotAgain); }
void SoundUtil::GridEnterShow() { Play(S::Game::Coin_EnterShow); }
// Goes through GridEnterShow, so a change of clip there applies here as well.
void SoundUtil::Coin() { GridEnterShow(); }
void SoundUtil::Dollar() { Play(S::Game::Dollar); }
void SoundUtil::GameOverWindowShow() { Play(S::Game::GameOverWindowShow); }
void SoundUtil::GameOverItemOnceShow() { Play(S::Game::GameOverItemOnceShow); }
void SoundUtil::ItemShow() { Play(S::Game::ItemShow); }
void SoundUtil::ItemDismiss() { Play(S::Game::ItemDismiss); }
void SoundUtil::TriggerTripleItem() { Play(S::Game::TriggerTripleItem); }
void SoundUtil::TriggerCoinItem() { Play(S::Game::TriggerCoinItem); }
// Has its own constant, which holds the same path as the coin power-up's.
void SoundUtil::TriggerDollarItem() { Play(S::Game::TriggerDollarItem); }
void SoundUtil::TriggerMustHitItem() { Play(S::Game::TriggerMustHitItem); }
void SoundUtil::BingoCardAdd() { Play(S::Game::BingoCardAdd); }
void SoundUtil::IphonePieceAdd() { Play(S::Game::IphonePieceAdd); }
void SoundUtil::GameOver() { Play(S::Game::GameOver); }

}  // namespace Util
