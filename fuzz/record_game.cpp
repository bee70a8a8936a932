// The whole game on stored records made from the fuzzer's bytes: each of
// the nine player records is written as JSON whose values are, here and
// there, huge, negative, fractional, NaN-like or of the wrong type, the
// game starts on them headless and runs frames through the home page, the
// tasks, the cash-out screen, the prize window, a round and back, a pause
// and a resume (tests/support/app/record_fuzz.h, shared with the seeded
// run in the tests). Nothing may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>

#include "support/app/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace testsupport::recordfuzz;
  Choices choices(data, size);
  const auto records = HostileRecords(choices);
  RunGame(records, choices);
  return 0;
}
