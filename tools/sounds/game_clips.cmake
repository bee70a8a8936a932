# The game's sound tree written by game_clips.cpp (paths under Audio/).
set(game_clips
  Common/Toast Common/WindowShow Loading/Bingo Loading/s1
  Game/MainBGM Game/EnterGamePage Game/ReadyGO1 Game/SquClick
  Game/Reward/RandomWindowShow Game/Reward/RandomWindowShowSpin Game/Reward/RandomWindowStartSpin
  Game/Reward/RandomWindowStopSpin Game/Reward/Coin_EnterShow Game/Reward/Dollar
  Game/Reward/GameOverWindowShow Game/Reward/GameOverItemOnceShow
  Game/Slot/SlotShow Game/Slot/SlotSpin Game/Slot/SlotStopOnce Game/Slot/SlotAgain
  Game/Item/ItemShow Game/Item/ItemDismiss Game/Item/TriggerTripleItem Game/Item/TriggerCoinItem
  Game/Item/TriggerMustHitItem Game/BingoCardAdd Game/IphonePieceAdd Game/GameOver)
foreach(n RANGE 1 75)
  list(APPEND game_clips Game/BingoBall/${n})
endforeach()
