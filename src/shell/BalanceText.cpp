#include "shell/BalanceText.h"

#include <string>

namespace skirmbox {

void BalanceText::update() { label->text = std::to_string(jsonScript->saveSkirmerList.*balance); }

} // namespace skirmbox
