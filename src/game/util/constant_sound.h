/*
 * Holds the sound paths as compile-time strings, grouped by where they are used. Each full path is
 * written out as one literal or aliases another constant, so nothing is joined at run time except
 * the ball number. SoundUtil passes these paths to the sound manager. The paths carry no file
 * extension.
 */
#pragma once
// Resource paths of the game's sounds: Path + the group's ChildPath + the
// sound's name. The three bingo sounds share the loading logo's clip.
namespace Constant::Sound {

// The full paths below repeat this prefix literally, so changing it alone moves none of them.
inline constexpr const char* Path = "Audio/";

namespace Common {
inline constexpr const char* ChildPath = "Common/";
inline constexpr const char* Toast = "Audio/Common/Toast";
inline constexpr const char* WindowShow = "Audio/Common/WindowShow";
}  // namespace Common

namespace Loading {
inline constexpr const char* ChildPath = "Loading/";
// Loading must stay above Game in this header, because the bingo constants there are initialised
// from this one.
inline constexpr const char* LogoSound = "Audio/Loading/Bingo";
inline constexpr const char* Sound1 = "Audio/Loading/s1";
}  // namespace Loading

namespace Game {
// Covers only the group's top folder; deeper ones such as Reward/, Slot/ and Item/ are spelled out
// in the constants themselves.
inline constexpr const char* ChildPath = "Game/";
inline constexpr const char* MainBGM = "Audio/Game/MainBGM";
inline constexpr const char* EnterGamePage = "Audio/Game/EnterGamePage";
// The clip's name ends in 1, unlike the constant's.
inline constexpr const char* ReadyGO = "Audio/Game/ReadyGO1";
// A folder: the ball's number is appended.
inline constexpr const char* Ball = "Audio/Game/BingoBall/";
inline constexpr const char* SquClick = "Audio/Game/SquClick";
// Aliases, not copies of the text: a new logo clip changes all three bingo sounds too, unless they
// are given paths of their own.
inline constexpr const char* Bingo = Loading::LogoSound;
inline constexpr const char* DoubleBingo = Loading::LogoSound;
inline constexpr const char* TripleBingo = Loading::LogoSound;
inline constexpr const char* RandomWindowShow = "Audio/Game/Reward/RandomWindowShow";
inline constexpr const char* RandomWindowShowSpin = "Audio/Game/Reward/RandomWindowShowSpin";
inline constexpr const char* RandomWindowStartSpin = "Audio/Game/Reward/RandomWindowStartSpin";
inline constexpr const char* RandomWindowStopSpin = "Audio/Game/Reward/RandomWindowStopSpin";
inline constexpr const char* SlotShow = "Audio/Game/Slot/SlotShow";
inline constexpr const char* SlotSpin = "Audio/Game/Slot/SlotSpin";
inline constexpr const char* SlotStopOnce = "Audio/Game/Slot/SlotStopOnce";
inline constexpr const char* SlotAgain = "Audio/Game/Slot/SlotAgain";
// Serves both SoundUtil::GridEnterShow and SoundUtil::Coin, so replacing this clip is heard in
// both places.
inline constexpr const char* Coin_EnterShow = "Audio/Game/Reward/Coin_EnterShow";
inline constexpr const char* Dollar = "Audio/Game/Reward/Dollar";
inline constexpr const char* GameOverWindowShow = "Audio/Game/Reward/GameOverWindowShow";
inline constexpr const char* GameOverItemOnceShow = "Audio/Game/Reward/GameOverItemOnceShow";
inline constexpr const char* ItemShow = "Audio/Game/Item/ItemShow";
inline constexpr const char* ItemDismiss = "Audio/Game/Item/ItemDismiss";
inline constexpr const char* TriggerTripleItem = "Audio/Game/Item/TriggerTripleItem";
inline constexpr const char* TriggerCoinItem = "Audio/Game/Item/TriggerCoinItem";
// There is no separate dollar clip: the coin power-up's sound serves.
inline constexpr const char* TriggerDollarItem = "Audio/Game/Item/TriggerCoinItem";
// Unlike the dollar power-up above, this one has a clip of its own.
inline constexpr const char* TriggerMustHitItem = "Audio/Game/Item/TriggerMustHitItem";
inline constexpr const char* BingoCardAdd = "Audio/Game/BingoCardAdd";
inline constexpr const char* IphonePieceAdd = "Audio/Game/IphonePieceAdd";
inline constexpr const char* GameOver = "Audio/Game/GameOver";
}  // namespace Game

}  // namespace Constant::Sound
