#pragma once
// The game's event names, each equal to its own name. `Constant` is a
// namespace that other parts of the game extend with their own constants
// (Constant::RewardType, Constant::Sound, ...), each in its own header.
//
// Above each name: what the event carries (read it with Tavel::EventArg<T>;
// "none" is an empty std::any), what it says, and who raises it.

namespace Constant::Event {

// UI::Game::BallDrop (game/logic/ball_generator.h): the round page drew a ball.
inline constexpr const char* OnNewBallDrop = "OnNewBallDrop";

// none: the main scene's one-second tick (GameScript).
inline constexpr const char* OnSecondTick = "OnSecondTick";

// none: the coin balance changed (RewardData); read it from the record.
inline constexpr const char* OnGoldChanged = "OnGoldChanged";

// none: the dollar balance changed (RewardData); read it from the record.
inline constexpr const char* OnDollarChanged = "OnDollarChanged";

// none: the gift-card points changed (RewardData).
inline constexpr const char* OnAmazonCardChanged = "OnAmazonCardChanged";

// none: the bingo-card stock changed (BingoData).
inline constexpr const char* OnBingoCardChanged = "OnBingoCardChanged";

// none: the player daubed a cell (CardGrid).
inline constexpr const char* OnCardItemCoverSuc = "OnCardItemCoverSuc";

// UI::Game::GameItemMeta (game/logic/game_item.h): a power-up fires, from
// the full bar (GameItems) or from a slot claim (RandomWindowWrapper).
inline constexpr const char* OnGameItemTrigger = "OnGameItemTrigger";

// UI::Game::GameItemMeta: the fired power-up reached the grids (GamePage).
inline constexpr const char* OnGameItemCome = "OnGameItemCome";

// UI::Game::GameItemMeta: a power-up is done on a grid (CardGrid) or on the
// ball pool (BallGenerator, the must-hit balls).
inline constexpr const char* OnGameItemEnd = "OnGameItemEnd";

// none: a grid found a new line (CardGrid); the cards stop taking daubs.
inline constexpr const char* OnBingoTrigger = "OnBingoTrigger";

// none: a grid's bingo animation ended (CardGrid); the slot machine opens.
inline constexpr const char* OnBingo = "OnBingo";

// none: local midnight passed on the day clock (GameDateMgr).
inline constexpr const char* OnNewDayComing = "OnNewDayComing";

// Data::GameReward (data/records/game_reward_mgr.h): one reward of the
// round, for the round's tally (GameRewardMgr::AddReward).
inline constexpr const char* OnGameRewardReceived = "OnGameRewardReceived";

// none: the main scene made and showed a round page (GameScript).
inline constexpr const char* OnGameStart = "OnGameStart";

// none: the round's ready animation ended (GamePage).
inline constexpr const char* OnGameReadyGoFinish = "OnGameReadyGoFinish";

// none: open the slot machine now (test mode).
inline constexpr const char* OnTriggerSlot = "OnTriggerSlot";

// UI::Game::BallGenerator::Ball: the ball to draw next (test mode).
inline constexpr const char* OnNextBall = "OnNextBall";

// none: end the round instead of drawing its next ball (test mode).
inline constexpr const char* OnPassGame = "OnPassGame";

// bool, true on pause (sent once the records are saved), false on resume
// (GameScript).
inline constexpr const char* OnApplicationPause = "OnApplicationPause";

// none: the slot machine closed; the cards take daubs again (GamePage).
inline constexpr const char* OnSlotFinish = "OnSlotFinish";

// none: the earning switch (A/B group "fun_eid") was read for the first
// time (GameScript).
inline constexpr const char* OnLuckyABFunChange = "OnLuckyABFunChange";

// none: a prize window opened over the round; hold the draw (RealMainDialog,
// LuckyPackageDialog).
inline constexpr const char* PauseGame = "PauseGame";

// none: that prize window went; release the hold (RealMainDialog,
// LuckyPackageMgr).
inline constexpr const char* ResumeGame = "ResumeGame";

// std::vector<std::any>{std::string from, int cardCount}: cards were added
// after the play button found too few; the home page plays again with
// cardCount grids (HomePage, from the get-more-cards window).
inline constexpr const char* OnAddBingoCard = "OnAddBingoCard";

// none: a phone-puzzle piece was won (IphonePuzzleData).
inline constexpr const char* OnMobileChange = "OnMobileChange";

// none: audit mode turned on or off (GameScript).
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
