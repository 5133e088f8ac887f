#include "shell/PriceTag.h"

#include <charconv>
#include <limits>

namespace skirmbox {
namespace {

std::int32_t priceIn(const std::string& text)
{
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string::npos) return 0;
    std::int32_t price = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + text.size(), price);
    // A number too long for an amount is more than any balance holds.
    return error == std::errc::result_out_of_range ? std::numeric_limits<std::int32_t>::max() : price;
}

} // namespace

PriceTag::PriceTag() : engine::Component("PriceTag") { expose("Answer", &PriceTag::Answer); }

bool PriceTag::canPay() const { return jsonScript->saveSkirmerList.*balance >= priceIn(label->text); }

void PriceTag::Answer()
{
    if (!purchaseRefused || !*purchaseRefused) return;
    *purchaseRefused = false;
    ++label->refusals;
}

void PriceTag::update() { label->color = canPay() ? affordable : unaffordable; }

} // namespace skirmbox
