#include "boxes/SummaryEntries.h"

#include <algorithm>
#include <cctype>

namespace skirmbox {

std::string rarityTitle(Rarity rarity)
{
    std::string title;
    for (const char c : std::string(enumName(rarity))) {
        if (c == '_') continue;
        if (!title.empty() && std::isupper(static_cast<unsigned char>(c))) title += ' ';
        title += c;
    }
    return title;
}

std::vector<SummaryEntry> summaryEntries(const OpeningSummary& opening)
{
    std::vector<SummaryEntry> cards;
    if (const Skirmer* s = opening.newSkirmer) cards.push_back({s->MiniImage, s->name + "\nNew " + rarityTitle(s->rarity), s->rarity});
    if (opening.starPower.Starpower && opening.starPower.Skirmer)
        cards.push_back({opening.starPower.Starpower->sprite, opening.starPower.Starpower->Name + "\nfor " + opening.starPower.Skirmer->name,
                         opening.starPower.Skirmer->rarity});
    if (opening.gadget.Gadget && opening.gadget.skirmer)
        cards.push_back({opening.gadget.Gadget->sprite, opening.gadget.Gadget->Name + "\nfor " + opening.gadget.skirmer->name,
                         opening.gadget.skirmer->rarity});
    std::stable_sort(cards.begin(), cards.end(), [](const SummaryEntry& a, const SummaryEntry& b) { return *a.rarity > *b.rarity; });

    std::vector<SummaryEntry> entries = std::move(cards);
    if (opening.gems != 0) entries.push_back({{"reward/gems"}, "+" + std::to_string(opening.gems) + "\ngems", std::nullopt});
    if (opening.coins != 0) entries.push_back({{"reward/coins"}, "+" + std::to_string(opening.coins) + "\ncoins", std::nullopt});
    std::vector<PowerPoint> points = opening.powerPoints;
    std::stable_sort(points.begin(), points.end(), [](const PowerPoint& a, const PowerPoint& b) { return a.PowerPointsAmount > b.PowerPointsAmount; });
    for (const PowerPoint& p : points)
        if (p.skirmer) entries.push_back({p.skirmer->MiniImage, "+" + std::to_string(p.PowerPointsAmount) + "\n" + p.skirmer->name, std::nullopt});
    return entries;
}

} // namespace skirmbox
