/*
 * Reads the cash withdraw's dollars from the game values on each call.
 */
#include "rewards/cashout/logic/withdraw_constant.h"

#include "data/records/game_value_util.h"

namespace Constant {

float Withdraw::GetDollarMax() { return Util::GameValueUtil::GetWithdrawWindowDollar(); }

}  // namespace Constant
