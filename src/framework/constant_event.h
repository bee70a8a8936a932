#pragma once
// The game's event names, each equal to its own name. `Constant` is a
// namespace that other parts of the game extend with their own constants
// (Constant::RewardType, Constant::Sound, ...), each in its own header.

namespace Constant::Event {

inline constexpr const char* OnNewBallDrop = "OnNewBallDrop";
inline constexpr const char* OnSecondTick = "OnSecondTick";
inline constexpr const char* OnGoldChanged = "OnGoldChanged";
inline constexpr const char* OnDollarChanged = "OnDollarChanged";
inline constexpr const char* OnAmazonCardChanged = "OnAmazonCardChanged";
inline constexpr const char* OnBingoCardChanged = "OnBingoCardChanged";
inline constexpr const char* OnCardItemCoverSuc = "OnCardItemCoverSuc";
inline constexpr const char* OnGameItemTrigger = "OnGameItemTrigger";
inline constexpr const char* OnGameItemCome = "OnGameItemCome";
inline constexpr const char* OnGameItemEnd = "OnGameItemEnd";
inline constexpr const char* OnBingoTrigger = "OnBingoTrigger";
inline constexpr const char* OnBingo = "OnBingo";
inline constexpr const char* OnNewDayComing = "OnNewDayComing";
inline constexpr const char* OnGameRewardReceived = "OnGameRewardReceived";
inline constexpr const char* OnGameStart = "OnGameStart";
inline constexpr const char* OnGameReadyGoFinish = "OnGameReadyGoFinish";
inline constexpr const char* OnTriggerSlot = "OnTriggerSlot";
inline constexpr const char* OnNextBall = "OnNextBall";
inline constexpr const char* OnPassGame = "OnPassGame";
inline constexpr const char* OnApplicationPause = "OnApplicationPause";
inline constexpr const char* OnSlotFinish = "OnSlotFinish";
inline constexpr const char* OnLuckyABFunChange = "OnLuckyABFunChange";
inline constexpr const char* PauseGame = "PauseGame";
inline constexpr const char* ResumeGame = "ResumeGame";
inline constexpr const char* OnAddBingoCard = "OnAddBingoCard";
inline constexpr const char* OnMobileChange = "OnMobileChange";
inline constexpr const char* OnAuditModeABFunChange = "OnAuditModeABFunChange";

// All 27, in the order above.
inline constexpr const char* All[] = {
    OnNewBallDrop, OnSecondTick, OnGoldChanged, OnDollarChanged, OnAmazonCardChanged,
    OnBingoCardChanged, OnCardItemCoverSuc, OnGameItemTrigger, OnGameItemCome, OnGameItemEnd,
    OnBingoTrigger, OnBingo, OnNewDayComing, OnGameRewardReceived, OnGameStart,
    OnGameReadyGoFinish, OnTriggerSlot, OnNextBall, OnPassGame, OnApplicationPause,
    OnSlotFinish, OnLuckyABFunChange, PauseGame, ResumeGame, OnAddBingoCard, OnMobileChange,
    OnAuditModeABFunChange};

}  // namespace Constant::Event
